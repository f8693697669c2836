#include "app/online/transfer/DlgProgress.h"

#include "app/framework/link/PlcCalls.h"
#include "app/online/transfer/DownloadParts.h"
#include "app/services/Prompts.h"
#include "comm/link/CommEvents.h"
#include "comm/link/CommInterface.h"
#include "compiler/BuildFiles.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr quint32 PartAttempts = 10;
constexpr int Complete = 100;
constexpr std::chrono::seconds CreepInterval{1};
constexpr std::chrono::milliseconds TimeToSeeTheEnd{200};

struct tagPart
{
    bool tagPartChoice::*choice;
    EnumHardFileType type;
    PlcCommand download;
    PlcCommand upload;
    const char* name;
};

/// In the order of the transfer.
constexpr tagPart Parts[] = {
    {&tagPartChoice::program, EnumHardFileType::Program, PlcCommand::DownloadUserCode, PlcCommand::UploadUserCode,
     QT_TRANSLATE_NOOP("CDlgProgress", "Program")},
    {&tagPartChoice::program, EnumHardFileType::UnitInfo, PlcCommand::DownloadUnitInfo, PlcCommand::UploadUnitInfo,
     QT_TRANSLATE_NOOP("CDlgProgress", "POUINFO")},
    {&tagPartChoice::globalVariables, EnumHardFileType::GlobalVariables, PlcCommand::DownloadGlobalVariables,
     PlcCommand::UploadGlobalVariables, QT_TRANSLATE_NOOP("CDlgProgress", "Global variables")},
    {&tagPartChoice::hardware, EnumHardFileType::Hardware, PlcCommand::DownloadSystemBlock,
     PlcCommand::UploadSystemBlock, QT_TRANSLATE_NOOP("CDlgProgress", "System block")},
    {&tagPartChoice::dataBlock, EnumHardFileType::DataBlock, PlcCommand::DownloadDataBlock, PlcCommand::UploadDataBlock,
     QT_TRANSLATE_NOOP("CDlgProgress", "Data block")},
};

QProgressBar* CreateBar(const char* objectName)
{
    constexpr int Width = 380;
    auto* bar = new QProgressBar;
    bar->setObjectName(objectName);
    bar->setMinimumWidth(Width);
    bar->setValue(0);
    return bar;
}

} // namespace

CDlgProgress::CDlgProgress(TransferMode mode, tagPartChoice parts, bool noFinalStep, const CDataCenter& dataCenter,
                           QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_mode(mode),
      m_finalStep(mode == TransferMode::Download && !noFinalStep), m_dataCenter(dataCenter)
{
    PlanSteps(mode == TransferMode::Download ? ExistingParts(dataCenter, parts) : parts);
    CreateControls();
    m_creepTimer.setInterval(CreepInterval);
    connect(&m_creepTimer, &QTimer::timeout, this, &CDlgProgress::Creep);
}

void CDlgProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!std::exchange(m_started, true))
        QTimer::singleShot(0, this, &CDlgProgress::Start);
}

void CDlgProgress::customEvent(QEvent* event)
{
    if (const auto* finished = CCommFinishedEvent::From(event)) {
        OnPartDone(finished->Result());
    } else if (const auto* progress = CCommProgressEvent::From(event)) {
        if (progress->TotalFrames() > 0 && progress->SentFrames() <= progress->TotalFrames())
            m_partBar->setValue(progress->SentFrames() * Complete / progress->TotalFrames());
    }
}

void CDlgProgress::PlanSteps(tagPartChoice parts)
{
    for (const tagPart& part : Parts) {
        if (!(parts.*part.choice))
            continue;
        if (m_mode == TransferMode::Download)
            m_parts.push_back({tr(part.name), {part.download, DownloadPartPath(m_dataCenter, part.type)}});
        else
            m_parts.push_back(
                {tr(part.name), {part.upload, UploadedPartPath(m_dataCenter.GetProjectPath(), part.type)}});
    }
}

