/*
 * Checks the project file from its single bytes up to whole sessions: the layout, what survives
 * saving and reopening, which damage is refused, and how a project in the older form of a
 * description with separate unit files is converted. Most tests change the open project, mark it
 * modified, save, reopen and compare, since an unmodified project is not written again. Others
 * decrypt the file, alter the plain bytes or the decoded content, encrypt it again and open the
 * result. The second fixture builds an old project on disk and lets the session import it.
 */
#include "app/shell/project/file/ProjectCodec.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "platform/Files.h"
#include "tests/app/shell/project/ProjectRig.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/ladder/LadderPicture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

class ProjectFile : public CProjectTest
{
protected:
    // Gives the decrypted content of the file as it is on disk, so changes that have not been
    // saved are missing from it.
    QByteArray PlainBytes() const
    {
        QByteArray bytes;
        EXPECT_TRUE(CCrypter::DecryptProjectCenter(path, bytes));
        return bytes;
    }

    // Decodes the saved project, lets `change` edit it and writes it back encrypted, leaving the
    // session closed for the caller to open. A failed assertion in here ends this helper but not
    // the calling test.
    void Rewrite(const std::function<void(tagProjectContent&)>& change)
    {
        app->session.CloseProject();
        // Declared before the content, so it is destroyed after the units that were decoded with
        // it.
        CDataCenter dataCenter;
        tagProjectContent content = DecodeProject(PlainBytes(), dataCenter).value();
        change(content);
        ASSERT_TRUE(CCrypter::EncryptProjectCenter(EncodeProject(content).value(), path));
    }
};

TEST_F(ProjectFile, HasTheAgreedBytes)
{
    // The name fills bytes 0 to 19, the version starts at byte 20, and zeros reach up to byte 123.
    // Byte 124 tells whether a password was given. These 125 bytes are readable in the encrypted
    // file too.
    const QByteArray head = (QByteArray("RERadovevuza").leftJustified(20, '\0') + "5.4").leftJustified(124, '\0');
    EXPECT_EQ(BytesOf(path).first(125), head + '\0');

    const auto data = std::make_shared<CILFileData>();
    // The values are chosen to be recognised in the bytes: 7 goes to the reserved field, and the
    // configuration file loses its folders, so "C:\\M\\R.dll" is stored as the five characters
    // "R.dll".
    const tagProjectContent content{{"d", DefaultEditor::SFC, "RI2D", "v", 7, "pw", "t1", "t0", "C:\\M\\R.dll"},
                                    {{data, 9999, FileType::IL, ProgType::Interrupt, "C", "A", "D", -1}}};
    // A text is a length byte and its characters, a number four bytes with the lowest first: 9999
    // is 0x270F and appears as 0f270000. In the unit, "A" is written before "C", unlike their
    // order in the structure. The unit's own data comes last.
    EXPECT_EQ(EncodeProject(content).value(),
              head +
                  Hex("01  01 64  02000000  04 52493244  01 76  07000000  02 7077  02 7431  02 7430  05 522e646c6c"
                      "01000000  0f270000 00000000 02000000  01 41  01 43  01 44  ffffffff  00  00") +
                  StoredBytes(*data));

    // A new project's: description, default editor, series, version, then the reserved field.
    const QByteArray plain = PlainBytes();
    // Starts at byte 125, just behind the password flag.
    qsizetype at = head.size() + 1;
    // Steps over one text by its length byte. "Pump" has length 4 and moves the position by 5,
    // from 125 to 130.
    const auto skipText = [&] {
        ASSERT_LT(quint8(plain.at(at)), 0xFF) << "a short text";
        at += 1 + quint8(plain.at(at));
    };
    skipText();
    at += 4;
    skipText();
    skipText();
    EXPECT_EQ(plain.mid(at, 4), Hex("00000000"));
}

TEST_F(ProjectFile, SaysItHasAPasswordOnceOneWasGivenEvenAnEmptyOne)
{
    // The flag records that a password was set, not that it has any characters.
    app->session.SetProjectPassword({});
    app->Project().SetModifiedFlag();
    ASSERT_TRUE(app->session.SaveAll());
    EXPECT_EQ(BytesOf(path).at(124), '\x01');

    // Saving once more after reopening shows that the flag is also read from the file and not just
    // written by the session that set it.
    Reopen();
    app->Project().SetModifiedFlag();
    ASSERT_TRUE(app->session.SaveAll());
    EXPECT_EQ(BytesOf(path).at(124), '\x01');
}

