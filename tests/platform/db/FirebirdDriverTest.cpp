#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(FirebirdDriver, RunsStatementsWithNamedParameters) {
    TestDatabase database({"samples"});
    database.execute("INSERT INTO TAMOSTRA (ID, NOME, PRECO) VALUES (:ID, :NOME, :PRECO)", {1, "Café", 12.3456});
    const ResultSet result = database.execute("SELECT ID, NOME, PRECO FROM TAMOSTRA WHERE ID = :ID", {1});
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0][1].toString(), "Café");
    EXPECT_DOUBLE_EQ(result.rows[0][2].toDouble(), 12.3456);
}

}  // namespace
}  // namespace novaprox
