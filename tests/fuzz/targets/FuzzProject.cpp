#include "tests/fuzz/targets/FuzzProject.h"

#include "app/framework/documents/UnitTables.h"
#include "app/shell/project/file/ProjectContent.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/units/POUFileData.h"

#include <QImage>

namespace {

constexpr int PictureSize = 400;

template <typename Table>
std::shared_ptr<Table> TableOf(const std::vector<tagFileProp>& units, FileType type)
{
    return std::dynamic_pointer_cast<Table>(std::ranges::find(units, type, &tagFileProp::FileType)->Data);
}

void DrawLadder(QPainter& painter, const CLDFileData& ladder, const CGVTFileData& globals)
{
    for (const LDElementPtr& element : ladder.GetElements()) {
        element->Draw(painter, LDViewMode::Edit, ladder.GetLVTData(), &globals, 0, 0);
        element->DrawVLine(painter, 0, 0);
    }
}

} // namespace

CFuzzProject::CFuzzProject()
{
    Reset();
}

CFuzzProject::~CFuzzProject()
{
    CSFCElementBase::SetGVTData(nullptr);
}

void CFuzzProject::Reset()
{
    std::vector<tagFileProp> tables;
    for (const FileType type :
         {FileType::GlobalVariables, FileType::DataBlock, FileType::Hardware, FileType::CrossReference})
        tables.push_back({CreateFileData(type, dataCenter), int(tables.size()), type, ProgType::None, "Table"});
    Adopt(std::move(tables));
    hardware->SetConfig(m_newHardware);
}

void CFuzzProject::Adopt(std::vector<tagFileProp> units)
{
    files = std::move(units);
    globals = TableOf<CGVTFileData>(files, FileType::GlobalVariables);
    dataBlock = TableOf<CDBFileData>(files, FileType::DataBlock);
    hardware = TableOf<CHDSetData>(files, FileType::Hardware);
    crossReferences = TableOf<CCRTFileData>(files, FileType::CrossReference);

    dataCenter.SetGVTData(globals.get());
    dataCenter.SetDBData(dataBlock.get());
    dataCenter.SetHDSetData(hardware.get());
    dataCenter.SetCRTData(crossReferences.get());
    dataCenter.SetLVTData(nullptr);
    dataCenter.SetLVTDataForCompile(nullptr);
    dataCenter.GetPouData()->ReleaseAll();
    CSFCElementBase::SetGVTData(globals.get());
    CErrorCenter::ClearAllMessage();
}

void CFuzzProject::AddSamples()
{
    globals->Define("X17", "START", "启动按钮");
    globals->Define("D100", "LEVEL");
    dataBlock->SetText("D100 1,16#FF // first\n-2\nDD200 1.5 70000");

    AddLadder("Ladder", SampleLadder());
    AddList("List", "LD START; CALL Fill LEVEL M9; LDI X1; TON T1 50 // wait");
    const tagFileProp chart = AddChart("Chart", SampleChart());
    FillLadder(*Chart(chart).GetSFCElemMap().Lookup(tagElemPosition{0, 0})->GetLDData(), {"LD X7, OUT Y7"});

    const tagFileProp fill = AddList("Fill", "LD SM0; LD> #Amount 0; ANB; OUT #Done", ProgType::Subroutine);
    CLVTData& locals = *fill.Data->GetLVTData();
    locals.Add(CLVTItem(ParamType::In, "Amount", DataType::Int, "litres"));
    locals.Add(CLVTItem(ParamType::Out, "Done"));
    locals.ReAssignAddress(0, dataCenter.GetHDQueryer());
}

void CFuzzProject::Use(const tagFileProp& unit)
{
    // As after the right password.
    unit.Data->SetDataCrypted(false);
    RegisterProgramUnit(unit, dataCenter);
    RebuildCrossReferences(unit, *this);
    unit.Data->FindInProg(unit.Caption, "X1", false, true);
    Draw(unit);
    if (const CLVTData* locals = unit.Data->GetLVTData())
        locals->GetPrintStrArray();
}

void CFuzzProject::Draw(const tagFileProp& unit)
{
    QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    if (unit.FileType == FileType::LD) {
        DrawLadder(painter, Ladder(unit), *globals);
        Ladder(unit).SetAddressingWay(AddressWay::Symbols, globals.get());
    } else if (unit.FileType == FileType::SFC) {
        Chart(unit).GetSFCElemMap().Draw(painter, {0, 0, PictureSize, PictureSize});
        Chart(unit).SetAddressingWay(AddressWay::Symbols, globals.get());
    }
}

QStringList SampleLadder()
{
    return {"// The motor",
            "LD X0, |LDI X1, OUT Y0",
            "LD Y0",
            "LDP M1, INV, EU, MOV D0Z1 K4M8",
            "LD> D0 16#10, |-, SET M2",
            "., ., ., RST M3"};
}

QStringList SampleChart()
{
    return {"S0", "X0", "=udr =dl", "S20 S30", "X1 ud", "S21 ud", "=udr =ul", "udr dl", "X2 X3", ">S0 !S21"};
}

QStringList SampleLists()
{
    return {
        "LD X0; OR Y0; ANI X1; OUT Y0; LDP M1; INV; MOV D0Z1 K4M8 // a copy",
        "LD X0; MPS; AND X1; OUT Y0; MRD; LD X2; OR X3; ANB; SET Y1; MPP; TON T0 50",
        "LD X0; AND X1; LD> D0 16#10; AND D3.1; ORB; EU; DMOV 70000 D2",
        "LD X0; CJ 1; LD SM0; FOR 3; LD SM0; INC D0; NEXT; LBL 1",
        "LD SM1; SET S0; STL S0; LD X0; SET S20; STL S20; OUT Y0; LD X1; OUT S0; RET",
    };
}

void ExpectSurvivesSaving(CProFileData& data, CProFileData& empty)
{
    const QByteArray saved = StoredBytes(data);
    ASSERT_TRUE(LoadBytes(empty, saved));
    EXPECT_EQ(StoredBytes(empty), saved);
}
