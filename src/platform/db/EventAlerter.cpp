/*
 * Hears Firebird events on a link separate from the caller's connection and passes the growth of
 * each event's count to a handler. The constructor starts a worker thread and waits until it has a
 * baseline of counts or has failed to attach. From then on the library's callback stores a block
 * and wakes the worker, which delivers the differences from the last block and queues the next
 * request. A broken link is dropped and attached again with a new baseline. A registry tells late
 * callbacks whether their listener still exists.
 */
#include "platform/db/EventAlerter.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <set>
#include <thread>

#include "platform/CrossThread.h"
#include "platform/db/Connection.h"
#include "platform/db/firebird/FirebirdDriver.h"

namespace novaprox {
namespace {

using namespace firebird;

constexpr int kMaximumNameLength = 31;
/// The version byte of an event block.
constexpr char kEventBlockVersion = 1;
constexpr auto kLinkCheckInterval = std::chrono::seconds(1);
constexpr auto kReattachPause = std::chrono::milliseconds(500);
constexpr auto kBaselineWait = std::chrono::seconds(10);

/// The counts that the server last reported, per name, in the layout that it reads: a version byte, then for each
/// name its length, its bytes and a 4-byte count.
class EventBlock {
public:
    // For the one name AB the block is 1, 2, A, B and four zero bytes: 8 bytes, with the count at
    // offset 4. countAt_ keeps these offsets in the order of the names, which deliver() relies on.
    explicit EventBlock(const std::vector<QByteArray>& names) {
        bytes_ += kEventBlockVersion;
        for (const QByteArray& name : names) {
            bytes_ += static_cast<char>(name.size());
            bytes_ += name;
            countAt_.push_back(bytes_.size());
            bytes_.append(4, '\0');
        }
    }

    const QByteArray& bytes() const { return bytes_; }
    void reset() {
        for (const qsizetype at : countAt_)
            std::fill_n(bytes_.begin() + at, 4, '\0');
    }

    /// Takes the counts of an updated block and gives how much each one grew.
    std::vector<quint32> update(const QByteArray& updated) {
        std::vector<quint32> growth(countAt_.size(), 0);
        // A block of another length cannot be matched to the offsets; it reports no growth and
        // leaves the old counts in place.
        if (updated.size() != bytes_.size())
            return growth;
        for (std::size_t index = 0; index < countAt_.size(); ++index) {
            const quint32 before = countAt(bytes_, countAt_[index]);
            const quint32 after = countAt(updated, countAt_[index]);
            // From 3 to 5 gives 2; a count that fell gives 0 instead of wrapping round to a huge
            // unsigned number.
            growth[index] = after > before ? after - before : 0;
        }
        bytes_ = updated;
        return growth;
    }

private:
    static quint32 countAt(const QByteArray& bytes, qsizetype at) {
        quint32 value = 0;
        // The lowest byte comes first: 5, 1, 0, 0 reads as 5 + 256 = 261. The unsigned char cast
        // keeps bytes above 127 from being sign-extended.
        for (int index = 0; index < 4; ++index)
            value |= static_cast<quint32>(static_cast<unsigned char>(bytes[at + index])) << (8 * index);
        return value;
    }

    QByteArray bytes_;
    std::vector<qsizetype> countAt_;
};

}  // namespace

/// Owns a link and a thread of its own. The client library reports on a thread of its own too: its callback only
/// copies the counts and wakes ours, which delivers them and asks the server for the next ones.
class EventAlerter::Listener {
public:
    Listener(const ConnectionParameters& parameters, const QStringList& names, Handler handler, Delivery delivery)
        : settings_(LinkSettings::from(parameters)),
          client_(Client::load(settings_.vendorLibrary)),
          names_(names),
          handler_(std::move(handler)),
          delivery_(delivery),
          alive_(std::make_shared<std::atomic<bool>>(true)) {
        std::vector<QByteArray> encoded;
        for (const QString& name : names) {
            encoded.push_back(settings_.encoding.encode(name));
            if (encoded.back().isEmpty() || encoded.back().size() > kMaximumNameLength)
                throw DatabaseError(
                    QString("The event name \"%1\" must have 1 to %2 characters").arg(name).arg(kMaximumNameLength));
        }
        block_.emplace(encoded);
        {
            // Registered before the thread starts, as the callback ignores a listener that it does
            // not find here.
            const std::lock_guard guard(registryMutex());
            registry().insert(this);
        }
        thread_ = std::thread([this] { run(); });
        std::unique_lock lock(mutex_);
        // Normally lasts until the first counts are in, so that an event posted after construction
        // counts as growth. A failed first attach ends it too, as does the lapse of kBaselineWait
        // without an answer.
        wake_.wait(lock, [this] { return started_; });
        if (startError_) {
            // stop() locks mutex_ itself, which is not recursive. It must run here because a
            // throwing constructor gets no destructor call, and destroying a joinable std::thread
            // ends the process.
            lock.unlock();
            stop();
            throw *startError_;
        }
    }

