#pragma once

// What every test needs: readable failures for Qt's types, literal bytes, and waiting without sleeping.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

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

/// While it lives, the folder may be read and entered but nothing in it created, renamed or removed, as for a user who
/// has only the right to read there. Root may write anywhere, so a test run as root takes on an ordinary user's rights
/// meanwhile.
class CReadOnlyFolder
{
public:
    explicit CReadOnlyFolder(const QString& folder);
    ~CReadOnlyFolder();
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

    /// False when the process could not give up its rights, so that the folder still takes whatever it writes.
    bool Refuses() const;

private:
    QString m_folder;
    int m_mode = 0;
    bool m_becameOrdinaryUser = false;
};

/// While it lives, no file of this process grows past `room` bytes, as on a full disk: a write past it fails with EFBIG
/// instead of ending the process.
class CFullDisk
{
public:
    explicit CFullDisk(rlim_t room);
    ~CFullDisk();
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

private:
    rlimit m_usual{};
};
