/*
 * Checks the stored forms of project data byte by byte, together with the cases in which reading
 * or writing must fail. A test writes through one class and reads the result back through a second
 * one or as raw bytes, so a format cannot change on both sides unnoticed. The fixture supplies a
 * temporary folder, one path in it and a small plain project. Later steps build on the files and
 * settings left by earlier ones, so their order matters. ASSERT_TRUE guards steps without which
 * the rest would mean nothing.
 */
#include "platform/Files.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/MonitChartFile.h"
#include "datamodel/core/files/Codecs.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/files/VerifyFile.h"
#include "datamodel/core/panel/VisualPanelImageLib.h"
#include "datamodel/core/units/ILFileData.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QPagedPaintDevice>

namespace {

class Files : public testing::Test
{
protected:
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    // The header has at least 125 bytes, so the text after it falls in the part that gets
    // encrypted.
    const QByteArray project = UnitHeaderBytes("5.4") + "the plant's secrets";
    QByteArray content;
};

// Markers, type and version, a name field of 16 bytes, length, body, CRC and end markers: 2 + 4 +
// 16 + 2 + 3 + 2 + 2 = 31 = 0x1F, so the length counts the whole frame. Version 0x300 stands as 00
// 03, low byte first, unlike the length and the CRC.
const QByteArray Frame = Hex("AAAA 0100 0003 7077 0000000000000000000000000000 001F 010203 ED58 5555");

TEST_F(Files, AFrameHasItsLengthAndCrcHighByteFirst)
{
    CFileStruct writer;
    writer.SetVersion(0x300);
    writer.SetName("pw");
    EXPECT_EQ(writer.MakeFrame(EnumHardFileType::Hardware, Hex("010203")), Frame);
    // The length has 16 bits and a frame adds 28 bytes to its body. A body of 65507 bytes just
    // fits; one more would make 65536, which wraps to 0.
    EXPECT_TRUE(writer.MakeFrame(EnumHardFileType::Program, QByteArray(65535 - 28, 'x')));
    EXPECT_FALSE(writer.MakeFrame(EnumHardFileType::Program, QByteArray(65535 - 27, 'x')));

    CFileStruct reader;
    EXPECT_EQ(reader.ReadBody(Frame + "next part"), Hex("010203"));
    EXPECT_EQ(reader.GetFileType(), EnumHardFileType::Hardware);
    EXPECT_EQ(reader.GetFileVersion(), 0x300);
    EXPECT_EQ(reader.GetFileLen(), 31);

    QString name;
    quint16 crc = 0;
    // Two frames in the file still give the CRC of one, not a value taken over the whole file.
    ASSERT_TRUE(WriteFileSafely(path, Frame + Frame));
    ASSERT_TRUE(CFileStruct::CalculateFileCRCValue(path, name, crc));
    EXPECT_EQ(name, "pw");
    EXPECT_EQ(crc, 0xED58);
}

TEST_F(Files, ADamagedFrameIsRefused)
{
    CFileStruct reader;
    EXPECT_FALSE(reader.ReadFileHead(Frame, EnumHardFileType::Program));
    // Offset 23 is the low byte of the length, so the frame now claims to be 0 bytes long.
    EXPECT_FALSE(reader.ReadFileHead(QByteArray(Frame).replace(23, 1, Hex("00"))));
    EXPECT_TRUE(CFileStruct::IsIntact(Frame));
    // No byte of the frame is EE, so each replacement is real damage, even in the zero padding of
    // the name. The prefixes run from 0 to 30 bytes.
    for (qsizetype index = 0; index < Frame.size(); ++index) {
        EXPECT_FALSE(reader.ReadFileHead(Frame.first(index))) << index;
        EXPECT_FALSE(CFileStruct::IsIntact(QByteArray(Frame).replace(index, 1, Hex("EE")))) << index;
    }
}

TEST_F(Files, AProjectKeepsItsHeadPlainAndNeverRepeatsItsCipherText)
{
    ASSERT_TRUE(CCrypter::EncryptProjectCenter(project, path));
    const QByteArray first = *ReadWholeFile(path, FileBound::Project);
    EXPECT_EQ(first.first(125), project.first(125));
    EXPECT_FALSE(first.contains("secrets"));
    ASSERT_TRUE(CCrypter::EncryptProjectCenter(project, path));
    EXPECT_NE(*ReadWholeFile(path, FileBound::Project), first);
    ASSERT_TRUE(CCrypter::DecryptProjectCenter(path, content));
    EXPECT_EQ(content, project);
}

TEST_F(Files, ANewerGenerationsProjectGivesItsHeadAlone)
{
    // For a newer generation success means the 125 plain bytes alone, while a 5.4 project that was
    // never encrypted is an error.
    ASSERT_TRUE(WriteFileSafely(path, UnitHeaderBytes("6.0") + "unknown scheme"));
    ASSERT_TRUE(CCrypter::DecryptProjectCenter(path, content));
    EXPECT_EQ(content, UnitHeaderBytes("6.0").first(125));
    ASSERT_TRUE(WriteFileSafely(path, project));
    EXPECT_FALSE(CCrypter::DecryptProjectCenter(path, content));
}

TEST_F(Files, ReadingTriesTheKeySettingAndThenTheDefault)
{
    ASSERT_TRUE(CCrypter::EncryptProjectCenter(project, path));
    // The file was written before the setting existed, so reading it now depends on falling back
    // to the default key.
    CConfigPersist::WriteValue(CCrypter::KeySetting, "our plant");
    EXPECT_TRUE(CCrypter::DecryptProjectCenter(path, content));
    ASSERT_TRUE(CCrypter::EncryptProjectCenter(project, path));
    EXPECT_TRUE(CCrypter::DecryptProjectCenter(path, content));

    CConfigPersist::WriteValue(CCrypter::KeySetting, "another plant");
    QString error;
    EXPECT_FALSE(CCrypter::DecryptProjectCenter(path, content, CCrypter::HeadLength, &error));
    EXPECT_TRUE(error.contains("another key"));
}

TEST_F(Files, ALibraryFileBeginsWithWhatItHolds)
{
    CILFileData unit;
    unit.SetText("LD X0");
    unit.SetPassword("pw");
    unit.SetFileHeadExportCmt("Hi");
    unit.SetFileHeadPrgType(ProgType::Interrupt);
    unit.SetFileHeadFileType(FileType::LD);
    unit.SetFileHeadPoupID(-2);
    unit.SetLibProperty(true);
    ASSERT_TRUE(unit.SaveFile(path));

    QString password;
    ASSERT_TRUE(CCrypter::DecryptProg(path, content, 125, true, &password));
    // The text is preceded by its length, 02, and the id -2 stands as FE FF FF FF, low byte first.
    // The unit's own stored bytes follow the head unchanged.
    EXPECT_EQ(content, Hex("02 4869 0200 0100 FEFFFFFF 0000 0000") + QByteArray(99, '\0') + StoredBytes(unit));
    EXPECT_EQ(password, "pw");
    EXPECT_EQ(tagLibraryHead::ReadFrom(path).value().pouId, -2);

    CILFileData imported;
    // A unit must be marked as a library before it may open a library file.
    EXPECT_FALSE(imported.OpenFile(path));
    imported.SetLibProperty(true);
    ASSERT_TRUE(imported.OpenFile(path));
    EXPECT_EQ(imported.GetText(), "LD X0");

    unit.SetLibProperty(false);
    ASSERT_TRUE(unit.SaveFile(path));
    EXPECT_FALSE(tagLibraryHead::ReadFrom(path));
}

TEST_F(Files, ChartsAndImageLibrariesAreWrittenWholeOrNotAtAllAndLeaveNoCopyBehind)
{
    CMonitChartData chart;
    chart.Clear();
    chart.AddCurve().CopyWithoutData({.name = "Level", .elementName = "D100", .dataType = DataType::Int});
    CVisualPanelImageLib library;
    const std::pair<QString, std::function<bool(const QString&, QString*)>> writers[] = {
        {"Plant_Chart1.qmc",
         [&](const QString& file, QString* error) { return CMonitChartFile::Save(file, chart, {0}, error); }},
        {"UserLib1.flb", [&](const QString& file, QString* error) { return library.SaveToFLB(file, error); }}};
    const QByteArray old = "the user's earlier file";
    for (const auto& [name, write] : writers) {
        const QString file = folder.filePath(name);
        ASSERT_TRUE(WriteFileSafely(file, old));
        // Anyone may write the file, so that only the folder refuses.
        ASSERT_TRUE(QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOther));
        QString error;
        {
            // The guard lasts for this block only. EFBIG is the system's error for a file that
            // grows past its size limit.
            const CFullDisk full(8);
            EXPECT_FALSE(write(file, &error)) << name;
            EXPECT_EQ(error, qt_error_string(EFBIG));
        }
        {
            const CReadOnlyFolder readOnly(folder.path());
            ASSERT_TRUE(readOnly.Refuses());
            EXPECT_FALSE(write(file, &error)) << name;
            EXPECT_EQ(error, "You may not create files in the folder " + folder.path() + ".");
        }
        EXPECT_EQ(ReadWholeFile(file, FileBound::Document), old) << name;
        // Hidden files are listed too, so a temporary file left by a failed write would show up
        // here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(name));

        ASSERT_TRUE(write(file, nullptr)) << name;
        EXPECT_NE(ReadWholeFile(file, FileBound::Document), old) << name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(name));
        // The next writer expects to find its own file alone in the folder.
        ASSERT_TRUE(QFile::remove(file));
    }
}

