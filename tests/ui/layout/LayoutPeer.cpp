#include "LayoutPeer.h"

#include <QTest>

#include <cstdio>

#include "LayoutFixture.h"
#include "platform/Exception.h"
#include "ui/layout/UClasseLayoutDB.h"

namespace novaprox {

namespace {

bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 30000);
}

}  // namespace

int runLayoutPeer(const QStringList& arguments) {
    if (arguments.size() != 7)
        return 2;
    const QString& action = arguments[0];
    const QString& section = arguments[4];
    const QString& key = arguments[5];
    const QString& value = arguments[6];
    try {
        LayoutFixture fixture("VENDAS.exe", arguments[3], arguments[1], arguments[2].toInt());
        TDmCfgLayout& store = fixture.store();
        if (!store.Conectado())
            return 3;
        if (action == "write") {
            TDBIniFile ini("LAYOUT_MARIA_VENDAS");
            ini.WriteString(section, key, value);
            ini.UpdateFile();
            return waitFor([&] {
                return fixture.local()
                           .execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT WHERE SYNC_STATUS = 0 AND VALOR = ?",
                                    {value})
                           .scalar()
                           .toInt() == 1;
            })
                       ? 0
                       : 4;
        }
        if (action == "leave") {
            store.GravarPropriedade(section, key, value);
            fixture.endsStore = false;
            return 0;
        }
        if (action == "read") {
            std::puts("READY");
            std::fflush(stdout);
            return waitFor([&] { return store.LerPropriedade(section, key, {}) == value; }) ? 0 : 5;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", qPrintable(messageOf(error)));
        return 6;
    }
    return 2;
}

}  // namespace novaprox