TEST_F(ProjectFile, ReopensWithTheSameUnitsAndUnmodified)
{
    const auto describe = [&] {
        QStringList units;
        for (const tagFileProp& unit : app->session.GetProjectFileList())
            units << QString("%1 %2 %3").arg(unit.id).arg(int(unit.FileType)).arg(unit.Caption);
        return units;
    };
    // Each entry is the id, the number of the file type and the caption. The order is checked as
    // well, and ids are not consecutive: programs start at 16 and 32, charts and panels at higher
    // numbers.
    const QStringList expected{"0 3 Global Variables",
                               "1 4 Data Block",
                               "2 7 Hardware Configuration",
                               "3 6 Cross References",
                               "4 8 Element Use",
                               "5 5 Monitor Table 0",
                               "16 0 MAIN0",
                               "32 0 SBR0",
                               "256 11 Monitor Chart 0",
                               "272 13 %SystemImageCache%",
                               "512 12 Visual Panel 0"};
    EXPECT_EQ(describe(), expected);
    app->Project().SetModifiedFlag();
    app->module.GetDataCenter().GetHDSetDataPtr()->GetProjectSet()->Scantime = 42;
    ASSERT_TRUE(app->session.SaveAll());

    Reopen();
    EXPECT_EQ(describe(), expected);
    EXPECT_EQ(app->module.GetDataCenter().GetHDSetDataPtr()->GetProjectSet()->Scantime, 42);
    EXPECT_EQ(app->session.GetProperties().mainModule.TypeName, "RI2D-4024M");
    EXPECT_EQ(app->Project().GetDescription(), "Pump");
    // The table of special elements must have been filled again on opening.
    EXPECT_GT(app->module.GetDataCenter().GetGVTData()->GetSize(ElemClass::SM), 0);
    EXPECT_FALSE(app->session.IsModified());

    // With nothing modified, SaveAll() reports success and leaves the file as it is.
    const QByteArray before = BytesOf(path);
    EXPECT_TRUE(app->session.SaveAll());
    EXPECT_EQ(BytesOf(path), before);
}

// No window edits the modules and ports yet, so nothing but the project file keeps them.
TEST_F(ProjectFile, KeepsTheWholeHardwareConfiguration)
{
    // Looks the configuration up at every call. A reference kept from before Reopen() would not be
    // the one that was loaded.
    const auto hardware = [&]() -> CHDSetData& { return *app->module.GetDataCenter().GetHDSetDataPtr(); };
    const CXMLHDSetQueryer& series = *app->module.GetHDSetQueryer();
    hardware().AddModule(series.GetModuleProByNO(0x1020).value());
    hardware().AddModule(series.GetModuleProByID(501).value());
    hardware().AddModule(series.GetModuleProByID(505).value());
    hardware().GetHDsetProAddr()->at(1).ChannelList[2].Selection = 1;
    hardware().GetProjectPro()->Port2Proto0 = false;
    hardware().GetProjectPro()->Port2Proto2 = true;
    hardware().GetModbusSet1()->Station = 7;
    hardware().GetCanVODuruSet()->Stations = {{1, 0, 9, 10, 19}};
    hardware().GetETHVODuruSet()->Stations = {{2, {192, 168, 1, 2}, 0, 9, 10, 19}};
    hardware().GetMainVoduruCan()->Reserved = 5;
    hardware().GetLCControlList()->back().SetPoint = 123;
    hardware().GetPGSet()->MaxSpeed = 1234;
    hardware().SetProjSafePassWord("key");
    // This copy is the expected result, so it is taken after the last change and before the
    // project is closed.
    tagHardwareConfig edited = hardware().GetConfig();
    // What the series' description says anyway stays in the description.
    edited.ProjectSet.TimerPrecisions.clear();
    for (tagModule& module : edited.Modules)
        module.SerialHead = module.SerialHeadR = module.SerialHeadT = module.Desciption = QString();
    // The image is a second way to compare, independent of the comparison operator of the
    // configuration.
    QByteArray image;
    ASSERT_TRUE(hardware().SaveHardwareFile(image));

    app->Project().SetModifiedFlag();
    ASSERT_TRUE(app->session.SaveAll());
    Reopen();
    EXPECT_TRUE(hardware().GetConfig() == edited);
    QByteArray reopenedImage;
    ASSERT_TRUE(hardware().SaveHardwareFile(reopenedImage));
    EXPECT_EQ(reopenedImage, image);
    // The password takes 16 bytes from offset 6: "key" and 13 zeros.
    EXPECT_EQ(reopenedImage.mid(6, 16), QByteArray("key").leftJustified(16, '\0'));
}

