#include "core/db/UObservableDataDB.h"

#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

/// Null equals null and nothing else; values that cannot be compared differ.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    try {
        return compareVariants(a, b) == std::partial_ordering::equivalent;
    } catch (const ConvertError&) {
        // A column that now holds a word where it held a number has changed all the same.
        return false;
    }
}

}  // namespace

void TObservableField::SetValue(const std::optional<QVariant>& newValue) {
    const bool changed =
        value_.has_value() != newValue.has_value() || (value_.has_value() && !sameValue(*value_, *newValue));
    if (!changed)
        return;
    value_ = newValue;
    if (OnChange)
        OnChange(*this);
}

TFirebirdEventListener::TFirebirdEventListener(Connection* connection, const QString& eventName,
                                               const QString& sqlQuery, const QStringList& fieldNames,
                                               TCustomAction callback, TConfigureQueryParamsEvent configureQueryParams)
    : connection_(connection),
      eventName_(eventName),
      sqlQuery_(sqlQuery),
      fieldNames_(fieldNames),
      callback_(std::move(callback)),
      configureQueryParams_(std::move(configureQueryParams)) {
    if (!connection_)
        throw Exception("Conexão não atribuída");
    // The alerter delivers on the main thread, and drops what it has not delivered when it is destroyed, so no alert
    // reaches a listener that is gone.
    eventAlerter_ = std::make_shared<EventAlerter>(
        *connection_, QStringList{eventName_},
        [this](const QString& name, const QVariant& argument) { EventAlert(name, argument); },
        EventAlerter::Delivery::MainThread);
}

TFirebirdEventListener::~TFirebirdEventListener() = default;

bool TFirebirdEventListener::IsSameEvent(const QString& eventName) const {
    if (eventName_.isEmpty() || eventName.isEmpty())
        return eventName_.isEmpty() && eventName.isEmpty();
    // Only ASCII letters are matched without regard to case; "É" and "é" stay different names.
    return asciiUpper(eventName_) == asciiUpper(eventName);
}

void TFirebirdEventListener::AddObservableField(std::unique_ptr<TObservableField> field) {
    if (field)
        observableFields_.push_back(std::move(field));
}

void TFirebirdEventListener::EventAlert(const QString& eventName, const QVariant& argument) {
    if (callback_)
        callback_(eventName, argument);
    if (!sqlQuery_.isEmpty())
        RefreshFields();
}

void TFirebirdEventListener::RefreshFields() {
    Query query(connection_, sqlQuery_);
    if (configureQueryParams_)
        configureQueryParams_(query);
    query.open();
    if (query.isEmpty())
        return;
    for (std::size_t index = 0; index < observableFields_.size(); ++index) {
        if (index >= static_cast<std::size_t>(fieldNames_.size()))
            break;
        if (const Field* column = query.findField(fieldNames_[static_cast<qsizetype>(index)]))
            observableFields_[index]->SetValue(column->value());
    }
}

}  // namespace novaprox
