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
    column->addWidget(new QLabel(tr("Keep the PLC switched on and connected.\nPress Ctrl+B to cancel.")));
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
    using enum __EnumCommResult;
    for (const tagStep& part : m_parts) {
        const __EnumCommResult queued =
            m_cancelKey.IsPressed() ? Cancelled : queue(true, 0, PartAttempts, 0, this, &part.request);
        // The link sends no completion for a request that it refuses.
        if (queued != Queued)
            QCoreApplication::postEvent(
                this, new CCommFinishedEvent(part.request.command, queued == Cancelled ? Cancelled : Failed));
    }
}

void CDlgProgress::OnPartDone(__EnumCommResult result)
{
    if (m_partsDone < m_parts.size())
        m_parts[m_partsDone].result = result;
    ++m_partsDone;
    const std::size_t stepCount = m_parts.size() + (m_finalStep ? 1 : 0);
    if (result == __EnumCommResult::Done)
        m_overallBar->setValue(static_cast<int>(Complete / stepCount * m_partsDone));
    else
        m_allSucceeded = false;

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
    if (m_cancelKey.IsPressed())
        m_allSucceeded = false;
    if (m_finalStep && m_allSucceeded)
        SendFinalStep();

    if (m_allSucceeded) {
        m_partBar->setValue(Complete);
        m_overallBar->setValue(Complete);
        QTimer::singleShot(TimeToSeeTheEnd, this, [this] { done(Accepted); });
    } else if (m_mode == TransferMode::Download && WasCancelled()) {
        CMessagePrompts(this).ShowError(DescribeCancelledDownload());
        done(Rejected);
    } else if (m_mode == TransferMode::Download) {
        CMessagePrompts(this).ShowError(tr("The download failed, and the PLC may hold only a part of the program. "
                                           "Check the connection and download again before you run the PLC."));
        done(Rejected);
    } else if (WasCancelled()) {
        CMessagePrompts(this).ShowError(tr("The upload was cancelled. The project stays as it was."));
        done(Accepted);
    } else {
        CMessagePrompts(this).ShowError(tr("The upload failed. Check the connection and try again."));
        done(Accepted);
    }
}

void CDlgProgress::SendFinalStep()
{
    ShowStep(tr("The PLC is storing the program"));
    const __EnumCommResult result = ExecuteSingle(PlcCommand::FinishDownload);
    m_allSucceeded = result == __EnumCommResult::Done;
    m_finalStepUnconfirmed = result == __EnumCommResult::Unconfirmed;
}

bool CDlgProgress::WasCancelled() const
{
    return m_cancelKey.IsPressed() || m_finalStepUnconfirmed || !PartsThat([](__EnumCommResult result) {
                                                                     return result == __EnumCommResult::Cancelled ||
                                                                            result == __EnumCommResult::Unconfirmed;
                                                                 }).isEmpty();
}

QString CDlgProgress::DescribeCancelledDownload() const
{
    if (m_finalStepUnconfirmed)
        return tr("The download was cancelled after the PLC had been told to store it. The PLC may hold the new "
                  "program or its old one. Download again before you run the PLC.");

    const QStringList received = PartsThat([](__EnumCommResult result) { return result == __EnumCommResult::Done; });
    const QStringList unsent = PartsThat([](__EnumCommResult result) { return result == __EnumCommResult::Cancelled; });
    const QStringList broken = PartsThat([](__EnumCommResult result) {
        return result != __EnumCommResult::Done && result != __EnumCommResult::Cancelled;
    });
    if (received.isEmpty() && broken.isEmpty())
        return tr("The download was cancelled before anything was sent. The PLC holds the program it had.");

    QStringList lines;
    if (!received.isEmpty())
        lines << tr("Received by the PLC: %1.").arg(received.join(tr(", ")));
    if (!broken.isEmpty())
        lines << tr("Perhaps received in part: %1.").arg(broken.join(tr(", ")));
    if (!unsent.isEmpty())
        lines << tr("Not sent: %1.").arg(unsent.join(tr(", ")));
    return tr("The download was cancelled, and the PLC was not told to store what it received.") + "\n\n" +
           lines.join(u'\n') + "\n\n" +
           tr("The PLC may hold its old program, the new one or a mix of both. Download again before you run the PLC.");
}

QStringList CDlgProgress::PartsThat(const std::function<bool(__EnumCommResult)>& ended) const
{
    QStringList names;
    for (const tagStep& part : m_parts) {
        if (part.result && ended(*part.result))
            names << part.name;
    }
    return names;
}
