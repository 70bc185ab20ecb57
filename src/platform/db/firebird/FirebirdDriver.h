#pragma once

#include "platform/db/Driver.h"
#include "platform/db/firebird/FirebirdClient.h"

namespace novaprox::firebird {

/// How text travels between us and the server: UTF-8 for a UTF8 link, Windows-1252 byte for byte for any other.
struct Encoding {
    bool utf8 = false;
    /// The character set number that the server gives the link's text.
    short characterSet = 0;

    QString decode(const char* bytes, qsizetype size) const;
    QByteArray encode(QStringView text) const;
};

/// A status vector of the client library.
struct Status {
    ISC_STATUS vector[ISC_STATUS_LENGTH] = {};

    bool failed() const { return vector[0] == 1 && vector[1] != 0; }
    /// Whether the failure was the link to the server breaking.
    bool linkBroken() const;
    bool contains(ISC_STATUS code) const;
    /// The server's text, one line for each of its parts, and its first code. A broken link gets `linkKind`.
    DatabaseError error(const Client& client, const Encoding& encoding,
                        DatabaseError::Kind linkKind = DatabaseError::Kind::ConnectionLost) const;
};

/// What the link needs from the parameters; shared with the event listener, which opens links of its own.
struct LinkSettings {
    QByteArray address;
    QByteArray parameterBlock;
    QString vendorLibrary;
    Encoding encoding;
    unsigned short dialect = 3;

    static LinkSettings from(const ConnectionParameters& parameters);
};

/// Opens a link with the settings, or raises the server's refusal.
isc_db_handle attach(const Client& client, const LinkSettings& settings);
/// Ends a link, and forgets it when the server cannot be told.
void detach(const Client& client, isc_db_handle& database) noexcept;

class FirebirdDriver final : public Driver {
public:
    ~FirebirdDriver() override;

    void open(const ConnectionParameters& parameters) override;
    void close() noexcept override;
    bool isOpen() const override { return database_ != 0; }
    void ping() override;
    QString serverVersion() override;
    void createDatabase(const ConnectionParameters& parameters) override;
    bool executeWithoutLink(const ConnectionParameters& parameters, const QString& sql) override;

    void startTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return transaction_ != 0; }

    std::unique_ptr<DriverStatement> prepare(const ParameterizedSql& sql) override;

    // For the statements of this driver.
    const Client& client() const { return *client_; }
    const Encoding& encoding() const { return settings_.encoding; }
    unsigned short dialect() const { return settings_.dialect; }
    isc_db_handle* database() { return &database_; }
    /// The explicit transaction; null when there is none.
    isc_tr_handle* transaction() { return transaction_ ? &transaction_ : nullptr; }
    /// A read-only transaction that lasts as long as the link, for compiling statements.
    isc_tr_handle* compileTransaction();
    isc_tr_handle begin(bool readOnly);
    void end(isc_tr_handle& transaction, bool commit, DatabaseError::Kind linkKind);
    void endQuietly(isc_tr_handle& transaction) noexcept;
    [[noreturn]] void raise(const Status& status,
                            DatabaseError::Kind linkKind = DatabaseError::Kind::ConnectionLost) const;

private:
    const Client* client_ = nullptr;
    LinkSettings settings_;
    isc_db_handle database_ = 0;
    isc_tr_handle transaction_ = 0;
    isc_tr_handle compileTransaction_ = 0;
};

}  // namespace novaprox::firebird
