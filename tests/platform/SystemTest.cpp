/*
 * Exercises the platform layer against the real file system, settings and environment. The file
 * tests work in temporary folders, provoke a failure and then check both the message and what is
 * left on disk. Guard objects impose a full disk or a refusing folder for the length of a block,
 * so the checks after it see normal conditions again. The language tests change settings and
 * variables that the whole process shares, so their order of steps matters. The rest checks the
 * manual clock and the conversions to Qt types.
 */
#include "platform/Clock.h"
#include "platform/Color.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "platform/Rect.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFontMetrics>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

TEST(Files, AFailedWriteLeavesTheOldFileWhole)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("project");
    ASSERT_TRUE(WriteFileSafely(path, "old"));

    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOther));
    QString error;
    {
        // Ten of the hundred bytes fit, so the write fails midway, and EFBIG is the system's error
        // for a file beyond its size limit.
        const CFullDisk full(10);
        EXPECT_FALSE(WriteFileSafely(path, QByteArray(100, 'n'), &error));
        EXPECT_EQ(error, qt_error_string(EFBIG)) << "the reason of the short write";
    }
    {
        const CReadOnlyFolder readOnly(folder.path());
        // Makes sure the restriction really holds here, or the next check would fail for a reason
        // of its own.
        ASSERT_TRUE(readOnly.Refuses());
        EXPECT_FALSE(WriteFileSafely(path, "new", &error)) << "a file that anyone may write, in a folder that refuses";
        EXPECT_EQ(error, "You may not create files in the folder " + folder.path() + ".");
    }
    EXPECT_EQ(ReadWholeFile(path, FileBound::Project), "old");
    // Hidden files are listed too, because the temporary copies have names that start with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project"});
}

TEST(Files, AnUnwritablePlaceIsToldBeforeTheWriteWithItsTrueCause)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("project");
    // A file that does not exist yet is writable when its folder is; after the write, the same
    // holds for the existing file.
    EXPECT_EQ(WhyUnwritable(path), std::nullopt);
    ASSERT_TRUE(WriteFileSafely(path, "old"));
    EXPECT_EQ(WhyUnwritable(path), std::nullopt);

    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    {
        const CReadOnlyFolder asAnotherUser(folder.path());
        QString error;
        EXPECT_FALSE(WriteFileSafely(path, "new", &error));
        // The forecast must give the same text as the failed write, so that users read one reason
        // whether they are told before or after.
        EXPECT_EQ(WhyUnwritable(path), error);
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    // Root may write despite the file's permissions, so the message can be expected only for other
    // users.
    if (::geteuid() != 0) {
        EXPECT_EQ(WhyUnwritable(path), "The file " + path + " is write-protected.");
    }

    ASSERT_TRUE(folder.remove());
    QString error;
    EXPECT_FALSE(WriteFileSafely(path, "new", &error));
    EXPECT_EQ(error, "The folder " + folder.path() + " does not exist, or no longer exists.");
    EXPECT_EQ(WhyUnwritable(path), error);
}

TEST(Files, LeftoversAreTheWritersOwnTemporaryCopiesAndNoOtherFiles)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("P.qlpj");
    // A leftover is a dot, the file's name, ".unsaved-" and exactly eight characters. The near
    // misses have five or nine, a prefix, another file's name or another ending; only the last
    // name matches.
    for (const QString name :
         {"P.qlpj.backup", "P.qlpj.a1B2c3", "P.qlpj.200101", ".P.qlpj.unsaved-short", ".P.qlpj.unsaved-Ab12Cd34x",
          "old_.P.qlpj.unsaved-Ab12Cd34", ".Q.qlpj.unsaved-Ab12Cd34", ".P.qlpj.unsaved-Ab12Cd34"})
        ASSERT_TRUE(WriteFileSafely(folder.filePath(name), "x"));
    EXPECT_EQ(LeftoversOf(path), QStringList(folder.filePath(".P.qlpj.unsaved-Ab12Cd34")));
    EXPECT_EQ(SavedPathOfLeftover(folder.filePath(".P.qlpj.unsaved-Ab12Cd34")), path);
    for (const QString name : {"P.qlpj", ".P.qlpj.unsaved-short", "old_.P.qlpj.unsaved-Ab12Cd34", ".unsaved-Ab12Cd34"})
        EXPECT_EQ(SavedPathOfLeftover(folder.filePath(name)), QString()) << name;

    // Whatever a kill leaves of a write is found, and the file itself is the one or the other version, whole.
    const QByteArray versions[] = {QByteArray(32 << 20, 'n'), QByteArray(32 << 20, 'm')};
    int found = 0;
    for (int round = 1; round <= 6; ++round) {
        const pid_t child = fork();
        // The child swaps the two versions until it is killed. Should a write fail, _exit ends it
        // without running the exit handlers and remaining tests it inherited from the parent.
        if (child == 0) {
            for (int version = 0; WriteFileSafely(path, versions[version]); version = 1 - version) {
            }
            _exit(1);
        }
        // Delays of 5 to 30 ms stop the child at different points, and 32 MiB per version make it
        // likely that a write is under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
        kill(child, SIGKILL);
        // Once the child is reaped, nothing changes the folder while it is inspected.
        waitpid(child, nullptr, 0);
        // An early kill may come before the first write is complete, so a missing file is no
        // failure here.
        if (const std::optional<QByteArray> whole = ReadWholeFile(path, FileBound::Project)) {
            EXPECT_TRUE(std::ranges::find(versions, *whole) != std::end(versions)) << whole->size() << " bytes";
        }
        const QStringList leftovers = LeftoversOf(path);
        found += int(leftovers.size());
        // Looks from the other side: apart from the two near misses planted above, each hidden
        // file with this prefix must be recognised, or a killed write would leave a copy that
        // nobody finds.
        for (const QString& name : QDir(folder.path()).entryList({".P.qlpj.*"}, QDir::Files | QDir::Hidden))
            EXPECT_TRUE(leftovers.contains(folder.filePath(name)) || name == ".P.qlpj.unsaved-Ab12Cd34x" ||
                        name == ".P.qlpj.unsaved-short")
                << name.toStdString();
    }
    EXPECT_GT(found, 1);
}

