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
/// connection with the standard options. `db.execute()` sees what that connection has committed. An error shown to the
/// user, such as a property whose column the table lacks, fails the test unless the test takes it with shownErrors().
/// A test that kills the server gives one of its own.
class DataObjectFixture : public testing::Test {
protected:
    explicit DataObjectFixture(const QStringList& schemas, FirebirdServer& server = FirebirdServer::shared())
        : db(schemas, server), connection(db.parameters()) {
        connection.name = "Principal";
        ConfiguraOpcoesConexao(&connection);
        Sistema->DBUtil = std::make_shared<TDbUtil>(&connection);
    }
    ~DataObjectFixture() override { Sistema->DBUtil.reset(); }

    void TearDown() override {
        const QStringList errors = shownErrors();
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    }

    /// The errors shown since the last call.
    QStringList shownErrors() {
        QStringList errors;
        const QStringList shown = sistema.ui.shown();
        for (qsizetype index = taken_; index < shown.size(); ++index) {
            if (shown[index].startsWith("error:"))
                errors << shown[index];
        }
        taken_ = shown.size();
        return errors;
    }

    TestSistema sistema;
    TestDatabase db;
    Connection connection;

private:
    qsizetype taken_ = 0;
};

}  // namespace novaprox
