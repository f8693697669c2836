#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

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

namespace {

// "nobody" on every Linux system.
constexpr uid_t OrdinaryUser = 65534;
constexpr mode_t ReadAndEnter = 0555;

} // namespace

CReadOnlyFolder::CReadOnlyFolder(const QString& folder) : m_folder(folder)
{
    struct stat status
    {};
    if (::stat(QFile::encodeName(folder), &status) != 0) {
        m_folder.clear();
        return;
    }
    m_mode = int(status.st_mode & 07777);
    ::chmod(QFile::encodeName(folder), ReadAndEnter);
    // The saved user stays root, so that the rights can be taken back.
    m_becameOrdinaryUser = ::geteuid() == 0 && ::setresuid(OrdinaryUser, OrdinaryUser, 0) == 0;
}

CReadOnlyFolder::~CReadOnlyFolder()
{
    if (m_becameOrdinaryUser && ::setresuid(0, 0, 0) != 0)
        std::abort();
    ::chmod(QFile::encodeName(m_folder), mode_t(m_mode));
}

bool CReadOnlyFolder::Refuses() const
{
    return ::access(QFile::encodeName(m_folder), W_OK) != 0;
}

CFullDisk::CFullDisk(rlim_t room)
{
    ::getrlimit(RLIMIT_FSIZE, &m_usual);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{room, m_usual.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
}

CFullDisk::~CFullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &m_usual);
}