TEST_F(Files, TheUserCodeKnowsWhetherItsProjectHasChanged)
{
    CTestProject plant;
    const auto unit = std::make_shared<CILFileData>();
    unit->SetText("LD X0");
    plant.AddProgram(unit, FileType::IL, "Main");
    const auto hasChanged = [&] { return CVerifyFile(&plant.dataCenter).IsProjectChange(plant.files); };
    EXPECT_TRUE(hasChanged());

    // The fingerprint is taken here, so the later answers compare the project with this state.
    // Decrypting gives back the frame without the fingerprint.
    ASSERT_TRUE(CUCodeCrypt::UCodeEncrypt({Frame, CVerifyFile::Fingerprint(plant.files)}, plant.PathOf("Plant.ucd")));
    ASSERT_TRUE(CUCodeCrypt::UCodeDecrypt(plant.PathOf("Plant.ucd"), path));
    EXPECT_EQ(ReadWholeFile(path, FileBound::Project), Frame);

    // Bookmarks, the program type in the local table, the other elements and cross references do
    // not count as changes.
    unit->AddMarker(0, MarkerKind::Bookmark);
    unit->GetLVTData()->SetProgType(ProgType::Main);
    plant.globals->InitializeOtherElem();
    plant.crossReferences->Add({});
    EXPECT_FALSE(hasChanged());

    unit->SetText("LD X1");
    EXPECT_TRUE(hasChanged());
    // With the text back at its old value, the change found next comes from the new global alone.
    unit->SetText("LD X0");
    plant.globals->Define("X0", "Start");
    EXPECT_TRUE(hasChanged());
}