TEST_F(ProjectFile, LoadsItsOwnGenerationAndRefusesALaterOneOrDamage)
{
    app->session.CloseProject();
    const QByteArray sound = PlainBytes();
    // Writes the plain bytes as an encrypted project and opens it. Without a message it must open;
    // with one it must be refused, and then neither the variable table nor the parser may remain
    // from a half-finished load.
    const auto opensAs = [&](const QByteArray& bytes, const char* message) {
        ASSERT_TRUE(CCrypter::EncryptProjectCenter(bytes, path));
        if (message)
            dialogs.ExpectMessage(message);
        EXPECT_EQ(app->session.OpenProject(path), !message);
        EXPECT_EQ(app->module.GetDataCenter().GetGVTData() != nullptr, !message);
        EXPECT_EQ(app->module.GetILParser() != nullptr, !message);
        app->session.CloseProject();
    };
    // The version is at byte 20. A later minor number such as 5.9 still opens, while 6.0 is
    // refused.
    opensAs(QByteArray(sound).replace(20, 3, "5.9"), nullptr);
    opensAs(QByteArray(sound).replace(20, 3, "6.0"), "newer version");
    opensAs(QByteArray(sound).replace(0, 1, "X"), "damaged");
    opensAs(sound.chopped(1), "damaged");
    // The replacement has the same length, so the length bytes stay right and the file is sound
    // except for the name of its configuration file. The series itself is stored without a dot and
    // is not touched, which is why the message can still name RI2D.
    opensAs(QByteArray(sound).replace("RI2D.", "NONE."), "series RI2D");

    // Here the encrypted file is cut, not its content. It still holds the unknown series from
    // above, but decryption fails first, so another message comes.
    ASSERT_TRUE(WriteFileSafely(path, BytesOf(path).chopped(1)));
    dialogs.ExpectMessage("cannot be read");
    EXPECT_FALSE(app->session.OpenProject(path));
}

TEST_F(ProjectFile, NamesFromTheFileCannotLeaveTheirFolder)
{
    Rewrite([](tagProjectContent& content) {
        content.head.moduleConfigFile = "..\\..\\RI2D.dll";
        std::ranges::find(content.units, Main, &tagFileProp::id)->Caption = "../x";
    });
    ASSERT_TRUE(app->session.OpenProject(path));
    // Only the last part of the stored name is used, and it is looked for in the modules folder.
    EXPECT_EQ(app->Project().GetModuleConfigFile(), g_ModulesFolder() + "/RI2D.dll");
    // The slash becomes an underscore, so the caption is one plain name and cannot point to
    // another folder.
    EXPECT_EQ(app->session.GetFileProp(Main)->Caption, ".._x");
}

TEST_F(ProjectFile, PanelsGetTheirImageEntryButMissingTablesAreDamage)
{
    const auto without = [](FileType type) {
        // `type` is captured by value because the returned function outlives the call that made
        // it.
        return [type](tagProjectContent& content) {
            std::erase_if(content.units, [type](const tagFileProp& unit) { return unit.FileType == type; });
        };
    };
    Rewrite(without(FileType::PanelImages));
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_TRUE(app->module.GetDataCenter().GetVisualPanelResourceManager());
    // The missing entry was added in memory, so the project counts as modified until it is saved.
    EXPECT_TRUE(app->session.IsModified());

    Rewrite(without(FileType::Hardware));
    dialogs.ExpectMessage("damaged");
    EXPECT_FALSE(app->session.OpenProject(path));
}

