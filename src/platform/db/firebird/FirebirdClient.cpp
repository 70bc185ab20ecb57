/*
 * Loads Firebird client libraries at run time and keeps a table of function pointers for each path
 * asked for. A load looks in a map shared by the whole process first, and opens and binds a
 * library only when the path is new. The same mutex guards the map during loading and shutdown.
 */
#include "platform/db/firebird/FirebirdClient.h"

#include <dlfcn.h>

#include <QFileInfo>

#include <map>
#include <mutex>

#include "platform/db/DatabaseError.h"

namespace novaprox::firebird {
namespace {

constexpr const char* kSystemClient = "libfbclient.so.2";

/// Names that installations write for the client of the database server; any working client speaks to it.
bool isStandardName(const QString& path) {
    // Only the last part of the path counts, so the directory makes no difference.
    const QString name = QFileInfo(path).fileName();
    return name.compare("fbclient.dll", Qt::CaseInsensitive) == 0 ||
           name.compare("fbclient_FB5.dll", Qt::CaseInsensitive) == 0;
}

// The pointer type is deduced from the Client member, which takes it from ibase.h. A missing
// optional function leaves a null pointer.
template <typename Function>
void bind(void* library, const char* symbol, Function& function, bool required = true) {
    function = reinterpret_cast<Function>(dlsym(library, symbol));
    if (!function && required)
        throw DatabaseError(QString("Cannot load vendor library: it lacks %1").arg(symbol));
}

Client bindAll(void* library) {
    Client client{};
    bind(library, "isc_attach_database", client.attach_database);
    bind(library, "isc_create_database", client.create_database);
    bind(library, "isc_detach_database", client.detach_database);
    bind(library, "isc_database_info", client.database_info);
    bind(library, "isc_start_multiple", client.start_multiple);
    bind(library, "isc_commit_transaction", client.commit_transaction);
    bind(library, "isc_rollback_transaction", client.rollback_transaction);
    bind(library, "isc_dsql_allocate_statement", client.dsql_allocate_statement);
    bind(library, "isc_dsql_prepare", client.dsql_prepare);
    bind(library, "isc_dsql_describe", client.dsql_describe);
    bind(library, "isc_dsql_describe_bind", client.dsql_describe_bind);
    bind(library, "isc_dsql_sql_info", client.dsql_sql_info);
    bind(library, "isc_dsql_execute2", client.dsql_execute2);
    bind(library, "isc_dsql_fetch", client.dsql_fetch);
    bind(library, "isc_dsql_free_statement", client.dsql_free_statement);
    bind(library, "isc_dsql_execute_immediate", client.dsql_execute_immediate);
    bind(library, "isc_create_blob2", client.create_blob2);
    bind(library, "isc_open_blob2", client.open_blob2);
    bind(library, "isc_get_segment", client.get_segment);
    bind(library, "isc_put_segment", client.put_segment);
    bind(library, "isc_close_blob", client.close_blob);
    bind(library, "isc_que_events", client.que_events);
    bind(library, "isc_cancel_events", client.cancel_events);
    bind(library, "fb_interpret", client.interpret);
    // These two may stay null, so they have to be tested before a call.
    bind(library, "fb_ping", client.ping, false);
    bind(library, "fb_shutdown", client.shutdown, false);
    return client;
}

std::mutex& loadedMutex() {
    static std::mutex mutex;
    return mutex;
}

// Entries are never erased, and a std::map does not move them on insertion, so references returned
// by load stay valid as others are added.
std::map<QString, Client>& loadedClients() {
    static std::map<QString, Client> loaded;
    return loaded;
}

}  // namespace

void Client::shutdownAll() {
    // Held until every library has been shut down; a load on another thread waits meanwhile.
    const std::lock_guard guard(loadedMutex());
    for (const auto& [path, client] : loadedClients()) {
        // Several names may lead to one library; a second shutdown of it does nothing.
        if (client.shutdown)
            client.shutdown(3000, fb_shutrsn_app_stopped);
    }
}

const Client& Client::load(const QString& path) {
    // Held while the library is opened and bound, so two threads asking for the same path cannot
    // both load it.
    const std::lock_guard guard(loadedMutex());
    auto& loaded = loadedClients();
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;

    // The library is never unloaded: its threads (events, the wire) may outlive any one of our objects.
    constexpr int kFlags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;
    void* library = path.isEmpty() ? nullptr : dlopen(QFile::encodeName(path).constData(), kFlags);
    if (!library) {
        // dlerror describes the latest failure only, so it is read before the next dlopen.
        const QString reason = path.isEmpty() ? QString() : QString::fromLocal8Bit(dlerror());
        if (!path.isEmpty() && !isStandardName(path))
            throw DatabaseError(QString("Cannot load vendor library [%1]: %2").arg(path, reason));
        // Reached with an empty path or a standard name: a failing "/opt/x/fbclient.dll" gets the
        // system client, while a failing "/opt/x/other.so" has already raised.
        library = dlopen(kSystemClient, kFlags);
        if (!library)
            throw DatabaseError(
                QString("Cannot load vendor library [%1]: %2").arg(kSystemClient, QString::fromLocal8Bit(dlerror())));
    }
    // Stored under the path asked for, even when the system client took its place. If binding
    // raises, nothing is stored and the next call tries again.
    return loaded.emplace(path, bindAll(library)).first->second;
}

}  // namespace novaprox::firebird
