#pragma once

#include <ibase.h>

#include <QString>

namespace novaprox::firebird {

/// The functions of a Firebird client library that was loaded at run time. The library stays loaded.
struct Client {
    decltype(&::isc_attach_database) attach_database;
    decltype(&::isc_create_database) create_database;
    decltype(&::isc_detach_database) detach_database;
    decltype(&::isc_database_info) database_info;
    decltype(&::isc_start_multiple) start_multiple;
    decltype(&::isc_commit_transaction) commit_transaction;
    decltype(&::isc_rollback_transaction) rollback_transaction;
    decltype(&::isc_dsql_allocate_statement) dsql_allocate_statement;
    decltype(&::isc_dsql_prepare) dsql_prepare;
    decltype(&::isc_dsql_describe) dsql_describe;
    decltype(&::isc_dsql_describe_bind) dsql_describe_bind;
    decltype(&::isc_dsql_sql_info) dsql_sql_info;
    decltype(&::isc_dsql_execute2) dsql_execute2;
    decltype(&::isc_dsql_fetch) dsql_fetch;
    decltype(&::isc_dsql_free_statement) dsql_free_statement;
    decltype(&::isc_dsql_execute_immediate) dsql_execute_immediate;
    decltype(&::isc_create_blob2) create_blob2;
    decltype(&::isc_open_blob2) open_blob2;
    decltype(&::isc_get_segment) get_segment;
    decltype(&::isc_put_segment) put_segment;
    decltype(&::isc_close_blob) close_blob;
    decltype(&::isc_que_events) que_events;
    decltype(&::isc_cancel_events) cancel_events;
    decltype(&::fb_interpret) interpret;
    /// Absent from old libraries; database_info stands in.
    decltype(&::fb_ping) ping = nullptr;
    decltype(&::fb_shutdown) shutdown = nullptr;

    /// The library at `path`. An empty path, or one of the two standard names that cannot be loaded here, gives the
    /// system's own client; any other library that cannot be loaded raises "Cannot load vendor library".
    static const Client& load(const QString& path);
    /// Ends the threads of every library loaded so far; nothing may use them afterwards.
    static void shutdownAll();
};

}  // namespace novaprox::firebird