    ~Listener() { stop(); }

private:
    static std::mutex& registryMutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::set<Listener*>& registry() {
        static std::set<Listener*> listeners;
        return listeners;
    }

    /// Runs on the client library's thread, possibly after the link broke; a length of 0 says so.
    static void callback(void* self, ISC_USHORT length, const ISC_UCHAR* updated) {
        // Held to the end, so that stop() cannot finish and let the listener be freed while it is
        // in use here. The order is registry first, then mutex_; stop() never holds both.
        const std::lock_guard guard(registryMutex());
        auto* listener = static_cast<Listener*>(self);
        if (!registry().contains(listener))
            return;
        const std::lock_guard lock(listener->mutex_);
        listener->updated_ =
            updated && length > 0 ? QByteArray(reinterpret_cast<const char*>(updated), length) : QByteArray();
        listener->fired_ = true;
        listener->wake_.notify_all();
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            wake_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
        // The worker has ended, so nothing new is queued; calls still waiting in the main thread's
        // queue find false and skip the handler.
        alive_->store(false);
        const std::lock_guard guard(registryMutex());
        registry().erase(this);
    }

    /// Asks the server for the next change of the counts; false when the link is gone.
    bool queue() {
        Status status;
        client_.que_events(status.vector, &database_, &eventId_, static_cast<short>(block_->bytes().size()),
                           reinterpret_cast<const ISC_UCHAR*>(block_->bytes().constData()), &Listener::callback, this);
        return !status.failed();
    }

    bool connect() {
        try {
            database_ = attach(client_, settings_);
        } catch (const DatabaseError& error) {
            const std::lock_guard lock(mutex_);
            // Only a failure to attach before the start was reported goes to the constructor; a
            // later one leaves run() to try again after kReattachPause.
            if (!started_) {
                startError_ = error;
                started_ = true;
                wake_.notify_all();
            }
            return false;
        }
        // The server's first answer only tells the current counts.
        block_->reset();
        // Counts that grew while no link was up thus go into the new baseline and are not
        // delivered.
        baselinePending_ = true;
        baselineSince_ = std::chrono::steady_clock::now();
        if (!queue()) {
            disconnect();
            return false;
        }
        return true;
    }

    void disconnect() {
        if (!database_)
            return;
        Status status;
        client_.cancel_events(status.vector, &database_, &eventId_);
        detach(client_, database_);
    }

    bool linkAlive() {
        Status status;
        // A client library without the ping entry gets a small information request instead; only
        // its success counts, and the answer is not read.
        if (client_.ping) {
            client_.ping(status.vector, &database_);
        } else {
            const char items[] = {isc_info_attachment_id, isc_info_end};
            char answer[32];
            client_.database_info(status.vector, &database_, sizeof items, items, sizeof answer, answer);
        }
        return !status.failed();
    }

    void markStarted() {
        const std::lock_guard lock(mutex_);
        if (!started_) {
            started_ = true;
            wake_.notify_all();
        }
    }

