/*
 * Compiles a project into the image for the PLC, takes that apart into frames and checks both the
 * bytes and the way back. The fixture is itself one rig, the source, and holds a second one,
 * `uploaded`, into which `Rebuild` restores the parts. A round trip is `FillProject`,
 * `CompiledParts`, `Rebuild` and then a comparison of the two rigs. Other tests damage single
 * parts in between and expect an error with nothing restored. Both rigs find rebuilt units in the
 * same work folder, which is why it is emptied before each test.
 */
#include "catalogue/XMLInsQueryer.h"
#include "compiler/BuildFiles.h"
#include "compiler/ILParser.h"
#include "compiler/image/ProgramParts.h"
#include "compiler/image/TableParts.h"
#include "datamodel/core/files/Codecs.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/files/VerifyFile.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Files.h"
#include "tests/compiler/support/CompilerRig.h"

#include <QDir>
#include <QtEndian>

namespace {

using namespace MessageCode;
using Part = EnumHardFileType;
/// In the order of the image.
using Parts = std::vector<std::pair<Part, QByteArray>>;

// Compared as text after the round trip, so constants are spelled the way decoding writes them,
// each in its own number base. The `//` within the quotes belongs to the text and starts no
// remark.
constexpr char MainList[] =
    "LD X17; OR PX3; ANI D10.15; MOV -32768 U1.2Z3; DMOV K8M0Z1 C248OP; DMOV 4294967295 D0; WAND 2#101 16#FF00 D1; "
    "RMOV -1.5 D2; RMOV 1E+20 D4; RMOV 3.0 D6; ASC \"启动 //x\" D20; CALL Fill 8#17 M1";

// The part must be present, as the result of the search is dereferenced unchecked. The reference
// lets callers overwrite the frame in place.
QByteArray& FrameOf(Parts& parts, Part type)
{
    return std::ranges::find(parts, type, &Parts::value_type::first)->second;
}

// `value()` throws when the frame cannot be read, so take the body before damaging the frame.
QByteArray BodyOf(Parts& parts, Part type)
{
    return CFileStruct().ReadBody(FrameOf(parts, type)).value();
}

// Builds a new frame round the changed body, so that the fault lies in the content and not in the
// frame.
void SetBody(Parts& parts, Part type, const QByteArray& body)
{
    FrameOf(parts, type) = CFileStruct().MakeFrame(type, body).value();
}

/// A line of the instruction that the verifier takes, found by trying operands; empty when there is none.
QString SampleLine(const tagInstruction& instruction, CDataCenter& dataCenter)
{
    const QStringList candidates = {"D6000", "3",    "1",    "M8",   "Y0",   "X0",    "T1", "C1",
                                    "C236",  "U0.1", "K4M0", "S900", "C200", "SM430", "70", "AB"};
    // Holds for each operand the index of the candidate in use. A refusal names the operand,
    // counted from 1, and only that one moves on: error number 2 raises `tried[1]`. Nothing is
    // ever stepped back, so the search ends.
    std::vector<qsizetype> tried(instruction.Operands.size());
    for (tagCompileResult result;;) {
        QStringList words{instruction.Name};
        for (const qsizetype candidate : tried)
            words << candidates[candidate];
        // Returns the line as the parser wrote it into `result`, not the words that were tried, so
        // later text comparisons start from its spelling.
        if (CILParser(dataCenter).ExecuteVerify(words.join(' '), result))
            return (QStringList{result.Name} + result.Operands).join(' ');
        // An error that names no operand has number 0, which wraps to a huge index here and ends
        // the search, as does running out of candidates.
        const auto refused = size_t(result.Errors.front().Number - 1);
        if (refused >= tried.size() || ++tried[refused] == candidates.size())
            return {};
    }
}

class Image : public testing::Test, protected CCompilerRig
{
protected:
    /// The units of an earlier rebuild, which the tests read and leave.
    void SetUp() override
    {
        QDir work(PrivateWorkFolder());
        for (const QString& name : work.entryList(QDir::Files))
            work.remove(name);
    }

    // Cuts the image into whole frames, heads included. Each turn copies the frame at the front
    // before the loop removes it, and the loop stops at the first head that cannot be read. The
    // check for an empty rest then catches stray bytes after the last frame.
    Parts CompiledParts()
    {
        EXPECT_EQ(CompileProject(), QStringList());
        tagUserCode code;
        EXPECT_TRUE(CUCodeCrypt::UCodeDecrypt(dataCenter.GetUserCodePath(), code));
        Parts parts;
        for (CFileStruct frame; frame.ReadFileHead(code.image); code.image.remove(0, frame.GetFileLen()))
            parts.emplace_back(frame.GetFileType(), code.image.first(frame.GetFileLen()));
        EXPECT_TRUE(code.image.isEmpty());
        return parts;
    }

