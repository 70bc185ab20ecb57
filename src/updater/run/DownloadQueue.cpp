#include "updater/run/DownloadQueue.h"

#include <QHash>

#include <memory>

#include "updater/run/Downloader.h"
#include "updater/run/RunView.h"

namespace novaprox {

/// The view of one transfer: holds what its download shows in the record of the file that it is on.
class DownloadQueue::HeldView : public RunView {
public:
    explicit HeldView(DownloadQueue& queue) : queue_(queue) {}

    /// The file that the transfer is on; read and written by its own thread only.
    size_t index = 0;

    void AdicionaLog(const QString& texto, TTipoLog tipo) override {
        hold([=](RunView& view) { view.AdicionaLog(texto, tipo); });
    }
    void SafeSetStatus(const QString& texto) override {
        hold([=](RunView& view) { view.SafeSetStatus(texto); });
    }
    void SafeSetStatusBD(const QString& texto) override {
        hold([=](RunView& view) { view.SafeSetStatusBD(texto); });
    }
    void SafeSetProgressTotal(RunProgressBar barra, int total) override {
        hold([=](RunView& view) { view.SafeSetProgressTotal(barra, total); });
    }
    void SafeSetProgressComplete(RunProgressBar barra, int completo) override {
        hold([=](RunView& view) { view.SafeSetProgressComplete(barra, completo); });
    }
    void SafeIncProgress(RunProgressBar barra) override {
        hold([=](RunView& view) { view.SafeIncProgress(barra); });
    }
    void ShowDownloadProgress(qint64 length, qint64 received) override {
        hold([=](RunView& view) { view.ShowDownloadProgress(length, received); });
    }
    void SetConfigDB() override {
        hold([](RunView& view) { view.SetConfigDB(); });
    }

private:
    void hold(Shown shown) {
        {
            const std::scoped_lock lock(queue_.mutex_);
            queue_.records_[index].shown.push_back(std::move(shown));
        }
        queue_.changed_.notify_all();
    }

    DownloadQueue& queue_;
};

DownloadQueue::DownloadQueue(RunView& view, const std::atomic<bool>& goOn, const Downloader& downloader,
                             std::vector<File> files)
    : view_(view), goOn_(goOn), files_(std::move(files)), sameDestination_(files_.size(), -1), records_(files_.size()) {
    QHash<QString, std::ptrdiff_t> last;
    for (size_t index = 0; index < files_.size(); ++index) {
        sameDestination_[index] = last.value(files_[index].destino, -1);
        last.insert(files_[index].destino, static_cast<std::ptrdiff_t>(index));
    }
    const size_t count = std::min<size_t>(kInFlight, files_.size());
    for (size_t number = 0; number < count; ++number) {
        HeldView& held = *views_.emplace_back(std::make_unique<HeldView>(*this));
        // The first transfer goes on with the connection that is already open; each other one keeps its own.
        const auto connection = number == 0 ? Downloader::Connection::Shared : Downloader::Connection::Own;
        Downloader& own = *downloaders_.emplace_back(std::make_unique<Downloader>(held, goOn_, downloader, connection));
        own.abandoned = [this, &held] { return abandoned(held.index); };
    }
    for (size_t number = 0; number < count; ++number)
        workers_.emplace_back([this, number] { work(*downloaders_[number], *views_[number]); });
}

DownloadQueue::~DownloadQueue() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

bool DownloadQueue::abandoned(size_t index) const {
    return closing_ || (!goOn_ && static_cast<std::ptrdiff_t>(index) > turn_);
}

void DownloadQueue::work(Downloader& downloader, HeldView& held) {
    for (;;) {
        size_t index = 0;
        {
            std::unique_lock lock(mutex_);
            if (closing_ || started_ == files_.size())
                return;
            index = started_++;
            // Downloading one file after another, a file is never replaced before the caller is done with the one
            // before it: it waits for the caller to ask for a later file.
            const std::ptrdiff_t before = sameDestination_[index];
            changed_.wait(lock, [&] { return closing_ || before < 0 || turn_ > before; });
            if (closing_)
                return;
        }
        held.index = index;
        const File& file = files_[index];
        Outcome outcome;
        std::exception_ptr failure;
        try {
            outcome.downloaded = downloader.Download(file.endereco, file.destino, file.nomeArquivo);
            outcome.missing = downloader.FUltimoDownloadInexistente;
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::scoped_lock lock(mutex_);
            Record& record = records_[index];
            record.outcome = outcome;
            record.failure = failure;
            record.done = true;
        }
        changed_.notify_all();
    }
}

DownloadQueue::Outcome DownloadQueue::next() {
    size_t index = 0;
    {
        const std::scoped_lock lock(mutex_);
        index = taken_;
        turn_ = static_cast<std::ptrdiff_t>(index);
    }
    changed_.notify_all();
    for (bool done = false; !done;) {
        std::vector<Shown> shown;
        {
            std::unique_lock lock(mutex_);
            Record& record = records_[index];
            changed_.wait(lock, [&] { return !record.shown.empty() || record.done; });
            shown.swap(record.shown);
            done = record.done;
        }
        for (const Shown& show : shown)
            show(view_);
    }
    Record record;
    {
        const std::scoped_lock lock(mutex_);
        record = std::move(records_[index]);
        ++taken_;
    }
    if (record.failure)
        std::rethrow_exception(record.failure);
    return record.outcome;
}

}  // namespace novaprox
