#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <string>

#include "BareFetch.h"
#include "platform/dataset/Query.h"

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
BENCHMARK(BareFetchLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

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
BENCHMARK(ConnectionExecute)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

/// Opening a query: the fetch, the typed fields and the rows in memory with their cursor, as every screen has them.
void QueryOpen(benchmark::State& state) {
    const ConnectionParameters parameters = benchDatabase().parameters();
    double bytesPerRow = 0;
    for (auto _ : state) {
        Connection connection(parameters);
        const std::size_t before = mallinfo2().uordblks;
        Query query(&connection, kBenchQuery);
        query.open();
        if (query.rowCount() != kBenchRows)
            state.SkipWithError("the table lacks rows");
        bytesPerRow = static_cast<double>(mallinfo2().uordblks - before) / kBenchRows;
        benchmark::DoNotOptimize(query.valueAt(kBenchRows - 1, 0));
    }
    state.SetItemsProcessed(state.iterations() * kBenchRows);
    state.counters["bytes_per_row"] = bytesPerRow;
}
BENCHMARK(QueryOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

/// Shows the runs as they come and keeps their times, to set them against the peer's at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The median of the repetitions: the machine is shared, and one slow run says nothing of the code.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters)
                counters[name] = counter.value;
        }
    }

    std::map<std::string, double> times;
    std::map<std::string, double> counters;
};

}  // namespace
}  // namespace novaprox::bench

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    novaprox::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double peer = reporter.times["BareFetchLoop"];
    if (peer <= 0)
        return 0;  // the peer was filtered out: there is nothing to compare with
    for (const char* name : {"ConnectionExecute", "QueryOpen"}) {
        if (reporter.times.contains(name))
            std::printf("%s: %.2f times the bare fetch loop\n", name, reporter.times[name] / peer);
    }
    if (!reporter.times.contains("QueryOpen"))
        return 0;
    const double ratio = reporter.times["QueryOpen"] / peer;
    const double bytesPerRow = reporter.counters["bytes_per_row"];
    std::printf("QueryOpen: %.0f bytes of memory a row\n", bytesPerRow);
    const bool within = ratio <= 1.5 && bytesPerRow <= 1024;
    if (!within)
        std::printf("QueryOpen is over its limits of 1.5 times the bare fetch loop and 1 KB a row\n");
    return within ? 0 : 1;
}
