/*
 * Builds a complete PLC project from the sections of a sample's text, without a user. The
 * constructor creates an empty project in a temporary folder, lets one reader method per section
 * fill it, converts the programs that are to be ladders or charts, and compiles the whole.
 * Programs enter as instruction lists first, and m_programs remembers the language each is to get.
 * Any error message or failed requirement becomes an exception, so a constructed object is a
 * compiled project that SaveTo can write out.
 */
#include "samples/generator/SampleProject.h"

#include "app/services/Prompts.h"
#include "app/shell/project/ProjectLoader.h"
#include "app/shell/project/dialogs/ProjectDialogs.h"
#include "compiler/BuildFiles.h"
#include "compiler/Compiler.h"
#include "compiler/Converter.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/monitor/ElemMonitData.h"
#include "datamodel/core/units/DBFileData.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"

#include <QEventLoop>

namespace {

// The simulated PLC is this model too.
constexpr char Series[] = "RI2D";
constexpr quint16 Model = 0x8C44;

/// Nobody is there to close a message box.
class CFailingPrompts : public CMessagePrompts
{
public:
    // Turns the message into an exception that carries its text, so that the run stops there.
    void ShowError(const QString& text) override { Require(false, text); }
};

/// Waits for the compile or conversion, which must have nothing to object.
void RunToEnd(CCompileBase* run)
{
    // Messages of an earlier run would otherwise be charged to this one.
    CErrorCenter::ClearAllMessage();
    QEventLoop loop;
    QObject::connect(run, &QObject::destroyed, &loop, &QEventLoop::quit);
    run->ExecuteCompile();
    loop.exec();
    for (const MessagePage page : {MessagePage::Compile, MessagePage::Conversion}) {
        // A message without a code passes; the first one with a code throws.
        for (const tagErrMsg& message : CErrorCenter::GetMessages(page))
            Require(message.Code.isEmpty(), message.Code + ' ' + message.Text);
    }
}

// Gives each step the comment that the global variables hold for its address. Steps without such a
// comment keep what they have.
void CommentSteps(CSFCFileData& chart, const CGVTFileData& globals)
{
    for (const auto& [key, element] : chart.GetSFCElemMap()) {
        QString comment;
        if (element->IsStep() && globals.FindCommentByAddress(element->GetSoftAddr(true, &globals), comment))
            element->SetComment(comment);
    }
}

} // namespace

CSampleProject::CSampleProject(const std::vector<tagSampleSection>& source)
{
    // Each value() throws when the series or the model is unknown. The path lies in the temporary
    // folder, which disappears with this object; a lasting copy comes from SaveTo.
    const tagProjectProperties properties{
        .library = g_FindModuleLib(Series).value(),
        .mainModule = g_CreateModuleQueryer(Series).Hardware->GetMainModuleProByNO(Model).value(),
        .path = m_folder.filePath("Sample.qlpj")};
    CProjectDialogs questions;
    CFailingPrompts prompts;
    m_project = CProjectLoader(m_module, questions, prompts).Create(properties, false);

    // Sections are read in the source's order, which matters for locals: they go to the program
    // read last.
    for (const tagSampleSection& section : source)
        Add(section);
    // Conversion waits until all sections are read, so a program may use variables that the source
    // defines further down.
    m_project->RegisterProgramUnits();
    for (const auto& [id, language] : m_programs) {
        // As a new profile shows it: an editor that has to change the form counts that as an edit.
        const tagFileProp unit = m_project->GetFileProp(id).value();
        dynamic_cast<CILFileData&>(*unit.Data)
            .SetAddressWay(AddressWay::Addresses, &Table<CGVTFileData>(FileType::GlobalVariables), true);
        // Programs that are to stay instruction lists are finished here; Convert handles only LD
        // and SFC.
        if (language != FileType::IL)
            Convert(unit, language);
    }
    Compile();
}

void CSampleProject::SaveTo(const QString& path)
{
    QString error;
    const bool saved = m_project->SaveTo(path, &error);
    Require(saved, error);
}

// Returns the data of the first unit of that type. The project must have one, as the search result
// is used unchecked; a Data that does not fit the type throws std::bad_cast.
template <typename Data>
Data& CSampleProject::Table(FileType type)
{
    return dynamic_cast<Data&>(*std::ranges::find(m_project->GetFileList(), type, &tagFileProp::FileType)->Data);
}

void CSampleProject::Add(const tagSampleSection& section)
{
    // Main programs and subroutines share a reader, which looks at the heading again to tell them
    // apart.
    static const QHash<QString, void (CSampleProject::*)(const tagSampleSection&)> readers = {
        {"description", &CSampleProject::SetDescription},
        {"variables", &CSampleProject::AddVariables},
        {"monitor", &CSampleProject::AddMonitorRows},
        {"data", &CSampleProject::SetDataBlock},
        {"main", &CSampleProject::AddProgram},
        {"subroutine", &CSampleProject::AddProgram},
        {"locals", &CSampleProject::AddLocals}};
    // A word that is not in the table gives a null member pointer.
    const auto reader = readers.value(section.heading.first());
    Require(reader != nullptr, "Unknown heading: " + section.heading.first());
    (this->*reader)(section);
}