TEST_F(Files, DeletingTakesOnlyWhatThePatternNames)
{
    const QDir directory(folder.path());
    for (const char* name : {"P[1]~0.ql_", "P[1].QL_", "P1~0.ql_", "P[1].qlpj"})
        ASSERT_TRUE(WriteFileSafely(folder.filePath(name), "x"));
    ASSERT_TRUE(directory.mkdir("P[1]folder.ql_"));

    // Brackets in the pattern are plain characters, or P1~0.ql_ would go as well. Case is ignored,
    // so P[1].QL_ goes, and the folder stays although its name matches.
    EXPECT_EQ(g_fDeleteFiles(folder.filePath("P[1]*.ql_")), "");
    EXPECT_THAT(directory.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre("P1~0.ql_", "P[1].qlpj", "P[1]folder.ql_"));
    EXPECT_FALSE(g_fFileExists(folder.filePath("P[1]folder.ql_")));
    // Only the last extension is cut off, and the dot in the folder's name plays no part.
    EXPECT_EQ(g_fGetFileNameFromPath("C:\\old.d\\Line 1.2.proj"), "Line 1.2");
}

TEST(Codecs, GiveTheStandardResults)
{
    // This is the published check value of CRC-32; the caller passes the starting register, and
    // the result is already inverted.
    EXPECT_EQ(GetHashCrc32(0xFFFFFFFF, "123456789"), 0xCBF43926);
    CBase64Coder coder;
    coder.Encode("secret1");
    EXPECT_EQ(coder.EncodedMessage(), "c2VjcmV0MQ==");
    EXPECT_EQ(CBase64Coder::Decode("c2VjcmV0MQ=="), "secret1");
}

TEST(SimulatedPrinter, MeasuresThePage)
{
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {});
    // Letter is 11 inches high, which at 100 dots per inch and without margins gives 1100. A
    // default layout is invalid and gives no device.
    EXPECT_EQ(g_fSimulatePrintDC(letter, 100)->height(), 1100);
    EXPECT_FALSE(g_fSimulatePrintDC({}, 100));
}

} // namespace
