/*
 * Fills a project from an XML description and the unit files that it lists. ImportXmlProject
 * queries the description, sets the module, loads the tables, then the programs, and at the end
 * exchanges old instruction names in the ladder units. Every failure goes through Fail, which
 * keeps the message for Error(), and the first one ends the import. Load is the one way from a
 * listed file name to the data of a unit.
 */
#include "app/shell/project/file/OldProjectReader.h"

#include "app/services/Project.h"
#include "app/shell/project/ProjectCenter.h"
#include "catalogue/Almanac.h"
#include "datamodel/program/ladder/LDFileData.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {

/// The old form numbers its tables in its own way.
constexpr std::array<std::pair<int, int>, 3> TableIdByOldFileType{
    {{3, UnitId::GlobalVariables}, {4, UnitId::DataBlock}, {5, UnitId::Hardware}}};

/// These projects come from file systems that ignore case.
QString FindIgnoringCase(const QDir& folder, const QString& name)
{
    // A name that exists as asked wins. Otherwise the first entry that differs just in case is
    // taken, so "Pous" answers for "POUS". When nothing fits, the path still carries the name
    // asked for, and the message about the unreadable file can show it.
    if (!folder.exists(name)) {
        for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder.filePath(entry);
        }
    }
    return folder.filePath(name);
}

} // namespace

COldProjectReader::COldProjectReader(CProjectCenter& project, const QString& descriptionFile)
    : m_project(project), m_descriptionFile(descriptionFile)
{}

bool COldProjectReader::ImportXmlProject()
{
    const QueryerPtr<CCusProjectQueryer> queryer = g_CreateProjectQueryer(m_descriptionFile);
    if (!queryer)
        return Fail(tr("The file is missing, or is no project description."));
    const auto description = queryer->GetNodeTextByName("//project/ProjectDesc");
    const auto editor = queryer->GetNodeNumberByName("//project/DefaultEditor");
    const auto listed = queryer->GetFileList("//project/file");
    if (!description || !editor || !listed)
        return Fail(tr("The project description is incomplete."));

    m_project.SetModule(m_project.GetMainModuleName(), *description, m_project.GetModuleConfigFile(),
                        static_cast<DefaultEditor>(*editor));
    // The flag is static, so all ladder elements share it. It has to be set before the first unit
    // is loaded, and the rollback restores its earlier value on every way out, failures included.
    const QScopedValueRollback oldForms(CLDElement::m_nCusGraphFlg, 1);
    return ImportTables(*listed) && ImportPrograms(*listed) && ReplaceOldKeywords();
}

bool COldProjectReader::ImportTables(const std::vector<tagFileProp>& listed)
{
    // The file type in the list is still a number of the old form, so it is compared as a plain
    // number: 3 loads the global variables, whatever FileType calls 3. The project must already
    // have these tables, because the result of FindFileProp is dereferenced unchecked.
    for (const tagFileProp& file : listed) {
        for (const auto& [oldFileType, id] : TableIdByOldFileType) {
            if (static_cast<int>(file.FileType) == oldFileType && !Load(*m_project.FindFileProp(id), file.FileName))
                return false;
        }
    }
    return true;
}

bool COldProjectReader::ImportPrograms(const std::vector<tagFileProp>& listed)
{
    // Three passes add the main program first, then the subroutines, then the interrupts, in
    // whatever order the description lists them. The break below ends just the pass for the main
    // program.
    for (const ProgType progType : {ProgType::Main, ProgType::Subroutine, ProgType::Interrupt}) {
        for (const tagFileProp& file : listed) {
            if (file.ProgType != progType)
                continue;
            if (!ImportProgram(file))
                return false;
            if (progType == ProgType::Main)
                break; // The old form runs one main program.
        }
    }
    return true;
}

bool COldProjectReader::ImportProgram(const tagFileProp& listed)
{
    if (!IsProgramFile(listed.FileType))
        return Fail(tr("The program \"%1\" is written in an unknown language.").arg(listed.Caption));
    const std::optional<int> id = m_project.AddNewFile(listed.FileType, listed.ProgType);
    if (!id)
        return Fail(tr("There is no room for the program \"%1\".").arg(listed.Caption));

    // This is a copy, so the caption and the POUID reach the project through UpdateFileProp. The
    // data is held by a shared pointer, which the copy shares.
    tagFileProp unit = *m_project.FindFileProp(*id);
    unit.Caption = PlainCaption(listed.Caption);
    if (unit.ProgType == ProgType::Interrupt) {
        unit.POUID = listed.POUID;
        unit.Caption = InterruptCaption(unit.Caption, unit.POUID);
    }
    m_project.UpdateFileProp(unit);
    return Load(unit, listed.FileName);
}

bool COldProjectReader::ReplaceOldKeywords()
{
    const QueryerPtr<CCusReplaceQueryer> replacements = g_CreateCusReplaceQueryer();
    if (!replacements)
        return Fail(tr("The table of old instruction names is missing. Install the program again."));
    for (const tagFileProp& unit : m_project.GetFileList()) {
        // The cast gives null for units in other languages and for tables, which are passed over.
        if (auto* ladder = dynamic_cast<CLDFileData*>(unit.Data.get()))
            ladder->ReplaceCusKeyWord(*replacements);
    }
    return true;
}

bool COldProjectReader::Load(const tagFileProp& unit, const QString& listedFile)
{
    const QString path = MakeUnitFilePath(unit, listedFile);
    QString reason;
    // The message is put together after OpenFile has returned false, so the reason is filled in by
    // then.
    return unit.Data->OpenFile(path, &reason) || Fail(tr("%1 cannot be read: %2").arg(path, reason));
}

QString COldProjectReader::MakeUnitFilePath(const tagFileProp& unit, const QString& listedFile) const
{
    // The global variables lie with the programs although they have no program type. Other units
    // without one, such as the data block, are looked for in DATA.
    const bool withPrograms = unit.ProgType != ProgType::None || unit.FileType == FileType::GlobalVariables;
    const QString folder = FindIgnoringCase(QFileInfo(m_descriptionFile).dir(), withPrograms ? "POUS" : "DATA");
    return FindIgnoringCase(folder, PlainCaption(LastPathComponent(listedFile)));
}

bool COldProjectReader::Fail(const QString& reason)
{
    m_error = reason;
    return false;
}
