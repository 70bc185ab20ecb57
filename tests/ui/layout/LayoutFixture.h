#pragma once

#include <QString>

#include "platform/db/Connection.h"
#include "support/ProgramFolder.h"
#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

/// A program folder whose SERVIDOR.ini points the layout store at a cfg.fdb on the test server that does not exist
/// yet; the store of the process is destroyed with the fixture unless `endsStore` is cleared.
class LayoutFixture {
public:
    /// A given `cfgPath` belongs to the caller and stays; a fresh one is removed with the fixture. Without a host the
    /// shared test server is used.
    explicit LayoutFixture(const QString& executable = "VENDAS.exe", const QString& cfgPath = {},
                           const QString& host = {}, int port = 0);
    ~LayoutFixture();

    /// Company 1, tax number "12345678000199" and the given login.
    static TEscopoLayout scope(const QString& login = "maria", int idEmpresa = 1);

    /// Makes the store with that scope.
    TDmCfgLayout& store(const TEscopoLayout& escopo = scope());
    /// A connection of the test's own to cfg.fdb and to LocalCfg.db.
    Connection& central();
    Connection& local();

    ProgramFolder folder;
    const QString cfgPath;
    bool endsStore = true;

private:
    const bool ownsDatabase_;
    Connection central_;
    Connection local_;
};

/// A fresh path for a cfg.fdb in the test server's folder.
QString newCfgPath();

}  // namespace novaprox
