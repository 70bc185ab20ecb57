#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BareFetch.h"

namespace novaprox::bench {
namespace {

void BareFetchLoop(benchmark::State& state) {
    const ConnectionParameters parameters = benchDatabase().parameters();
    for (auto _ : state) {
        const int rows = bareFetchLoop(parameters, kBenchQuery);
        if (rows != kBenchRows)
            state.SkipWithError("the table lacks rows");
    }
    state.SetItemsProcessed(state.iterations() * kBenchRows);
}
BENCHMARK(BareFetchLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A fresh connection each time, like the peer, which attaches for each loop too.
void ConnectionExecute(benchmark::State& state) {
    const ConnectionParameters parameters = benchDatabase().parameters();
    for (auto _ : state) {
        Connection connection(parameters);
        const ResultSet result = connection.execute(kBenchQuery);
        if (result.rows.size() != static_cast<std::size_t>(kBenchRows))
            state.SkipWithError("the table lacks rows");
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kBenchRows);
}
BENCHMARK(ConnectionExecute)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace novaprox::bench

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
