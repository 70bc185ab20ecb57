#pragma once

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/EventAlerter.h"

namespace novaprox {

class Query;

/// A value that tells when it really changed.
class TObservableField {
public:
    std::function<void(TObservableField& sender)> OnChange;

    /// Nothing while the field is unassigned, which is not the same as holding null.
    const std::optional<QVariant>& Value() const { return value_; }
    void SetValue(const std::optional<QVariant>& newValue);

private:
    std::optional<QVariant> value_;
};

using TCustomAction = std::function<void(const QString& eventName, const QVariant& argument)>;
using TConfigureQueryParamsEvent = std::function<void(Query& query)>;

/// Listens for one database event. On each alert, on the main thread, it calls the callback and
/// then copies the first row of its query, if it has one, into its observable fields.
class TFirebirdEventListener {
public:
    /// Raises when the connection is not open. The connection must outlive the listener.
    TFirebirdEventListener(Connection* connection, const QString& eventName, const QString& sqlQuery = {},
                           const QStringList& fieldNames = {}, TCustomAction callback = {},
                           TConfigureQueryParamsEvent configureQueryParams = {});
    ~TFirebirdEventListener();

    const QString& EventName() const { return eventName_; }
    bool IsSameEvent(const QString& eventName) const;
    /// The field added in position i follows the column named in position i of `fieldNames`.
    void AddObservableField(std::unique_ptr<TObservableField> field);

private:
    void EventAlert(const QString& eventName, const QVariant& argument);
    void RefreshFields();

    Connection* connection_;
    QString eventName_;
    QString sqlQuery_;
    QStringList fieldNames_;
    TCustomAction callback_;
    TConfigureQueryParamsEvent configureQueryParams_;
    std::vector<std::unique_ptr<TObservableField>> observableFields_;
    std::shared_ptr<EventAlerter> eventAlerter_;
};

}  // namespace novaprox
