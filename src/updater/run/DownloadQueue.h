#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace novaprox {

class Downloader;
class RunView;

/// Downloads the files of a list on up to four connections at once, ahead of the caller, who takes them one by one in
/// the list's order. What a download shows (log lines, status, progress) reaches the caller's view only when the caller
/// takes that file, and from then on as it comes: the window sees what downloading the files one after another would
/// show. When the go-on flag falls, the downloads of the files whose turn has not come end at once and no other starts;
/// the file whose turn it is ends as Download ends it. For the thread that creates it.
class DownloadQueue {
public:
    static constexpr int kInFlight = 4;

    /// What Downloader::Download is given.
    struct File {
        QString endereco;
        QString destino;
        QString nomeArquivo;
    };

    /// What Downloader::Download gave.
    struct Outcome {
        bool downloaded = false;
        /// FUltimoDownloadInexistente: the server has no such file.
        bool missing = false;
    };

    /// Starts the downloads. Each has the go-on flag, the settings and the time-outs of `downloader`, whose connection
    /// one of them takes over: `downloader` must not download while the queue lives.
    DownloadQueue(RunView& view, const std::atomic<bool>& goOn, const Downloader& downloader, std::vector<File> files);
    /// Abandons the downloads that were not taken, at once, and drops what they would have shown.
    ~DownloadQueue();
    DownloadQueue(const DownloadQueue&) = delete;
    DownloadQueue& operator=(const DownloadQueue&) = delete;

    /// The next file of the list: waits for its download, showing on the view what it shows. What Download threw is
    /// thrown here.
    Outcome next();

private:
    using Shown = std::function<void(RunView& view)>;
    class HeldView;

    struct Record {
        std::vector<Shown> shown;
        bool done = false;
        Outcome outcome;
        std::exception_ptr failure;
    };

    void work(Downloader& downloader, HeldView& held);
    /// Whether nobody will take this file: the queue is closing, or the run was asked to stop and the file's turn has
    /// not come (downloading one file after another, the run would never have started it).
    bool abandoned(size_t index) const;

    RunView& view_;
    const std::atomic<bool>& goOn_;
    std::vector<File> files_;
    /// For each file, the one before it with the same destination, which it must not overwrite while the caller may
    /// still be at it; -1 when none.
    std::vector<std::ptrdiff_t> sameDestination_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Record> records_;
    size_t started_ = 0;
    size_t taken_ = 0;
    /// The file that the caller waits for or took last; -1 before the first.
    std::atomic<std::ptrdiff_t> turn_ = -1;
    std::atomic<bool> closing_ = false;
    std::vector<std::unique_ptr<HeldView>> views_;
    std::vector<std::unique_ptr<Downloader>> downloaders_;
    std::vector<std::thread> workers_;
};

}  // namespace novaprox