TEST_F(ProjectFile, KeepsItsImageLibrariesByteForByte)
{
    QByteArray png;
    {
        QImage picture(6, 4, QImage::Format_ARGB32);
        picture.fill(qRgba(0, 128, 255, 100));
        // The buffer writes straight into `png` and is gone at the end of the block, before the
        // bytes are used.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><circle r="4"/></svg>)";
    CVisualPanelImageLib* library = app->module.GetDataCenter().GetVisualPanelResourceManager()->AddUserLibrary();
    CVisualPanelImageInfo* image = library->AddImage();
    image->Name = "Valve";
    // The stream data carries one zero byte behind the picture. It is stored with the rest, and
    // the comparisons at the end cut it off again to get the original picture.
    const CVisualPanelImageState off{0, {6, 4}, "image/png", 32 << 8, 2, false, {0}, png + '\0'};
    const CVisualPanelImageState on{1, {9, 9}, "image/svg+xml", 32 << 8, 2, true, {0x00FF00}, svg + '\0'};
    *image->AddState(0) = off;
    *image->AddState(1) = on;
    app->Project().SetModifiedFlag();
    ASSERT_TRUE(app->session.SaveAll());

    Reopen();
    // The image is found by the names of its group and library and its number within the library,
    // so this path must stay valid after reopening.
    const CVisualPanelImageInfo* back =
        app->module.GetDataCenter().GetVisualPanelResourceManager()->GetImage("User\\UserLib1\\0");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "Valve");
    ASSERT_EQ(back->GetStates().size(), 2u);
    EXPECT_EQ(*back->GetState(0), off);
    EXPECT_EQ(*back->GetState(1), on);
    EXPECT_EQ(back->GetState(0)->StreamData.chopped(1), png);
    EXPECT_EQ(back->GetState(1)->StreamData.chopped(1), svg);
}

TEST_F(ProjectFile, AKillDuringASaveLeavesAWholeProjectAndNoLockThatBlocks)
{
    // The text has 26,000 characters, 13 in each of the 2000 repetitions, so a save has a fair
    // amount to write.
    const QString text = QString("LD X0\nOUT Y0\n").repeated(2000);
    app->Document(Main).Type(text);
    ASSERT_TRUE(app->session.SaveAll());
    // A kill between the last write and the rename leaves a whole copy, which is offered.
    app->recovery = RecoveryChoice::ProjectFile;
    for (int round = 1; round <= 8; ++round) {
        // The session must let go of the project before the fork, since the child takes the lock
        // on the same file.
        app->session.CloseProject();
        const pid_t child = fork();
        if (child == 0) {
            CProjectCenter project(app->module, path, CProjectLock::Take(path).value());
            project.Open();
            // The child saves over and over until it is killed, and what it writes is the text it
            // loaded, so the parent can expect the same text whichever save was the last complete
            // one.
            while (project.SaveTo(path)) {
            }
            // Leaves without the cleanup of the test process, which the child has inherited and
            // must not run.
            _exit(1);
        }
        // The wait grows from 7 to 56 milliseconds, so the kills fall at different moments of a
        // save.
        std::this_thread::sleep_for(std::chrono::milliseconds(7 * round));
        kill(child, SIGKILL);
        // Waits until the child has really ended, so that it no longer writes or holds its lock
        // when the project is opened.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(app->session.OpenProject(path));
        EXPECT_EQ(app->TextOf(Main), text);
        // Nothing that would be opened or offered for recovery. The writer's own temporary file may stay, and a whole
        // one that was offered and declined is set aside under a name that says what it is.
        QStringList projects = QDir(folder.path()).entryList({"*.qlpj"}, QDir::Files);
        projects.removeIf([](const QString& name) { return name.startsWith("old_P (interrupted save)"); });
        EXPECT_EQ(projects, QStringList("P.qlpj"));
    }
}

class OldProject : public CProjectTest
{
protected:
    // Replaces the preparation of the base fixture without calling it. Only the parts of an old
    // project are made here: two programs, the hardware settings and the description that refers
    // to them.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkdir("pous") && QDir(folder.path()).mkdir("DATA"));
        CLDFileData ladder;
        FillLadder(ladder, {"LD X0, OUT Y0"});
        CILFileData text;
        text.SetText("LD X1");
        ASSERT_TRUE(ladder.SaveFile(PathOf("pous/main.ld")) && text.SaveFile(PathOf("pous/Timer.IL")));

