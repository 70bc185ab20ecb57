find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus SerialPort Sql Test Widgets)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(XlsxWriter REQUIRED IMPORTED_TARGET xlsxwriter)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
