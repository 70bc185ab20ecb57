#include "platform/db/SqlText.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

struct ParameterCase {
    const char* sql;
    const char* text;
    QStringList names;
    QList<qsizetype> markers;
};

TEST(SqlText, FindsParametersOnlyInCode) {
    const ParameterCase cases[] = {
        {"SELECT * FROM T WHERE A = :a AND B = :B", "SELECT * FROM T WHERE A = ? AND B = ?", {"A", "B"}, {0, 1}},
        {"UPDATE T SET A = :X WHERE B = :X OR C = :y",
         "UPDATE T SET A = ? WHERE B = ? OR C = ?",
         {"X", "Y"},
         {0, 0, 1}},
        {"SELECT ':no', \":no\" FROM T -- :no\n/* :no */ WHERE A = :YES;",
         "SELECT ':no', \":no\" FROM T -- :no\n/* :no */ WHERE A = ?",
         {"YES"},
         {0}},
        {"SELECT 'it''s :no' FROM T WHERE A = ? AND B = :B",
         "SELECT 'it''s :no' FROM T WHERE A = ? AND B = ?",
         {"", "B"},
         {0, 1}},
        {"CREATE PROCEDURE P (V INTEGER) AS BEGIN V = :V; END;",
         "CREATE PROCEDURE P (V INTEGER) AS BEGIN V = :V; END",
         {},
         {}},
        {"create or alter trigger X for T as begin new.A = :B; end",
         "create or alter trigger X for T as begin new.A = :B; end",
         {},
         {}},
        {"EXECUTE BLOCK (P INTEGER = :P) RETURNS (R INTEGER) AS BEGIN R = :P; SUSPEND; END",
         "EXECUTE BLOCK (P INTEGER = ?) RETURNS (R INTEGER) AS BEGIN R = :P; SUSPEND; END",
         {"P"},
         {0}},
        {"SELECT A::TEXT FROM T", "SELECT A::TEXT FROM T", {}, {}},
        {"SELECT 1 FROM T; -- end", "SELECT 1 FROM T -- end", {}, {}},
        {"SELECT $f$ :no $f$, RDB$DB, $1 FROM RDB$DATABASE WHERE A = :A",
         "SELECT $f$ :no $f$, RDB$DB, $1 FROM RDB$DATABASE WHERE A = ?",
         {"A"},
         {0}},
    };
    for (const ParameterCase& item : cases) {
        SCOPED_TRACE(item.sql);
        const ParameterizedSql parsed = parseParameters(item.sql);
        EXPECT_EQ(parsed.text, item.text);
        EXPECT_EQ(parsed.names, item.names);
        EXPECT_EQ(parsed.markers, item.markers);
    }
}

TEST(SqlText, ReadsMySqlStringsAndComments) {
    const ParameterizedSql parsed =
        parseParameters("INSERT T VALUES (:A, 'x\\':no', `:no`) # :no\n, @v := :B", SqlSyntax::MySql);
    EXPECT_EQ(parsed.names, (QStringList{"A", "B"}));
    EXPECT_EQ(parsed.text, "INSERT T VALUES (?, 'x\\':no', `:no`) # :no\n, @v := ?");
}

TEST(SqlText, SplitsScriptsAtTheTerminatorThatSetTermChose) {
    const QString script =
        "-- a comment only\n"
        "CREATE TABLE T (A VARCHAR(10) DEFAULT ';');\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
        "SET TERM ;^\n"
        "INSERT INTO T VALUES ('a;b'); /* ; */\n"
        "COMMIT";
    EXPECT_EQ(splitScript(script), (QStringList{"-- a comment only\nCREATE TABLE T (A VARCHAR(10) DEFAULT ';')",
                                                "CREATE PROCEDURE P AS BEGIN EXIT; END", "INSERT INTO T VALUES ('a;b')",
                                                "/* ; */\nCOMMIT"}));
    EXPECT_EQ(splitScript("DELIMITER $$\nCREATE PROCEDURE P() BEGIN SELECT 1; END$$\nDELIMITER ;\nSELECT 2;",
                          SqlSyntax::MySql),
              (QStringList{"CREATE PROCEDURE P() BEGIN SELECT 1; END", "SELECT 2"}));
    EXPECT_TRUE(splitScript("  -- nothing\n; ;").isEmpty());
}

TEST(SqlText, GivesTheLeadingKeyword) {
    EXPECT_EQ(leadingKeyword("  /* x */ -- y\n select 1"), "SELECT");
    EXPECT_EQ(leadingKeyword("-- only"), "");
}

}  // namespace
}  // namespace novaprox