        // There are 62 words of two bytes, the higher byte first. Byte 65 is therefore the lower
        // half of word 32 and gives 123; in the other order it would be 31488.
        QByteArray words(2 * 62, '\0');
        words[2 * 32 + 1] = 123; // The watchdog time.
        ASSERT_TRUE(WriteFileSafely(PathOf("DATA/System.hd"), UnitHeaderBytes("2.2") + words));
        // The paths in the description do not fit this folder: one is absolute, one leads upwards,
        // and their case differs from the files on disk. Import has to find them by file name in
        // the project's own folders.
        Describe(File(0, 2, "Timer", "D:\\Old\\POUS\\Timer.IL", 5) + File(1, 0, "Main", "../../MAIN.LD") +
                 File(5, 3, "System", "System.hd"));
    }

    static QString File(int fileType, int progType, const QString& caption, const QString& file, int number = 0)
    {
        // The values are inserted in a single call, so a percent sign with a digit in a caption
        // would not be taken for a placeholder.
        return QString("<file id='1'><FileType>%1</FileType><ProgType>%2</ProgType><Author/><Caption>%3</Caption>"
                       "<CreateTime/><FileName>%4</FileName><LastModifyTime/><FileDesc/><POUID>%5</POUID></file>")
            .arg(QString::number(fileType), QString::number(progType), caption, file, QString::number(number));
    }

    void Describe(const QString& files) const
    {
        const QString xml = "<project><ProjectDesc>Old</ProjectDesc><DefaultEditor>1</DefaultEditor>%1</project>";
        ASSERT_TRUE(WriteFileSafely(description, xml.arg(files).toUtf8()));
    }

    const QString description = PathOf("P.PROJ");
};

TEST_F(OldProject, BecomesAProjectFileWithItsProgramsAndSettings)
{
    ASSERT_TRUE(app->session.OpenProject(description));
    // The flag is static and shared by all ladders, so a value left behind by the import would
    // affect ladders that have nothing to do with it.
    EXPECT_EQ(CLDElement::m_nCusGraphFlg, 0);
    EXPECT_EQ(app->session.GetProjectFilePath(), path);
    // The session now has the new file as its project, so what follows is read from that file and
    // not from the old parts.
    Reopen();
    // The interrupt program's number 5 has been added to its caption, and its id is 96.
    EXPECT_EQ(app->Programs(), QStringList({"16 Main 0", "96 Timer_5 5"}));
    EXPECT_EQ(app->TextOf(96), "LD X1");
    EXPECT_EQ(PictureOf(dynamic_cast<CLDFileData&>(*app->session.GetFileProp(Main)->Data)),
              QStringList("LD X0, OUT Y0"));
    EXPECT_EQ(app->Project().GetDescription(), "Old");
    EXPECT_EQ(app->Project().GetDefaultEditor(), DefaultEditor::IL);
    EXPECT_EQ(app->module.GetDataCenter().GetHDSetDataPtr()->GetProjectSet()->WatchDog, 123);
}

TEST_F(OldProject, ReplacesAProjectFileOnlyWhenToldToAndWhenItCanBeRead)
{
    ASSERT_TRUE(WriteFileSafely(path, "precious"));
    dialogs.ExpectMessage("already exists", QMessageBox::No);
    EXPECT_FALSE(app->session.OpenProject(description));

    // The user agrees to replace the file, but the import fails, first for a program that is not
    // there and then for an entry without its fields. The old file must not have been touched by
    // then.
    for (const auto& [files, message] : {std::pair(File(0, 1, "Lost", "Lost.IL"), "Lost.IL cannot be read"),
                                         std::pair(QString("<file id='1'/>"), "incomplete")}) {
        Describe(files);
        dialogs.ExpectMessage("already exists", QMessageBox::Yes);
        dialogs.ExpectMessage(message);
        EXPECT_FALSE(app->session.OpenProject(description));
    }
    EXPECT_EQ(BytesOf(path), "precious");
    EXPECT_EQ(CLDElement::m_nCusGraphFlg, 0);

    // A backup of the project that could not be replaced stays its backup.
    ASSERT_TRUE(QFile::remove(path) && QDir(folder.path()).mkdir("P.qlpj"));
    ASSERT_TRUE(WriteFileSafely(PathOf("^P.qlpj"), "a crash's"));
    Describe(File(1, 0, "Main", "../../MAIN.LD") + File(5, 3, "System", "System.hd"));
    dialogs.ExpectMessage("already exists", QMessageBox::Yes);
    dialogs.ExpectMessage("could not be created");
    EXPECT_FALSE(app->session.OpenProject(description));
    // The list leaves out folders, so P.qlpj is not in it. The old backup must still be there, and
    // no new file beside it.
    EXPECT_EQ(Files(), QStringList({"P.PROJ", "^P.qlpj"}));
}

} // namespace