void CDlgProgress::CreateControls()
{
    const bool download = m_mode == TransferMode::Download;
    setWindowTitle(download ? tr("Download to PLC") : tr("Upload from PLC"));
    m_stepName = new QLabel(m_parts.empty() ? QString() : m_parts.front().name);
    m_stepName->setObjectName("stepName");
    m_partBar = CreateBar("partProgress");
    m_overallBar = CreateBar("overallProgress");

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(m_stepName);
    column->addWidget(m_partBar);
    column->addWidget(new QLabel(download ? tr("Whole download") : tr("Whole upload")));
    column->addWidget(m_overallBar);
    column->addWidget(new QLabel(
        tr("Keep the PLC switched on and connected.\nIf it has stopped answering, hold Ctrl+B to give up.")));
}

void CDlgProgress::Start()
{
    if (m_parts.empty()) {
        m_allSucceeded = false;
        Finish();
        return;
    }
    if (m_mode == TransferMode::Upload) {
        DeleteBuildFiles(m_dataCenter.GetUserCodePath());
        m_creepTimer.start();
    }
    const auto queue =
        m_mode == TransferMode::Download ? CCommInterface::PLC_DownloadProgram : CCommInterface::PLC_UploadProgram;
    for (const tagStep& part : m_parts) {
        // The link sends no completion for a request that it refuses.
        if (queue(true, 0, PartAttempts, 0, this, &part.request) != __EnumCommResult::Queued)
            QCoreApplication::postEvent(this, new CCommFinishedEvent(part.request.command, __EnumCommResult::Failed));
    }
}

void CDlgProgress::OnPartDone(__EnumCommResult result)
{
    ++m_partsDone;
    const std::size_t stepCount = m_parts.size() + (m_finalStep ? 1 : 0);
    if (result == __EnumCommResult::Done)
        m_overallBar->setValue(static_cast<int>(Complete / stepCount * m_partsDone));
    else
        m_allSucceeded = false;
    m_unconfirmed = m_unconfirmed || result == __EnumCommResult::Unconfirmed;

    if (m_partsDone < m_parts.size())
        ShowStep(m_parts[m_partsDone].name);
    else // Finishing waits for the PLC or the user, which a completion's handler must not.
        QTimer::singleShot(0, this, &CDlgProgress::Finish);
}

void CDlgProgress::ShowStep(const QString& name)
{
    m_stepName->setText(name);
    m_partBar->setValue(0);
}

void CDlgProgress::Creep()
{
    m_partBar->setValue(std::min(m_partBar->value() + 1, Complete - 1));
}

void CDlgProgress::Finish()
{
    m_creepTimer.stop();
    if (m_finalStep && m_allSucceeded) {
        ShowStep(tr("The PLC is storing the program"));
        const __EnumCommResult result = ExecuteSingle(PlcCommand::FinishDownload);
        m_allSucceeded = result == __EnumCommResult::Done;
        m_unconfirmed = result == __EnumCommResult::Unconfirmed;
    }

    if (m_allSucceeded) {
        m_partBar->setValue(Complete);
        m_overallBar->setValue(Complete);
        QTimer::singleShot(TimeToSeeTheEnd, this, [this] { done(Accepted); });
    } else if (m_mode == TransferMode::Download && m_unconfirmed) {
        CMessagePrompts(this).ShowError(tr("The download was cancelled before the PLC had confirmed it. The PLC may "
                                           "hold the new program, a part of it or its old one. Download again before "
                                           "you run the PLC."));
        done(Rejected);
    } else if (m_mode == TransferMode::Download) {
        CMessagePrompts(this).ShowError(tr("The download failed, and the PLC may hold only a part of the program. "
                                           "Check the connection and download again before you run the PLC."));
        done(Rejected);
    } else {
        CMessagePrompts(this).ShowError(tr("The upload failed. Check the connection and try again."));
        done(Accepted);
    }
}
