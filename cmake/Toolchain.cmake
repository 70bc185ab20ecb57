set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# -g1 keeps the line tables from which exceptions get their stack traces.
# The two silenced warnings are false alarms of GCC 12's optimiser inside the standard library.
add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_compile_definitions(QT_NO_KEYWORDS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The fuzz build uses clang, which does not know all of GCC's warnings above.
    add_compile_options(-Wno-unknown-warning-option)
    # GCC's libbacktrace keeps its header among GCC's own; clang gets that header alone, not GCC's intrinsics beside it.
    execute_process(COMMAND gcc -print-file-name=include OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(COPY ${gcc_include}/backtrace.h DESTINATION ${CMAKE_BINARY_DIR}/gcc-include)
    include_directories(SYSTEM ${CMAKE_BINARY_DIR}/gcc-include)
endif()

set(NOVAPROX_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(NOVAPROX_SANITIZERS)
    add_compile_options(-fsanitize=${NOVAPROX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${NOVAPROX_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(NOVAPROX_PRECOMPILED_HEADERS
    <QByteArray> <QHash> <QString> <QStringList> <QVariant>
    <algorithm> <functional> <map> <memory> <mutex> <optional> <vector>)