    // Gives every part something to carry, with values that other tests look for, such as the
    // watchdog time of 450 and the symbol at X17. The units go into `files` in the order Main,
    // Fill, Tick.
    void FillProject()
    {
        AddList("Main", MainList);
        const tagFileProp fill = AddList("Fill", "LD SM0; LD> #Amount 0; ANB; OUT #Done", ProgType::Subroutine);
        fill.Data->GetLVTData()->Add(CLVTItem(ParamType::In, "Amount", DataType::Int, "litres"));
        fill.Data->GetLVTData()->Add(CLVTItem(ParamType::Out, "Done"));
        fill.Data->GetLVTData()->ReAssignAddress(0, dataCenter.GetHDQueryer());
        fill.Data->SetPassword("secret");
        // Of 259 only the 3 comes back after a rebuild, whereas the -1 of Tick returns unchanged.
        files.back().POUID = 256 + 3;
        AddList("Tick", "LD SM0; INC D9", ProgType::Interrupt);
        files.back().POUID = -1;

        globals->Define("X17", "START", "启动按钮");
        globals->Define("SM0", "ALWAYS");
        dataBlock->SetText("d100 1,16#FF // first\n-2\nDD200 1.5 70000");
        hardware->GetProjectSet()->WatchDog = 450;
    }

    // Writes each part to its own file and rebuilds from these. It clears no files itself, but
    // opening for writing empties an existing one, so passing all parts again replaces damaged
    // ones. Each file closes at the end of its turn, before the compile reads it.
    QStringList Rebuild(const Parts& parts)
    {
        for (const auto& [type, frame] : parts) {
            QFile file(UploadedPartPath(uploaded.folder.path(), type));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(frame) == frame.size());
        }
        return uploaded.Compile(EnumCompilerType::Rebuild, {});
    }

    // Looks at each place that a rebuild fills. It proves something only after `FillProject`,
    // whose symbol at X17 and watchdog time would otherwise not be in the image.
    void ExpectNothingRebuilt()
    {
        EXPECT_TRUE(uploaded.dataCenter.GetPouData()->GetPOUList().empty());
        EXPECT_EQ(QDir(PrivateWorkFolder()).entryList({"*.IL"}), QStringList());
        EXPECT_FALSE(uploaded.globals->ExistsAddress("X17"));
        EXPECT_EQ(uploaded.dataBlock->GetText(), "");
        EXPECT_NE(uploaded.hardware->GetProjectSet()->WatchDog, 450);
    }

    CCompilerRig uploaded;
};

TEST_F(Image, HoldsTheProgramFirstInTheseBytes)
{
    AddList("Main", "LD X10 //start; MOV -200 D0Z1");
    Parts parts = CompiledParts();
    EXPECT_THAT(parts, testing::ElementsAre(testing::Key(Part::Program), testing::Key(Part::UnitInfo),
                                            testing::Key(Part::GlobalVariables), testing::Key(Part::Hardware),
                                            testing::Key(Part::DataBlock)));
    EXPECT_EQ(FrameOf(parts, Part::Program).first(6), Hex("AA AA 00 00 00 01"));
    EXPECT_EQ(BodyOf(parts, Part::Program), Hex("02  02 4C 44 01 00  03 4D 4F 56 02 00"
                                                "01  00 00 02  00 00 08  01 8E C8 01 48 00 01"));

    // Takes the list unit out again, so that the ladder alone makes the next image. The Program
    // frame must be equal to the byte: the unit's name, its form, the remark and the use of a
    // symbol leave no trace in it.
    files.pop_back();
    globals->Define("X10", "START");
    AddLadder("Other", {"LD START, -, MOV -200 D0Z1"});
    Parts ofLadder = CompiledParts();
    EXPECT_EQ(FrameOf(ofLadder, Part::Program), FrameOf(parts, Part::Program));
}

