#include "tests/support/TestMain.h"

#include "tests/support/DialogScript.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class CFreshStart : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        m_settings.emplace();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings->path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings->path()));
        // Where the program keeps copies of unsaved changes.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_settings->path()));
        m_noDialogs.emplace();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_noDialogs.reset();
        m_settings.reset();
    }

    std::optional<QTemporaryDir> m_settings;
    std::optional<CDialogScript> m_noDialogs;
};

/// The leak checker stops every thread to read what it holds, and fails when a thread ends meanwhile, as the GL
/// driver's threads do while the application goes. So it looks now, once, and not again at the exit.
void LookForLeaksWhileEveryThreadRuns()
{
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}

} // namespace

int RunTests(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("QT_FONT_DPI", "96");
    qputenv("LC_ALL", "C.UTF-8");

    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    testing::UnitTest::GetInstance()->listeners().Append(new CFreshStart);
    const int result = RUN_ALL_TESTS();
    LookForLeaksWhileEveryThreadRuns();
    return result;
}

void MoveToPrivateDisplay(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    const auto isListing = [](const char* argument) { return qstrcmp(argument, "--gtest_list_tests") == 0; };
    if (qEnvironmentVariableIsSet("RER_PRIVATE_DISPLAY") || std::ranges::any_of(arguments, isListing))
        return;

    QByteArray script = QFile::encodeName(SourcePath("scripts/with-display"));
    arguments.insert(arguments.begin(), script.data());
    arguments.push_back(nullptr);
    ::execv(script, arguments.data());
    qFatal("Cannot run %s.", script.constData());
}