void CSampleProject::SetDescription(const tagSampleSection& section)
{
    // SetModule takes all four values together, so the current configuration file and editor are
    // passed back unchanged.
    m_project->SetModule(Series, section.Text(), m_project->GetModuleConfigFile(), m_project->GetDefaultEditor());
}

void CSampleProject::AddVariables(const tagSampleSection& section)
{
    // Each row has exactly three entries: two words and the rest of the line, which may be empty.
    for (const QStringList& row : section.Rows(2))
        Table<CGVTFileData>(FileType::GlobalVariables).Define(row[0], row[1], row[2]);
}

void CSampleProject::AddMonitorRows(const tagSampleSection& section)
{
    for (const QStringList& row : section.Rows(2))
        Table<CElemMonitData>(FileType::ElementMonitor).GetElemMonitArray().AddElem(row[0], DataTypeFromName(row[1]));
}

void CSampleProject::SetDataBlock(const tagSampleSection& section)
{
    // Text() is trimmed, so the block ends in exactly one line break.
    Table<CDBFileData>(FileType::DataBlock).SetText(section.Text() + '\n');
}

void CSampleProject::AddProgram(const tagSampleSection& section)
{
    static const QHash<QString, std::pair<FileType, DefaultEditor>> languages = {
        {"IL", {FileType::IL, DefaultEditor::IL}},
        {"LD", {FileType::LD, DefaultEditor::LD}},
        {"SFC", {FileType::SFC, DefaultEditor::SFC}}};
    // value(2) gives an empty string for a heading that is too short, so the same check covers a
    // missing and an unknown language. It also makes heading[1] and heading[2] safe to index
    // below.
    Require(languages.contains(section.heading.value(2)), "A program's heading needs a name and a language.");
    const auto [language, editor] = languages[section.heading[2]];
    const ProgType type = section.heading[0] == "main" ? ProgType::Main : ProgType::Subroutine;
    // The main program's language becomes the project's default editor. The description is passed
    // back, so its section may stand before or after this one.
    if (type == ProgType::Main)
        m_project->SetModule(Series, m_project->GetDescription(), m_project->GetModuleConfigFile(), editor);

    // The unit is always created as IL, whatever the heading says; Convert changes its type later.
    tagFileProp unit = m_project->GetFileProp(m_project->AddNewFile(FileType::IL, type).value()).value();
    unit.Caption = section.heading[1];
    auto& list = dynamic_cast<CILFileData&>(*unit.Data);
    QStringList lines = section.Text().split('\n');
    std::ranges::for_each(lines, g_fFormatILLine);
    list.SetText(lines.join('\n') + '\n');
    list.GetLVTData()->SetProgType(type);
    // The caption was set on a local copy and reaches the project only through this call.
    m_project->UpdateFileProp(unit);
    m_programs.emplace_back(unit.id, language);
}

// Fills the local variables of the program added last. A second section for the same program
// replaces the first, since the table is emptied before the rows are added.
void CSampleProject::AddLocals(const tagSampleSection& section)
{
    Require(!m_programs.empty(), "Local variables need a program above them.");
    const tagFileProp unit = m_project->GetFileProp(m_programs.back().first).value();
    CLVTData& locals = *unit.Data->GetLVTData();
    locals.RemoveAll();
    for (const QStringList& row : section.Rows(3)) {
        CLVTItem item(ParamType::Temp, row[2], DataTypeFromName(row[1]), row[3]);
        // The item starts as Temp and takes its real kind from the row's first word.
        item.SetParamTypeStr(row[0]);
        locals.Add(item);
    }
    locals.SetProgType(unit.ProgType);
    // Comes last, when all items are in the table and the program type is set.
    locals.ReAssignAddress(0, m_module.GetHDSetQueryer());
}

// Replaces an instruction list by its ladder or chart. The converter's result is picked up from
// the unit's file for the new language, so the converter must have finished before the file is
// opened. The unit is a copy, and the project keeps the old form until UpdateFileProp.
void CSampleProject::Convert(tagFileProp unit, FileType language)
{
    // Everything but LD counts as SFC; the constructor does not call this for IL.
    const ConversionKind kind = language == FileType::LD ? ConversionKind::ILToLD : ConversionKind::ILToSFC;
    auto* converter = new CConverter(nullptr, m_module.GetDataCenter(), kind, false);
    converter->SetFileProperty(unit);
    RunToEnd(converter);

    unit.FileType = language;
    unit.Data = CreateFileData(language, m_module.GetDataCenter());
    Require(unit.Data->OpenFile(UnitFilePath(unit.Caption, language)),
            "The conversion of " + unit.Caption + " cannot be read.");
    if (auto* chart = dynamic_cast<CSFCFileData*>(unit.Data.get()))
        CommentSteps(*chart, Table<CGVTFileData>(FileType::GlobalVariables));
    m_project->UpdateFileProp(unit);
}

void CSampleProject::Compile()
{
    const std::span<const tagFileProp> units = m_project->GetFileList();
    RunToEnd(new CCompiler({units.begin(), units.end()}, nullptr, EnumCompilerType::Project, m_module.GetDataCenter()));
    // Follows the compile, whose results the ladders take up.
    m_project->ReloadCompiledLadders();
}
