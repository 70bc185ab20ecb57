/*
 * Times three steps of TDBGridPlus, showing, sorting by a title click and filtering by a keyword,
 * against a QTableView on a QSortFilterProxyModel. Both sides draw on the same 100,000 rows:
 * rows() builds them once, dataSet() copies them into one dataset shared by the grids, and
 * PlainModel reads them in place. Since the dataset is shared, makeGrid() clears the index and the
 * filter that an earlier benchmark may have left. The benchmarks come in pairs named Grid and Peer
 * plus the step, and main() joins their medians by these names. The program returns 1 if the grid
 * is slower in a step that ran on both sides.
 */
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <map>
#include <string>

#include "platform/dataset/ClientDataSet.h"
#include "ui/grid/UDBGridPlus.h"
#include "ui/layout/UClasseLayoutDB.h"

namespace novaprox::bench {
namespace {

constexpr int kRows = 100'000;
const QStringList kNames = {"SILVA", "SOUZA", "OLIVEIRA", "SANTOS", "PEREIRA", "LIMA", "CARVALHO", "ANA", "JOAO"};

/// The same rows for both: an id, a name, a city and a value.
struct Rows {
    Rows() {
        // Remainders spread the values without a random source, so every run has the same rows.
        // For i = 10 the row is 11, "ANA10", "CIDADE 130" and 1.0, as 70 % 9 picks the name at
        // index 7.
        for (int i = 0; i < kRows; ++i)
            rows.push_back({i + 1, kNames[(i * 7) % kNames.size()] + QString::number(i % 997),
                            "CIDADE " + QString::number((i * 13) % 211), (i % 1000) / 10.0});
    }
    std::vector<QVariantList> rows;
};

const Rows& rows() {
    static const Rows data;
    return data;
}

/// The grid's dataset, filled once.
ClientDataSet& dataSet() {
    // Held by a pointer that is not deleted, so the dataset stays alive until the process ends and
    // outlives the grids attached to it.
    static ClientDataSet* data = [] {
        auto* made = new ClientDataSet;
        made->name = "QryBench";
        made->addField("ID", FieldType::Integer);
        made->addField("NOME", FieldType::Text, 40);
        made->addField("CIDADE", FieldType::Text, 40);
        made->addField("VALOR", FieldType::Float);
        made->open();
        DataSet::Silence silence(*made);
        for (const QVariantList& row : rows().rows) {
            made->append();
            // Relies on the fields being added above in the order of the values in a row: id,
            // name, city, value.
            for (int i = 0; i < 4; ++i)
                made->field(i).setValue(row[i]);
            made->post();
        }
        return made;
    }();
    return *data;
}

/// A layout that lives in memory, so that the figures hold the grid and not the store.
class MemoryView : public TCustomIniFile {
public:
    QString FileName() const override { return "BENCH.virtual"; }
    QString ReadString(const QString& section, const QString& ident, const QString& fallback) override {
        // Section and ident form one key, so the same ident in two sections keeps two values.
        const auto found = values_.find(section + "|" + ident);
        return found == values_.end() ? fallback : found->second;
    }
    void WriteString(const QString& section, const QString& ident, const QString& value) override {
        values_[section + "|" + ident] = value;
    }
    void EraseSection(const QString&) override { values_.clear(); }
    void DeleteKey(const QString& section, const QString& ident) override { values_.erase(section + "|" + ident); }
    // There is nothing to flush, as the values live only in the map.
    void UpdateFile() override {}

private:
    std::map<QString, QString> values_;
};

/// The peer's source: the rows as they are, behind the plainest table model.
class PlainModel : public QAbstractTableModel {
public:
    // A cell has no children, so a valid parent gives 0, as Qt expects of a table model.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override {
        // The proxy sorts and filters on the display role by default, so this one role serves the
        // painting, the sorting and the filter.
        if (role != Qt::DisplayRole)
            return {};
        return rows().rows[static_cast<size_t>(index.row())][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringList{"ID", "NOME", "CIDADE", "VALOR"}.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
};

// Gives a grid that is not shown yet, at the same 800 by 600 as the peer's view, so that both
// paint a window of equal size. The caller must be done with any earlier grid's sort or filter,
// since the reset here acts on the dataset they share.
std::unique_ptr<TDBGridPlus> makeGrid() {
    ClientDataSet& data = dataSet();
    data.setIndexFieldNames({});
    data.setFiltered(false);
    auto grid = std::make_unique<TDBGridPlus>("GrdBench");
    grid->SetKey("BENCH");
    grid->SetCfgLayout(std::make_unique<MemoryView>());
    grid->resize(800, 600);
    grid->SetDataSet(&data);
    return grid;
}

struct Peer {
    Peer() {
        proxy.setSourceModel(&model);
        // Column 1 is NOME, the column that the grid's filter names too.
        proxy.setFilterKeyColumn(1);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        view.setSortingEnabled(true);
        // Enabling sorting sorts at once by the header's current section; column -1 puts the rows
        // back in source order, so the peer starts unsorted like the grid.
        view.sortByColumn(-1, Qt::AscendingOrder);
        view.resize(800, 600);
    }
    // Declared in the order of use, so destruction runs backwards: the view goes first, then the
    // proxy, then the model that it reads.
    PlainModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
};

// The middle of a column's title, in the coordinates of the header's viewport. A column that
// starts at 100, 80 wide under a header 24 high, gives (140, 12), well away from the edges, where
// a press would start a resize.
QPoint titleOf(QTableView& view, int column) {
    QHeaderView* header = view.horizontalHeader();
    return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2};
}

void GridShow(benchmark::State& state) {
    // Fills the dataset before the clock runs; otherwise the first iteration would pay for it.
    dataSet();
    for (auto _ : state) {
        auto grid = makeGrid();
        grid->show();
        // Showing only queues the work, so the events are handled here to bring layout and
        // painting into the time.
        QApplication::processEvents();
        benchmark::DoNotOptimize(grid.get());
    }
}

void PeerShow(benchmark::State& state) {
    // Builds the shared rows before the clock runs, as GridShow does with the dataset.
    rows();
    for (auto _ : state) {
        Peer peer;
        peer.view.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&peer);
    }
}

void GridSortByTitleClick(benchmark::State& state) {
    auto grid = makeGrid();
    grid->show();
    QApplication::processEvents();
    for (auto _ : state) {
        // Sent to the viewport because that is the widget of a header that receives the mouse.
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, titleOf(*grid, 1));
        QApplication::processEvents();
    }
}