TEST(Files, AWriteKeepsTheRightsOfTheFileAndGoesThroughALink)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("target");
    ASSERT_TRUE(WriteFileSafely(path, "old"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(path, folder.filePath("link")));
    ASSERT_TRUE(WriteFileSafely(folder.filePath("link"), "new"));
    EXPECT_TRUE(QFileInfo(folder.filePath("link")).isSymLink());
    EXPECT_EQ(ReadWholeFile(path, 3), "new");
    // Qt reports the rights of the current user besides those of the owner, who are the same here,
    // so two rights appear as four.
    EXPECT_EQ(QFile::permissions(path),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // The System filter adds entries such as broken links, which would otherwise go unseen.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"link", "target"}));
}

TEST(Files, ReadersTakeOnlyRegularFilesWithinTheirBound)
{
    const QTemporaryDir folder;
    const QString fifo = folder.filePath("pipe");
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not
    // guard against it would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zero.VUR")));
    QFile huge(folder.filePath("huge.VUR"));
    // Growing the file leaves a hole, which takes hardly any disk space where sparse files are
    // supported. Its 2147483648 bytes are one more than a signed 32-bit size can hold.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(2) << 30));
    huge.close();
    ASSERT_TRUE(WriteFileSafely(folder.filePath("small"), "12345"));

    const struct
    {
        QString path;
        const char* reason;
    } refused[] = {{fifo, "not a file"},
                   {folder.filePath("zero.VUR"), "not a file"},
                   {folder.path(), "not a file"},
                   {huge.fileName(), "has 2147483648 bytes, more than such a file can hold (4 bytes)"},
                   {folder.filePath("small"), "has 5 bytes, more than such a file can hold (4 bytes)"}};
    for (const auto& [path, reason] : refused) {
        QString error;
        EXPECT_FALSE(ReadWholeFile(path, 4, &error)) << path;
        EXPECT_THAT(error.toStdString(),
                    testing::AllOf(testing::HasSubstr(path.toStdString()), testing::HasSubstr(reason)))
            << error.toStdString();
        EXPECT_FALSE(CheckReadableFile(path, 4)) << path;
    }

    EXPECT_FALSE(ReadWholeFile(folder.filePath("missing"), 4));
    // The bound is inclusive: 5 bytes pass with 5 and were refused with 4.
    EXPECT_EQ(ReadWholeFile(folder.filePath("small"), 5), "12345");
    EXPECT_TRUE(CheckReadableFile(folder.filePath("small"), 5));
    EXPECT_TRUE(ReadWholeFile("/proc/self/status", FileBound::Document).value_or("").contains("Pid:"))
        << "a file that tells no size";
    QString error;
    // Such a file reports a size of 0, so the bound must also be checked against the bytes
    // actually read.
    EXPECT_FALSE(ReadWholeFile("/proc/self/status", 10, &error));
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("more than such a file can hold (10 bytes)"));
}