    // Three posts of one event between two reports make one call with the argument 3. Without a
    // QCoreApplication even MainThread delivery runs on the worker.
    void deliver(const std::vector<quint32>& growth) {
        for (std::size_t index = 0; index < growth.size(); ++index) {
            if (growth[index] == 0)
                continue;
            const QString name = names_[static_cast<qsizetype>(index)];
            const QVariant argument(static_cast<int>(growth[index]));
            QCoreApplication* application = QCoreApplication::instance();
            if (delivery_ == Delivery::MainThread && application) {
                // The call may run after the listener is gone, so it captures copies and the
                // shared flag instead of this.
                invokeAcrossThreads(
                    application,
                    [alive = alive_, handler = handler_, name, argument] {
                        if (alive->load())
                            handler(name, argument);
                    },
                    Qt::QueuedConnection);
            } else {
                // An error of the handler must not end the listener's thread, and with it the process.
                try {
                    handler_(name, argument);
                } catch (const std::exception& error) {
                    qWarning("The handler of database event %s failed: %s", qPrintable(name), error.what());
                }
            }
        }
    }

    // Each round attaches if there is no link, then waits for a report, a stop or the check
    // interval. mutex_ is released before the server or the handler is called, so that neither
    // holds up the callback or stop().
    void run() {
        while (true) {
            {
                const std::lock_guard lock(mutex_);
                if (stopping_)
                    break;
            }
            if (!database_ && !connect()) {
                {
                    const std::lock_guard lock(mutex_);
                    if (startError_)
                        return;
                }
                std::unique_lock lock(mutex_);
                wake_.wait_for(lock, kReattachPause, [this] { return stopping_; });
                continue;
            }
            QByteArray updated;
            bool fired = false;
            {
                std::unique_lock lock(mutex_);
                wake_.wait_for(lock, kLinkCheckInterval, [this] { return stopping_ || fired_; });
                if (stopping_)
                    break;
                fired = fired_;
                fired_ = false;
                updated.swap(updated_);
            }
            if (!fired) {
                if (!linkAlive()) {
                    disconnect();
                } else if (baselinePending_ && std::chrono::steady_clock::now() - baselineSince_ > kBaselineWait) {
                    // A server that sends no first answer: count from zero.
                    baselinePending_ = false;
                    markStarted();
                }
                continue;
            }
            if (updated.isEmpty()) {
                disconnect();
                continue;
            }
            // The new counts are stored before queue() sends the block; with the old ones the
            // server would answer at once with the same growth.
            const std::vector<quint32> growth = block_->update(updated);
            // The first report only sets the baseline: a count of 7 is kept without a call, and a
            // later 9 delivers 2.
            if (baselinePending_) {
                baselinePending_ = false;
                markStarted();
            } else {
                deliver(growth);
            }
            if (!queue())
                disconnect();
        }
        disconnect();
        markStarted();
    }

    // Declared before client_, whose initialization reads vendorLibrary from it.
    LinkSettings settings_;
    const Client& client_;
    QStringList names_;
    Handler handler_;
    Delivery delivery_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::optional<EventBlock> block_;

    // The worker's own.
    isc_db_handle database_ = 0;
    ISC_LONG eventId_ = 0;
    bool baselinePending_ = false;
    std::chrono::steady_clock::time_point baselineSince_;

    // Shared with the constructor and the callback, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool started_ = false;
    bool fired_ = false;
    QByteArray updated_;
    std::optional<DatabaseError> startError_;
    std::thread thread_;
};

// Takes only the settings of the open connection; the listener attaches by itself, so closing that
// connection later does not end the listening.
EventAlerter::EventAlerter(const Connection& connection, const QStringList& eventNames, Handler handler,
                           Delivery delivery) {
    if (connection.parameters.value("DriverID").trimmed().compare("FB", Qt::CaseInsensitive) != 0 ||
        !connection.isConnected())
        throw DatabaseError("Database events are heard on an open Firebird connection only");
    if (eventNames.isEmpty())
        throw DatabaseError("An event alerter needs at least one event name");
    listener_ = std::make_unique<Listener>(connection.parameters, eventNames, std::move(handler), delivery);
}

// Defined here, where Listener is complete. It joins the worker, so a handler running on that
// thread finishes first.
EventAlerter::~EventAlerter() = default;

}  // namespace novaprox