void PeerSortByTitleClick(benchmark::State& state) {
    Peer peer;
    peer.view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        // A click on the title already sorted turns the order round, so the later iterations sort
        // again too.
        QTest::mouseClick(peer.view.horizontalHeader()->viewport(), Qt::LeftButton, {}, titleOf(peer.view, 1));
        QApplication::processEvents();
    }
}

/// The keyword as the search form writes it: the values that begin with it.
void GridFilterByKeyword(benchmark::State& state) {
    auto grid = makeGrid();
    grid->show();
    QApplication::processEvents();
    ClientDataSet& data = dataSet();
    // Matches the peer, whose expression ignores case as well.
    data.setFilterIgnoresCase(true);
    int turn = 0;
    for (auto _ : state) {
        // Two keywords take turns, starting with ANA1, so that each iteration sets a filter unlike
        // the one in force and has to be worked out anew.
        data.setFilter(turn++ % 2 ? "NOME LIKE 'SIL%'" : "NOME LIKE 'ANA1%'");
        data.setFiltered(true);
        QApplication::processEvents();
    }
    // The dataset outlives this grid, so the filter is not left on.
    data.setFiltered(false);
}

void PeerFilterByKeyword(benchmark::State& state) {
    Peer peer;
    peer.view.show();
    QApplication::processEvents();
    int turn = 0;
    for (auto _ : state) {
        // The anchor makes the expression match what LIKE 'ANA1%' matches: "ANA10" passes and
        // "SILVA1" does not.
        peer.proxy.setFilterRegularExpression(
            QRegularExpression(turn++ % 2 ? "^SIL" : "^ANA1", QRegularExpression::CaseInsensitiveOption));
        QApplication::processEvents();
    }
}

// Five repetitions, of which only the aggregates are reported; RatioReporter needs the median
// among them.
#define GRID_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly()
GRID_BENCHMARK(GridShow);
GRID_BENCHMARK(PeerShow);
GRID_BENCHMARK(GridSortByTitleClick);
GRID_BENCHMARK(PeerSortByTitleClick);
GRID_BENCHMARK(GridFilterByKeyword);
GRID_BENCHMARK(PeerFilterByKeyword);

/// Shows the runs as they come and keeps their median times, to set them against the peer's at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The key is the bare function name, such as "GridShow", with no suffix for the
        // repetitions or the aggregate, which is what main() looks up.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    std::map<std::string, double> times;
};

}  // namespace
}  // namespace novaprox::bench

int main(int argc, char** argv) {
    // Must come before QApplication, which reads the variable when it is built. A platform chosen
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    novaprox::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool within = true;
    // These names must match the benchmark functions after their Grid or Peer prefix; a new pair
    // is compared only once its step is added here.
    for (const char* step : {"Show", "SortByTitleClick", "FilterByKeyword"}) {
        const double ours = reporter.times[std::string("Grid") + step];
        const double peer = reporter.times[std::string("Peer") + step];
        if (ours <= 0 || peer <= 0)
            continue;  // filtered out
        std::printf("%s: %.2f times QTableView with QSortFilterProxyModel\n", step, ours / peer);
        // One slower step is enough to fail: 60 ms against 50 prints 1.20 and leaves this false
        // for the steps that follow.
        within = within && ours <= peer;
    }
    if (!within)
        std::printf("The grid is slower than its peer in a step above\n");
    return within ? 0 : 1;
}
