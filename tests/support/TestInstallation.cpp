/*
 * Writes the new database into the SERVIDOR.ini of the program's folder and connects `Sistema`
 * through it; restart() must connect again, because it replaces `Sistema` with a new, unconnected
 * one.
 */
#include "support/TestInstallation.h"

#include "core/db/UCfgDB.h"

namespace novaprox {

TestInstallation::TestInstallation(const QStringList& schemas, const QString& executable)
    : TestDatabase(schemas), TestSistema(executable) {
    writeServerIni(serverIniPath());
    connectSistema();
}

void TestInstallation::restart() {
    TestSistema::restart();
    connectSistema();
}

void TestInstallation::connectSistema() {
    TCfgDB settings;
    settings.CarregarConfigByINIRetaguarda();
    if (!Sistema->DBUtil->SetCfgDB(settings, true))
        throw Exception("The context could not connect to " + path());
}

}  // namespace novaprox
