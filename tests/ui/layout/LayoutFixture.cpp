#include "LayoutFixture.h"

#include <QFile>
#include <QUuid>

#include "core/Folders.h"
#include "platform/text/IniFile.h"
#include "support/DatabaseServer.h"
#include "ui/layout/LayoutDatabase.h"
#include "ui/layout/UThreadSyncCfgLayout.h"

namespace novaprox {

QString newCfgPath() {
    return FirebirdServer::shared().folder() + "cfg-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
}

LayoutFixture::LayoutFixture(const QString& executable, const QString& path, const QString& host, int port)
    : folder(executable), cfgPath(path.isEmpty() ? newCfgPath() : path), ownsDatabase_(path.isEmpty()) {
    const QString serverHost = host.isEmpty() ? FirebirdServer::shared().host() : host;
    const int serverPort = host.isEmpty() ? FirebirdServer::shared().port() : port;
    IniFile ini(folder.path("SERVIDOR.ini"));
    ini.writeString("SGBD", "SERVIDOR", serverHost);
    ini.writeString("SGBD", "PORTA", QString::number(serverPort));
    ini.writeString("SGBD", "USER", FirebirdServer::kUser);
    ini.writeString("SGBD", "PWD", FirebirdServer::kPassword);
    ini.writeString("CFG_APP", "BANCO", cfgPath);
    central_.parameters = {{"DriverID", "FB"},
                           {"Server", serverHost},
                           {"Port", QString::number(serverPort)},
                           {"Database", cfgPath},
                           {"User_Name", FirebirdServer::kUser},
                           {"Password", FirebirdServer::kPassword},
                           {"CharacterSet", "NONE"}};
    local_.parameters = layoutdb::localParameters();
    local_.options.waitForLocks = true;
}

LayoutFixture::~LayoutFixture() {
    if (endsStore) {
        TDmCfgLayout::Destroy();
        TDmCfgLayout::SetEscopo({});
    }
    central_.close();
    local_.close();
    if (ownsDatabase_)
        QFile::remove(cfgPath);
}

TEscopoLayout LayoutFixture::scope(const QString& login, int idEmpresa) {
    return {.TemEmpresa = true,
            .IdEmpresa = idEmpresa,
            .CNPJEmpresa = "12345678000199",
            .TemUsuario = !login.isNull(),
            .Login = login};
}

TDmCfgLayout& LayoutFixture::store(const TEscopoLayout& escopo) {
    TDmCfgLayout::Destroy();
    TDmCfgLayout::SetEscopo(escopo);
    TDmCfgLayout::CreateDM();
    return *TDmCfgLayout::Instance();
}

Connection& LayoutFixture::central() {
    return central_;
}

Connection& LayoutFixture::local() {
    return local_;
}

}  // namespace novaprox
