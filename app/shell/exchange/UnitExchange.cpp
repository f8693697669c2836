#include "app/shell/exchange/UnitExchange.h"
#include "app/framework/documents/UnitNames.h"

#include "app/framework/documents/MDIDocument.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/units/DlgProgProperty.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/files/ProFileData.h"
#include "platform/Files.h"

#include <QDir>

namespace {

constexpr QStringView Extension = u".VUR";

template <typename Predicate>
std::optional<tagFileProp> FindProgram(const IProject& project, Predicate matches)
{
    for (const tagFileProp& unit : project.GetProjectFileList()) {
        if (unit.ProgType != ProgType::None && matches(unit))
            return unit;
    }
    return std::nullopt;
}

bool IsProgram(const tagInFileHead& file)
{
    return IsProgramFile(file.fileType) && file.progType >= ProgType::Main && file.progType <= ProgType::Interrupt;
}

} // namespace

CUnitExchange::CUnitExchange(const tagServices& services, CProjectSession& session, CUnitService& units,
                             QWidget* parent)
    : m_services(services), m_session(session), m_units(units), m_parent(parent)
{}

tagFolderScan CUnitExchange::Scan(const QString& folder)
{
    tagFolderScan scan;
    // Pipes and devices are looked at too, so that the user learns why they are not listed.
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({u'*' + Extension.toString()}, QDir::Files | QDir::System, QDir::Name)) {
        QString reason;
        if (const std::optional<tagLibraryHead> head = tagLibraryHead::ReadFrom(file.filePath(), &reason)) {
            scan.files.push_back({file.fileName().chopped(Extension.size()), head->progType, head->fileType,
                                  head->comment, head->pouId, file.filePath()});
        } else {
            scan.refusals << (reason.contains(file.filePath()) ? reason : tr("%1: %2").arg(file.filePath(), reason));
        }
    }
    return scan;
}

CUnitExchange::Outcome CUnitExchange::Import(const tagInFileHead& file, const QString& caption,
                                             const QString& description)
{
    if (!IsProgram(file)) {
        Refuse(tr("%1 holds no main program, subroutine or interrupt routine.").arg(file.path));
        return Outcome::Refused;
    }
    tagFileProp unit{.Data = CreateFileData(file.fileType, m_services.module.GetDataCenter()),
                     .FileType = file.fileType,
                     .ProgType = file.progType,
                     .Caption = caption,
                     .FileDesc = description,
                     .POUID = std::max(file.pouId, -1)};
    std::optional<tagFileProp> replaced;
    if (!CheckName(caption, unit.ProgType) || !AgreeToReplace(unit, replaced) || !SettleInterrupt(unit, replaced))
        return Outcome::Refused;
    // A new unit must fit the model as one added in the tree must; the limit has been shown.
    if (!replaced && !m_units.CheckRoomFor(unit.ProgType, unit.FileType))
        return Outcome::Refused;
    if (!ReadUnit(*unit.Data, file.path))
        return Outcome::FileFailed;

    const std::optional<int> id = AddToProject(unit, replaced);
    if (!id) {
        Refuse(tr("%1 cannot be imported: the project has no room for another program of its kind.").arg(caption));
        return Outcome::Refused;
    }
    if (CMDIDocument* document = m_services.windows.OpenFileById(*id))
        document->SetModifiedFlag(true);
    return Outcome::Done;
}

bool CUnitExchange::CheckName(const QString& name, ProgType kind) const
{
    if (name.isEmpty())
        return Refuse(tr("A ticked row has no name. Enter one."));
    const QString fault = IsPlainFileName(name) ? UnitNameFault(name, kind) : InvalidUnitNameMessage();
    return fault.isEmpty() || Refuse(tr("%1 cannot be used as a name.\n%2").arg(name, fault));
}

bool CUnitExchange::AgreeToReplace(const tagFileProp& unit, std::optional<tagFileProp>& replaced) const
{
    // Calls ignore case, so names that differ only in it are the same name.
    replaced = FindProgram(m_session, [&](const tagFileProp& other) {
        return other.Caption.compare(unit.Caption, Qt::CaseInsensitive) == 0;
    });
    if (!replaced)
        return true;
    if (replaced->ProgType != unit.ProgType) {
        return Refuse(
            tr("The project has a program of another kind named %1. Import under another name.").arg(unit.Caption));
    }
    return CMessagePrompts(m_parent).AskOkCancel(
        tr("The project already has a program named %1. Replace it?").arg(unit.Caption));
}

