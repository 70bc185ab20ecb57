#pragma once

#include <memory>

#include "core/USistema.h"
#include "core/db/ConnectionSetup.h"
#include "core/db/UDbUtil.h"
#include "platform/db/Connection.h"
#include "support/TestDatabase.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {

/// A fresh Sistema whose database utility object works on a fresh database with the given schemas, through a
/// connection with the standard options. `db.execute()` sees what that connection has committed.
class DataObjectFixture : public testing::Test {
protected:
    explicit DataObjectFixture(const QStringList& schemas) : db(schemas), connection(db.parameters()) {
        connection.name = "Principal";
        ConfiguraOpcoesConexao(&connection);
        Sistema->DBUtil = std::make_shared<TDbUtil>(&connection);
    }
    ~DataObjectFixture() override { Sistema->DBUtil.reset(); }

    TestSistema sistema;
    TestDatabase db;
    Connection connection;
};

}  // namespace novaprox