TEST(Files, ARenameNeverReplacesAFileAFolderOrALink)
{
    const QTemporaryDir folder;
    const QString from = folder.filePath("a");
    ASSERT_TRUE(WriteFileSafely(from, "new") && WriteFileSafely(folder.filePath("file"), "old"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    // The link's target does not exist, so a test that follows links would take the name for free.
    ASSERT_TRUE(QFile::link(folder.filePath("gone"), folder.filePath("link")));
    for (const char* taken : {"file", "folder", "link"}) {
        QString error;
        EXPECT_EQ(RenameWithoutReplacing(from, folder.filePath(taken), &error), RenameResult::NameTaken) << taken;
        EXPECT_EQ(error, qt_error_string(EEXIST));
    }
    EXPECT_EQ(ReadWholeFile(folder.filePath("file"), FileBound::Project), "old");
    EXPECT_TRUE(QFileInfo(folder.filePath("link")).isSymLink());

    EXPECT_EQ(RenameWithoutReplacing(from, folder.filePath("b")), RenameResult::Renamed);
    EXPECT_EQ(ReadWholeFile(folder.filePath("b"), FileBound::Project), "new");
    // The source was renamed in the step before, and a missing source is a different result from a
    // taken name.
    EXPECT_EQ(RenameWithoutReplacing(from, folder.filePath("c")), RenameResult::Failed);
}

TEST(Files, PlainNamesCannotLeaveTheirFolder)
{
    // Dots within a name are fine; only a name that is nothing but "." or ".." leads elsewhere.
    for (const QString name : {"MAIN", "启动 1.IL", "^P.qlpj", "a..b"})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    // Separators and drive colons of Windows are refused on this platform too, as are wildcards
    // and control characters.
    for (const QString name : {"", ".", "..", "../a", "a\\b", "C:a", "a*", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(Language, FollowsTheSettingAndFallsBackToEnglish)
{
    // Relies on settings without a language. A missing entry means Chinese, whereas an unknown
    // library name means English.
    EXPECT_EQ(StoredLanguage(), Language::Chinese);
    EXPECT_EQ(ReadLanguageLibraryName(), "LanguageCHS.dll") << "when the setting is missing";
    WriteLanguageLibraryName("LanguageFRA.dll");
    EXPECT_EQ(StoredLanguage(), Language::English) << "a language that we do not have";
    StoreLanguage(Language::English);
    EXPECT_EQ(QSettings(CompanyName, ProductName).value("Language").toString(), "LanguageENG.dll");
    EXPECT_EQ(StoredLanguage(), Language::English);

    // Chinese is asked for but this program has no translation, so the current language must tell
    // what is really shown.
    InstallTranslations("NoSuchProgram", Language::Chinese);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(QLocale().language(), QLocale::English) << "dates and numbers speak the language of the texts";
}

TEST(Language, TellsTheSystemsLocaleOnlyWhenItSpeaksAnother)
{
    const QByteArray before = qgetenv("LC_ALL");
    // Puts the variable back even when a check fails, since later tests share the environment.
    const QScopeGuard restore([&before] { qputenv("LC_ALL", before); });
    // A locale that already speaks the language keeps its region, as Taiwan and Britain do;
    // otherwise it becomes zh_CN or en_US.
    const std::tuple<const char*, Language, const char*> cases[] = {
        {"de_DE.UTF-8", Language::Chinese, "zh_CN.UTF-8"},
        {"zh_TW.UTF-8", Language::Chinese, "zh_TW.UTF-8"},
        {"zh_CN.UTF-8", Language::English, "en_US.UTF-8"},
        {"en_GB.UTF-8", Language::English, "en_GB.UTF-8"},
    };
    for (const auto& [system, language, told] : cases) {
        qputenv("LC_ALL", system);
        PrepareSystemLocale(language);
        EXPECT_EQ(qgetenv("LC_ALL"), told) << system;
    }
}

TEST(Clock, AManualClockMovesOnlyWhenTold)
{
    CManualClock clock;
    const auto start = MonotonicNow();
    clock.Advance(30s);
    // The exact equality holds only because real time does not count while the manual clock
    // exists.
    EXPECT_EQ(MonotonicNow() - start, 30s);
}

TEST(Drawing, RecordsConvertToQt)
{
    // The record holds edges and QRect a size: 30 - 10 = 20 wide, 60 - 20 = 40 high. The right
    // edge lies outside, so rectangles that merely touch there share nothing.
    constexpr tagRect rect{10, 20, 30, 60};
    EXPECT_EQ(rect.ToQRect(), QRect(10, 20, 20, 40));
    EXPECT_FALSE(rect.Contains({30, 20}));
    EXPECT_TRUE(rect.Intersected({30, 20, 40, 60}).IsEmpty());

    // The lowest byte is red, then green, blue and alpha. An alpha byte of 0 means opaque, while
    // 0x80 gives 128.
    EXPECT_EQ(tagColor{0x00FF8000}.ToQColor(), QColor(0, 128, 255));
    EXPECT_EQ(tagColor{0x800000FF}.ToQColor(), QColor(255, 0, 0, 128));

    // At 96 dots per inch, 9 points are 9 * 96 / 72 = 12 pixels.
    EXPECT_EQ(tagFont::FromPoints("", 9).ToQFont().pixelSize(), 12);
    // A positive height is that of the whole line, not the pixel size of the letters; rounding may
    // cost up to 2 pixels.
    EXPECT_NEAR(QFontMetrics(tagFont{.height = 40}.ToQFont()).height(), 40, 2);
}
