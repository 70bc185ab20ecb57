#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include <functional>
#include <ostream>

#include "platform/text/DateTime.h"

/// Every test includes this: GoogleTest, with our values readable in its failure messages.

void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QStringList& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& value);

namespace novaprox {

void PrintTo(DateTime value, std::ostream* out);

/// Matches a QString that holds the given one: `EXPECT_THAT(log, HasText("Erro"))`.
testing::Matcher<const QString&> HasText(const QString& part);

/// The message of the exception that the action raises; "(nothing raised)" when it raises none.
QString errorOf(const std::function<void()>& action);

/// Handles events until the condition holds. False when it still does not after half a minute.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

}  // namespace novaprox
