#pragma once

#include "core/Log.h"
#include "core/db/ConnectionSetup.h"
#include "core/db/UDbUtil.h"
#include "platform/db/Connection.h"
#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {

/// Matches a QString that begins with the given text.
MATCHER_P(BeginsWith, prefix, "begins with " + testing::PrintToString(QString(prefix))) {
    return arg.startsWith(prefix);
}

/// A program folder for the logs, a fresh database with the given schemas, and a TDbUtil on a connection to it with
/// the standard options. `db.execute()` sees only what that connection has committed.
class DbFixture : public testing::Test {
protected:
    explicit DbFixture(const QStringList& schemas = {}) : db(schemas), connection(db.parameters()) {
        connection.name = "Principal";
        ConfiguraOpcoesConexao(&connection);
    }

    /// This month's database log of the program folder.
    QString dbLog() const { return folder.log(GetNomeLogDB()); }
    /// The lines of the database log, each reduced to its message.
    QStringList dbLogMessages() const {
        QStringList messages;
        for (const QString& line : dbLog().split("\r\n", Qt::SkipEmptyParts))
            messages << line.section(u'\t', 4);
        return messages;
    }

    ProgramFolder folder;
    TestDatabase db;
    Connection connection;
    TDbUtil util{&connection};
};

}  // namespace novaprox
