#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '[' << bytes.toHex(' ').toUpper().constData() << ']';
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

QByteArray Hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}

QString SourcePath(const QString& relativePath)
{
    // Not ProgramFolder: this is also asked before there is an application object.
    const QDir bin = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    return QDir::cleanPath(bin.filePath(RER_SOURCE_FROM_BIN "/" + relativePath));
}
