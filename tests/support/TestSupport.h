#pragma once

// What every test needs: readable failures for Qt's types, literal bytes, and waiting without sleeping.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

/// Hex("AA 01 ff") is those three bytes.
QByteArray Hex(const char* digits);

/// Runs the event loop until the condition holds; false when it never did. The limit is only there to end a failure.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(20));

/// The path of a file of the source tree, given from its root.
QString SourcePath(const QString& relativePath);
