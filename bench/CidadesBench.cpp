// Loading 100,000 cities into a typed list against opening the same query, and the memory that each loaded object
// takes. The list may cost at most twice the query, and an object at most 1.5 KB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <string>

#include "business/cadastros/UClasseCidade.h"
#include "core/USistema.h"
#include "core/db/ConnectionSetup.h"
#include "core/db/UDbUtil.h"
#include "platform/dataset/Query.h"
#include "platform/db/Connection.h"
#include "support/TestDatabase.h"
#include "support/TestSistema.h"

namespace novaprox {
namespace {

constexpr int kCidades = 100'000;
const QString kSql = "SELECT * FROM TCIDADES";

// The query is made and destroyed within the iteration, so freeing its rows counts in the time, as
// freeing the list does in loadList().
void openQuery(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<Query> query = Sistema->DBUtil->GetQuery(kSql, true);
        if (!query || query->rowCount() != kCidades)
            state.SkipWithError("the query did not give every city");
        benchmark::DoNotOptimize(query.get());
    }
}

void loadList(benchmark::State& state) {
    for (auto _ : state) {
        TListaPadrao<TClasseCidade> lista;
        TClassePadrao::BuscarLista(TClasseCidade::Info(), lista);
        if (lista.Count() != kCidades)
            state.SkipWithError("the list did not take every city");
        benchmark::DoNotOptimize(lista.Count());
    }
}

/// The heap in use, in bytes.
std::size_t heapInUse() {
    // Gives free pages back to the system before the figures are read.
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd adds them.
    return info.uordblks + info.hblkhd;
}

// Reads the heap before the list exists and again while it is still alive. The difference
// therefore holds the list's own storage as well as the objects, spread over the count:
// 153,600,000 bytes more for 100,000 cities would give 1,536 bytes, exactly 1.5 KB.
double bytesPerObject() {
    const std::size_t before = heapInUse();
    auto lista = std::make_unique<TListaPadrao<TClasseCidade>>();
    TClassePadrao::BuscarLista(TClasseCidade::Info(), *lista);
    const std::size_t after = heapInUse();
    return static_cast<double>(after - before) / lista->Count();
}

/// Keeps each benchmark's real time per iteration, besides printing it.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Times by benchmark name, in the unit set at registration: milliseconds for both here, which
    // cancel out in the ratio.
    std::map<std::string, double> seconds;
};

}  // namespace
}  // namespace novaprox

int main(int argc, char** argv) {
    using namespace novaprox;
    QCoreApplication application(argc, argv);
    TestSistema sistema;
    TestDatabase db({"paises", "cidades"});
    db.execute("INSERT INTO TPAIS (COD_BACEN, NOME, SIGLA) VALUES (1058, 'Brasil', 'BRA')");
    // Counts from 1 to kCidades inclusive, so the row count is the one that both benchmarks check.
    // City 42 gets COD_IBGE 3500042, and every city carries the code of the country inserted
    // above.
    db.execute("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= " + QString::number(kCidades) +
               ") DO BEGIN INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE, CODIGO_TOM, DDD, CODIGO_PAIS) VALUES (:I, "
               "'Cidade ' || :I, 'SP', '35' || LPAD(:I, 5, '0'), :I, 11, 1058); I = I + 1; END END");
    Connection connection(db.parameters());
    ConfiguraOpcoesConexao(&connection);
    Sistema->DBUtil = std::make_shared<TDbUtil>(&connection);

    // Registered here and not by a static macro, next to the setup that both functions need: the
    // filled table and DBUtil.
    benchmark::RegisterBenchmark("OpenQuery", openQuery)->Unit(benchmark::kMillisecond)->MinTime(2);
    benchmark::RegisterBenchmark("LoadList", loadList)->Unit(benchmark::kMillisecond)->MinTime(2);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Both benchmarks must have run, because the map gives 0 for a name without a figure.
    const double ratio = reporter.seconds["LoadList"] / reporter.seconds["OpenQuery"];
    const double kilobytes = bytesPerObject() / 1024;
    std::printf("Loading the list costs %.2f times opening the query (at most 2).\n", ratio);
    std::printf("Each loaded city takes %.2f KB (at most 1.5).\n", kilobytes);
    // DBUtil was made on the local connection, so it is released while that connection still
    // exists.
    Sistema->DBUtil.reset();
    return ratio <= 2 && kilobytes <= 1.5 ? 0 : 1;
}
