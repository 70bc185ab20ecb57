/*
 * Turns Qt values and dates into readable text for failure messages, and helps tests to match
 * text, catch errors and wait for events.
 */
#include "support/Testing.h"

#include <QDebug>
#include <QTest>

#include "platform/Exception.h"
#include "platform/text/DateFormat.h"

void PrintTo(const QString& value, std::ostream* out) {
    *out << QDebug::toString(value);
}

void PrintTo(const QStringList& value, std::ostream* out) {
    *out << QDebug::toString(value);
}

void PrintTo(const QByteArray& value, std::ostream* out) {
    *out << QDebug::toString(value);
}

void PrintTo(const QVariant& value, std::ostream* out) {
    // The overload for DateTime lies in namespace novaprox and is found through the type of its
    // argument.
    if (value.metaType() == QMetaType::fromType<novaprox::DateTime>())
        PrintTo(value.value<novaprox::DateTime>(), out);
    else
        *out << QDebug::toString(value);
}

std::ostream& operator<<(std::ostream& out, const QString& value) {
    return out << value.toStdString();
}

namespace novaprox {
namespace {

MATCHER_P(ContainsText, part, "") {
    return arg.contains(part);
}

}  // namespace

void PrintTo(DateTime value, std::ostream* out) {
    *out << formatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value).toStdString();
}

testing::Matcher<const QString&> HasText(const QString& part) {
    return ContainsText(part);
}

// Only exceptions derived from std::exception become text; others pass on to the caller.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return messageOf(error);
    }
    return "(nothing raised)";
}

// Events are handled between the checks, so timers and queued calls that the condition depends on
// can run.
bool waitUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 30'000);
}

}  // namespace novaprox