TEST_F(Image, RebuildsToTheSameProject)
{
    FillProject();
    Parts parts = CompiledParts();
    // The password must not be readable in the frame, though the rebuild brings it back and locks
    // the unit.
    EXPECT_FALSE(FrameOf(parts, Part::UnitInfo).contains("secret"));
    ASSERT_EQ(Rebuild(parts), QStringList());

    // A rebuild leaves records and IL files. They are loaded into `uploaded.files` by hand,
    // because the checks and the second compile below work on that list.
    for (const tagPOURecord& record : uploaded.dataCenter.GetPouData()->GetPOUList()) {
        const auto unit = std::make_shared<CILFileData>();
        ASSERT_TRUE(unit->OpenFile(UnitFilePath(record.name, FileType::IL)));
        uploaded.files.push_back(
            {.Data = unit, .ProgType = record.progType, .Caption = record.name, .POUID = record.number});
    }
    // The rig's own files come first, so the three rebuilt units are the last ones.
    const std::span units = std::span(uploaded.files).last(3);
    EXPECT_EQ(ListOf(units[0]), MainList);
    // Parameter names are gone from the instructions: #Amount returns as its address V0 and #Done
    // as LM0. The table of variables itself does survive, as checked below.
    EXPECT_EQ(ListOf(units[1]), "LD SM0; LD> V0 0; ANB; OUT LM0");
    EXPECT_EQ(std::tuple(units[1].ProgType, units[1].POUID), std::tuple(ProgType::Subroutine, 3));
    EXPECT_EQ(std::tuple(units[2].ProgType, units[2].POUID), std::tuple(ProgType::Interrupt, -1));
    EXPECT_EQ(units[1].Data->GetPassword(), "secret");
    EXPECT_TRUE(units[1].Data->IsDataCrypted());
    EXPECT_EQ(*units[1].Data->GetLVTData(), *files[5].Data->GetLVTData());

    EXPECT_EQ(StoredBytes(*uploaded.globals), StoredBytes(*globals));
    // The remark is lost and the spelling made uniform. The continued line gets its own address,
    // D102, because D100 and D101 take the two values before it.
    EXPECT_EQ(uploaded.dataBlock->GetText(), "D100      1, 16#FF\r\nD102      -2\r\nDD200     1.5, 70000\r\n");
    QByteArray hardwareAgain;
    ASSERT_TRUE(uploaded.hardware->SaveHardwareFile(hardwareAgain));
    EXPECT_EQ(hardwareAgain, FrameOf(parts, Part::Hardware));

    ASSERT_EQ(uploaded.CompileProject(), QStringList());
    tagUserCode again;
    ASSERT_TRUE(CUCodeCrypt::UCodeDecrypt(uploaded.dataCenter.GetUserCodePath(), again));
    // Only the Program frame, the first in the image, is compared with the first compile.
    EXPECT_TRUE(again.image.startsWith(FrameOf(parts, Part::Program)));
}

TEST_F(Image, EveryInstructionSurvivesALadderAndAnUpload)
{
    // Instructions that make no complete rung by themselves or depend on other lines or units;
    // they are left out here.
    const QStringList needOthers = {"CALL", "CALLP", "CJ",  "FOR", "NEXT", "LBL", "RET", "TRANS",
                                    "SRET", "IRET",  "ANB", "ORB", "MPS",  "MRD", "MPP"};
    QStringList rungs;
    for (const tagInstruction& instruction : dataCenter.GetInsQueryer()->GetAllInstructions()) {
        if (needOthers.contains(instruction.Name) || instruction.Kind == ElemKind::STL)
            continue;
        const QString line = SampleLine(instruction, dataCenter);
        EXPECT_NE(line, "") << instruction.Name.toStdString();
        // Completes the sample to a valid rung: all but a load need a contact before them, and all
        // but an output need a coil after them. A load thus gets only the OUT, an output only the
        // LD.
        const Role role = tagStatement{&instruction}.GetRole();
        rungs << (role == Role::Load ? "" : "LD X1; ") + line + (role == Role::Output ? "" : "; OUT Y1");
    }
    // Edge cases of a 32-bit real: the sign of zero, the largest value 3.4028235E+38 and the
    // smallest 1E-45. Each must come back with the very same digits.
    for (const char* constant : {"-0.0", "1.5E-10", "3.4028235E+38", "1E-45", "0.1", "123456.79", "-2147483648"})
        rungs << QString("LD X1; RMOV %1 D0").arg(constant);
    const QString list = rungs.join("; ");
    const tagFileProp ladder = Convert(AddList("Main", list), FileType::LD);
    EXPECT_EQ(ListOf(ladder), list);

    ASSERT_EQ(Rebuild(CompiledParts()), QStringList());
    CILFileData rebuilt;
    ASSERT_TRUE(rebuilt.OpenFile(UnitFilePath("Main", FileType::IL)));
    EXPECT_EQ(OnOneLine(rebuilt.GetText()), list);
}

TEST_F(Image, RebuildsFromThePartsThatThereAre)
{
    FillProject();
    Parts parts = CompiledParts();
    // An empty Program part counts as absent, so the data block is rebuilt alone. A Program that
    // does have content fails below when no UnitInfo is passed with it.
    EXPECT_EQ(Rebuild({{Part::Program, {}}, {Part::DataBlock, FrameOf(parts, Part::DataBlock)}}), QStringList());
    EXPECT_TRUE(uploaded.dataBlock->GetText().startsWith("D100"));
    EXPECT_EQ(Rebuild({{Part::Program, FrameOf(parts, Part::Program)}}), QStringList{PartDamaged});
}