/// No two routines may answer the same interrupt.
bool CUnitExchange::SettleInterrupt(tagFileProp& unit, std::optional<tagFileProp>& replaced) const
{
    const int source = unit.POUID;
    const std::optional<tagFileProp> holder = FindProgram(m_session, [source](const tagFileProp& other) {
        return other.ProgType == ProgType::Interrupt && other.POUID == source;
    });
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    if (unit.ProgType != ProgType::Interrupt || !holder || !hardware || !hardware->GetIntrList().contains(source))
        return true;

    const bool replacesHolder = replaced && replaced->id == holder->id;
    QString question =
        tr("Interrupt %1 already has a routine. Choose another interrupt for the imported one?").arg(source);
    if (replacesHolder)
        question += u'\n' + tr("To replace the routine and keep its interrupt, answer Yes and cancel the next window.");
    if (CMessagePrompts(m_parent).AskYesNoCancel(question) != Answer::Yes)
        return false;

    CDlgProgProperty dialog(m_services, unit, m_services.state.IsIdle(), {}, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return replacesHolder;
    const tagUnitProperties properties = dialog.GetProperties();
    unit.POUID = properties.interruptNumber;
    unit.Caption = InterruptCaption(properties.name, properties.interruptNumber);
    unit.Author = properties.author;
    unit.FileDesc = properties.description;
    unit.Data->SetPassword(properties.password);
    // The dialog has made sure that no program has the new name.
    replaced.reset();
    return unit.POUID != source;
}

/// The file's own password comes before one that the data has been given.
bool CUnitExchange::ReadUnit(CProFileData& data, const QString& path) const
{
    const QString password = data.GetPassword();
    QString error;
    data.SetLibProperty(true);
    const bool isRead = data.OpenFile(path, &error);
    data.SetLibProperty(false);
    if (!isRead)
        return Refuse(tr("%1 cannot be read.\n%2").arg(path, error));
    if (!data.IsProtected()) {
        data.SetPassword(password);
        data.SetDataCrypted(data.IsProtected());
    }
    return true;
}

std::optional<int> CUnitExchange::AddToProject(tagFileProp unit, const std::optional<tagFileProp>& replaced)
{
    if (replaced) {
        unit.id = replaced->id;
        unit.POUID = replaced->POUID;
        m_units.ReplaceUnit(unit);
        return unit.id;
    }
    const CProjectCenter& project = *m_session.GetProjectCenter();
    if (IsOrderedByUser(unit))
        unit.POUID = unit.ProgType == ProgType::Main ? project.GetFreeMainNo() : project.GetFreeSubroutineNo();
    return m_units.InsertUnit(unit);
}

CUnitExchange::Outcome CUnitExchange::Export(const tagFileProp& unit, const QString& folder, const QString& name,
                                             const QString& comment)
{
    if (!CheckName(name))
        return Outcome::Refused;
    const QString path = QDir(folder).filePath(name + Extension.toString());
    if (QFileInfo::exists(path) &&
        !CMessagePrompts(m_parent).AskOkCancel(tr("%1 already exists. Replace it?").arg(path)))
        return Outcome::Refused;

    m_session.SyncTextDocuments();
    CProFileData& data = *unit.Data;
    data.SetFileHeadExportCmt(comment);
    data.SetFileHeadFileType(unit.FileType);
    data.SetFileHeadPrgType(unit.ProgType);
    data.SetFileHeadPoupID(unit.POUID);
    QString error;
    data.SetLibProperty(true);
    const bool isWritten = data.SaveFile(path, &error);
    data.SetLibProperty(false);
    if (!isWritten)
        Refuse(tr("%1 cannot be written.\n%2").arg(path, error));
    return isWritten ? Outcome::Done : Outcome::FileFailed;
}

bool CUnitExchange::Refuse(const QString& message) const
{
    CMessagePrompts(m_parent).Warn(message);
    return false;
}
