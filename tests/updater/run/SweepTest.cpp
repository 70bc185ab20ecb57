/*
 * Breaks an update at one step after another and checks that no file is left half written and that
 * the next run completes the update. Sweep installs version 1, keeps a snapshot of it and
 * publishes version 2; sweepOver then restores the snapshot, runs with one fault, inspects the
 * folder and runs again without it. Network faults are injected in the server's handler, disk
 * faults and kills through the fault hook. Both count their chances under one mutex, since several
 * transfers are on the way at once.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include <memory>
#include <thread>

#include "RunFixture.h"
#include "platform/os/Files.h"
#include "support/Testing.h"
#include "updater/run/FaultPoints.h"
#include "updater/run/VersionsList.h"

namespace novaprox {
namespace {

using testing::IsEmpty;

/// Each way a step of a run can go wrong.
enum class Fault { CutTransfer, StalledTransfer, HttpError, WrongContent, FullDisk, RefusedRename, FailedBackup, Kill };

// The names are looked up by enum value, so both lists must keep the same order and length.
const char* nameOf(Fault fault) {
    static const char* const names[] = {"cut transfer", "stalled transfer", "HTTP error",    "wrong content",
                                        "full disk",    "refused rename",   "failed backup", "killed process"};
    return names[static_cast<int>(fault)];
}

/// An installation of version 1 that is brought to version 2 while one step after another fails.
class Sweep {
public:
    // Version 1 is installed by a real run, so the snapshot also holds the local list and whatever
    // else a run leaves behind.
    explicit Sweep(TTipoTerminalAtualizacao mode) : harness(mode) {
        harness.installSupportFiles();
        Distribution& distribution = *harness.distribution;
        distribution.put("/ZRV.exe", "program v1");
        distribution.put("/A.dll", "library v1");
        distribution.put("/Relatorios\\NFe\\DANFE.fr3", "report v1");
        distribution.put("/ArqINI\\Cidades.ini", "same in both");
        // At 900 KiB this file is far larger than the others, which gives a cut or stall a
        // transfer with real length to interrupt.
        distribution.put("/Grande.dll", QByteArray(900 * 1024, '1'));
        distribution.publish();
        if (!harness.run())
            throw Exception("the installation of version 1 failed");
        for (const QString& path : distribution.files().keys())
            version1[path] = distribution.files()[path];
        // Copying "folder/." takes the contents, hidden files included, and -a keeps modes and
        // times, so each restore starts from the same state.
        QProcess::execute("cp", {"-a", harness.folder.path() + ".", snapshot.path()});

        // Taken before the puts below, so the baseline describes version 1. Cidades.ini is not put
        // again and keeps its line in both lists.
        const QStringList baseline = distribution.lines();
        distribution.put("/ZRV.exe", "program v2", "0002");
        distribution.put("/A.dll", "library v2", "0002");
        distribution.put("/Relatorios\\NFe\\DANFE.fr3", "report v2", "0002");
        distribution.put("/Grande.dll", QByteArray(900 * 1024, '2'), "0002");
        // Not part of version 1, so damage() accepts its absence after a failed run.
        distribution.put("/Novo.dll", "new library");
        distribution.publish(baseline);
    }

    /// The program folder as version 1 left it, at the start of a fresh program.
    void restore() {
        QDir(harness.folder.path()).removeRecursively();
        QDir().mkpath(harness.folder.path());
        QProcess::execute("cp", {"-a", snapshot.path() + "/.", harness.folder.path()});
        // The two flags outlive a run in the harness, so they are set back as well; files alone
        // would not give a fresh start.
        harness.state._semaforo = true;
        harness.state.primeiraPassagem = true;
    }

    /// Runs with the fault at its `step`th chance. False when the run gave it no such chance.
    bool runWithFault(Fault fault, int step, bool& succeeded) {
        // Shared with the server's threads, which may still answer a process that the fault killed.
        struct Chances {
            int taken = 0;
            int failing = 0;
            bool hit = false;
            QString brokenPath;
            /// The requests that the server holds for a moment, and those of files among them.
            int answering = 0;
            int files = 0;
        };
        // Held by shared pointer because the handler's copy can still be in use after this
        // function has moved on from the run.
        const auto chances = std::make_shared<Chances>();
        // Called with the mutex held: several files are on the way at once.
        const auto take = [this, chances, step] {
            if (++chances->taken != step)
                return false;
            chances->hit = true;
            // The request that takes the fault has not counted itself yet, so a number above zero
            // means that another file is on the way.
            if (chances->files > 0)
                ++faultsAmongOthers;
            return true;
        };
        harness.server.intercept([this, chances, take, fault](const ReceivedRequest& request) -> std::optional<Reply> {
            const bool file = !request.path.contains(".qbel");
            std::unique_lock lock(mutex);
            // The comparison relies on the enum listing the network faults first. Once a path is
            // chosen it stays broken for the whole run, so retries of that file fail too and the
            // run cannot recover by asking again.
            if (fault <= Fault::WrongContent && chances->brokenPath.isEmpty() && take())
                chances->brokenPath = request.path;
            const bool broken = request.path == chances->brokenPath;
            ++chances->answering;
            chances->files += file;
            // The lock is released while sleeping; otherwise requests would be answered one by one
            // and would never overlap.
            lock.unlock();
            // Long enough for the transfers on the way to overlap.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            lock.lock();
            --chances->answering;
            chances->files -= file;
            if (!broken)
                return std::nullopt;
            QFile body(harness.served.path() + request.path);
            const QByteArray content = body.open(QFile::ReadOnly) ? body.readAll() : QByteArray(1000, 'x');
            switch (fault) {
                case Fault::CutTransfer:
                    return Reply{content, "application/octet-stream", 200, {}, Reply::Delivery::Cut};
                case Fault::StalledTransfer:
                    return Reply{content, "application/octet-stream", 200, {}, Reply::Delivery::Stalled};
                case Fault::HttpError: return Reply::error(503);
                // Same length, other bytes: "program v2" arrives as "program w2", so the size
                // cannot reveal the change and only the digest can.
                default: return Reply{QByteArray(content).replace('v', 'w')};
            }
        });
        if (fault > Fault::WrongContent) {
            static const QMap<Fault, const char*> operations{
                {Fault::FullDisk, "write"}, {Fault::RefusedRename, "rename"}, {Fault::FailedBackup, "copy"}};
            const char* wanted = operations.value(fault);
            faults::install([this, chances, take, fault, wanted](const char* operation) {
                const std::scoped_lock lock(mutex);
                // For a kill every reported operation counts as a chance, whatever its name, so
                // the sweep stops the process at each of them in turn.
                if (fault == Fault::Kill) {
                    if (take())
                        ::_exit(3);
                    return false;
                }
                // For the other disk faults only the wanted operation counts. After the hit, a
                // full disk refuses every later write; a rename or copy is refused five more
                // times, six in all, and then works again.
                if (qstrcmp(operation, wanted) != 0)
                    return false;
                // A full disk stays full; a refused rename or copy is refused for all of its tries.
                return take() || (chances->hit && (fault == Fault::FullDisk || ++chances->failing < 6));
            });
        }

        bool hit = false;
        if (fault == Fault::Kill) {
            // The child runs the update on its own copy of the memory while the server's threads
            // stay in the parent. The child's counters never come back, so the parent learns the
            // result from the exit status: 3 for the kill, 0 for success, 1 for a failed run.
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(harness.run() ? 0 : 1);
            int status = 0;
            ::waitpid(child, &status, 0);
            hit = WIFEXITED(status) && WEXITSTATUS(status) == 3;
            succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        } else {
            succeeded = harness.run();
            hit = chances->hit;
        }
        faults::install(nullptr);
        harness.server.intercept({});
        // A request of a killed process may still be held; the next fork must not find the mutex taken.
        for (;;) {
            {
                const std::scoped_lock lock(mutex);
                // The lock is scoped to this check, so it is free during the sleep and the
                // handlers can finish.
                if (chances->answering == 0)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return hit;
    }

    /// What is wrong with the program folder: a file that is neither version, or a leftover of a write.
    QStringList damage(bool afterKill) const {
        QStringList found;
        const Distribution& distribution = *harness.distribution;
        for (const QString& path : distribution.files().keys()) {
            const QString file = harness.folder.path(diskPath(path));
            const QByteArray content = harness.folder.read(diskPath(path));
            // A missing file is damage only if version 1 had it. A file that exists must equal
            // version 1 or version 2 in full; a mixture or a truncated copy matches neither.
            if (!fileExists(file) ? version1.contains(path)
                                  : content != version1.value(path) && content != distribution.files()[path])
                found << "not whole: " + path;
        }
        for (const QString& line : harness.localList())
            if (!VersionLine::parse(line))
                found << "broken local list line: " + line;
        QDirIterator files(harness.folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            // After a kill nothing can tidy up, so partial files in Temp, unfinished backups and a
            // partly fetched list are accepted. A partial file elsewhere is reported even then.
            const bool leftover = file.endsWith(".part") || file.endsWith(".tmp");
            if (leftover && !(afterKill && file.contains("/Temp/")) && !(afterKill && file.endsWith(".bkp.tmp")) &&
                !(afterKill && file.endsWith(".qbel.part")))
                found << "leftover: " + file;
        }
        return found;
    }

    /// Whether the installation is version 2 throughout.
    QStringList differences() const {
        QStringList found;
        const Distribution& distribution = *harness.distribution;
        for (const QString& path : distribution.files().keys())
            if (harness.folder.read(diskPath(path)) != distribution.files()[path])
                found << path;
        QStringList local = harness.localList();
        QStringList listed = distribution.lines();
        // Compared as sorted lists, because an update may append lines in another order than the
        // published list.
        local.sort();
        listed.sort();
        if (local != listed)
            found << "local list: " + local.join(" | ");
        return found;
    }

    RunHarness harness;
    QTemporaryDir snapshot;
    QMap<QString, QByteArray> version1;
    std::mutex mutex;
    /// The faults that fell while another file was on the way.
    int faultsAmongOthers = 0;
};

// Raises the step until a run ends without reaching it. If a fault has five chances, steps 1 to 5
// hit and step 6 runs undisturbed, which closes the loop after its checks.
void sweepOver(TTipoTerminalAtualizacao mode, std::initializer_list<Fault> faults) {
    Sweep sweep(mode);
    for (const Fault fault : faults) {
        int step = 1;
        for (;; ++step) {
            SCOPED_TRACE(QString("%1 at step %2").arg(nameOf(fault)).arg(step).toStdString());
            sweep.restore();
            bool succeeded = false;
            const bool hit = sweep.runWithFault(fault, step, succeeded);
            EXPECT_THAT(sweep.damage(fault == Fault::Kill), IsEmpty());
            // A run may survive its fault, for instance through a retry, but it may report success
            // only if version 2 is complete.
            if (succeeded) {
                EXPECT_THAT(sweep.differences(), IsEmpty()) << "a run that failed a step reported success";
            }
            // The folder is deliberately not restored here: the second run has to start from what
            // the broken one left. The check for leftovers is strict after it, even following a
            // kill.
            sweep.harness.state.primeiraPassagem = true;
            EXPECT_TRUE(sweep.harness.run());
            EXPECT_THAT(sweep.differences(), IsEmpty());
            EXPECT_THAT(sweep.damage(false), IsEmpty());
            if (!hit)
                break;
        }
        // The last step is the one without a hit, so a value above 3 proves at least three
        // injected faults. Without this check a fault that never fired would pass unnoticed.
        EXPECT_GT(step, 3) << nameOf(fault);
    }
    EXPECT_GT(sweep.faultsAmongOthers, 0) << "no fault fell while other files were on the way";
}

TEST(UpdateSweep, WhereverATerminalsRunFailsOrDiesEveryFileIsWholeAndTheNextRunConverges) {
    sweepOver(ttaTerminal, {Fault::CutTransfer, Fault::StalledTransfer, Fault::HttpError, Fault::WrongContent,
                            Fault::FullDisk, Fault::RefusedRename, Fault::FailedBackup, Fault::Kill});
}

TEST(UpdateSweep, WhereverAServersRunWithCompressedProgramsFailsOrDiesTheNextRunConverges) {
    // A server receives its programs zipped, so these faults also fall on archives and on their
    // unpacking.
    sweepOver(ttaServidor, {Fault::CutTransfer, Fault::WrongContent, Fault::FullDisk, Fault::Kill});
}

}  // namespace
}  // namespace novaprox