TEST_F(Image, ADamagedPartRebuildsNothing)
{
    FillProject();
    const Parts whole = CompiledParts();
    for (const auto& [type, frame] : whole) {
        Parts parts = whole;
        // Inverts the first byte after the head, so the head stays readable and the body no longer
        // fits the frame.
        FrameOf(parts, type)[CFileStruct::HeadLength] = char(~frame[CFileStruct::HeadLength]);
        EXPECT_EQ(Rebuild(parts), QStringList{PartDamaged});
        // The whole frame has to be back first, as `BodyOf` would throw on the damaged one. The
        // body is then cut to five bytes within a proper frame, which tests the decoder itself.
        FrameOf(parts, type) = frame;
        SetBody(parts, type, BodyOf(parts, type).first(5));
        EXPECT_EQ(Rebuild(parts).size(), 1);
        ExpectNothingRebuilt();
    }
}

TEST_F(Image, UnitNamesMustBePlainFileNamesAndDistinct)
{
    FillProject();
    const Parts whole = CompiledParts();
    // Each name is four characters long like Tick, so the replacement shifts nothing in the body.
    // MAIN is a plain name but clashes with Main, since case is ignored.
    for (const char* name : {"../x", "/tmp", "a\\..", "MAIN"}) {
        Parts parts = whole;
        SetBody(parts, Part::UnitInfo, BodyOf(parts, Part::UnitInfo).replace("Tick", name));
        EXPECT_EQ(Rebuild(parts), QStringList{PartDamaged}) << name;
        ExpectNothingRebuilt();
    }
}

TEST_F(Image, DecodingTakesAnyBytes)
{
    FillProject();
    Parts parts = CompiledParts();
    // Each body cut short, from 0 bytes to one less than whole, must be refused. For a replaced
    // byte the result is ignored, as the change may still be valid; the decoder only has to
    // return.
    const auto forEachChange = [&](Part type, const auto& decode) {
        const QByteArray body = BodyOf(parts, type);
        for (qsizetype at = 0; at < body.size(); ++at) {
            EXPECT_FALSE(decode(body.first(at)));
            for (const char value : {'\0', '\n', '\x0D', '\x7F', '\xFF'})
                decode(QByteArray(body).replace(at, 1, &value, 1));
        }
    };
    // Puts the checksum of the changed program at the start of the info, so that decoding goes
    // past the comparison and reaches the changed bytes. `info` is a copy, so the caller's stays
    // as it was.
    const auto decodeUnits = [](const QByteArray& program, QByteArray info) {
        qToLittleEndian(GetHashCrc32(0xFFFFFFFF, program), info.data());
        return DecodeUnits(program, info).index() == 0;
    };
    forEachChange(Part::Program,
                  [&](const QByteArray& body) { return decodeUnits(body, BodyOf(parts, Part::UnitInfo)); });
    forEachChange(Part::UnitInfo,
                  [&](const QByteArray& body) { return DecodeUnits(BodyOf(parts, Part::Program), body).index() == 0; });
    forEachChange(Part::GlobalVariables, [](const QByteArray& body) { return DecodeGlobals(body).has_value(); });
    forEachChange(Part::DataBlock, [](const QByteArray& body) { return DecodeDataBlock(body).has_value(); });
}

TEST_F(Image, MatchesTheProjectUntilThatChanges)
{
    const tagFileProp ladder = AddLadder("Main", {"LD X0, OUT Y0"});
    const CVerifyFile verify(&dataCenter);
    CompiledParts();
    // Loads the ladder that the compile has stored, which must count as unchanged, before one rung
    // is altered.
    ASSERT_TRUE(ladder.Data->OpenFile(CompiledLadderPath("Main")));
    EXPECT_FALSE(verify.IsProjectChange(files));
    FillLadder(Ladder(ladder), {"LD X1"});
    EXPECT_TRUE(verify.IsProjectChange(files));
}

TEST_F(Image, AFailedCompileLeavesNoUserCode)
{
    // The reference stays valid after this line because `files` shares the data of the unit.
    auto& list = dynamic_cast<CILFileData&>(*AddList("Main", "").Data);
    // This compile succeeds and leaves user code behind. Without it, the last check would hold
    // even if a failed compile removed nothing.
    CompiledParts();
    list.SetText("LD X0\n" + QString("DMOV 100000 D1000\n").repeated(9000));
    hardware->GetProjectSet()->DownloadPw = "far too long";
    // Both faults are expected together, so an oversized part must not keep the hardware from
    // being checked.
    EXPECT_EQ(CompileProject(), (QStringList{PartTooLarge, HardwareNotStored}));
    EXPECT_FALSE(QFile::exists(dataCenter.GetUserCodePath()));
}

} // namespace
