#pragma once

#include "app/framework/link/OnlineDialogs.h"
#include "platform/InputHold.h"

#include <QDialog>
#include <QTimer>

#include <vector>

class CDataCenter;
class QLabel;
class QProgressBar;

/// Moves the part files to the PLC or from it. The user cannot close it; it ends by itself, and has then shown any
/// failure. A failed download is rejected; an upload is accepted either way, so ask AllSucceeded.
/// Ctrl+B cancels the whole transfer: no part goes out after the press, nor the final step, and the message names the
/// parts that the PLC may hold.
class CDlgProgress : public QDialog
{
    Q_OBJECT

public:
    /// A download leaves out the parts that have no file, and ends with the command that makes the PLC take them over,
    /// unless `noFinalStep` is set or a part has failed.
    CDlgProgress(TransferMode mode, tagPartChoice parts, bool noFinalStep, const CDataCenter& dataCenter,
                 QWidget* parent = nullptr);

    bool AllSucceeded() const { return m_allSucceeded; }

    void accept() override {}
    void reject() override {}

private:
    struct tagStep
    {
        QString name;
        __PLC_DownloadProgram_In_struct request;
        std::optional<__EnumCommResult> result;
    };

    void showEvent(QShowEvent* event) override;
    void customEvent(QEvent* event) override;

    void PlanSteps(tagPartChoice parts);
    void CreateControls();
    void Start();
    void OnPartDone(__EnumCommResult result);
    void ShowStep(const QString& name);
    void Creep();
    void Finish();
    void SendFinalStep();
    bool WasCancelled() const;
    QString DescribeCancelledDownload() const;
    QStringList PartsThat(const std::function<bool(__EnumCommResult)>& ended) const;

    const TransferMode m_mode;
    const bool m_finalStep;
    const CDataCenter& m_dataCenter;
    std::vector<tagStep> m_parts;
    std::size_t m_partsDone = 0;
    bool m_allSucceeded = true;
    /// The final step was cancelled after it had gone out, so the PLC may have stored the new program.
    bool m_finalStepUnconfirmed = false;
    bool m_started = false;
    /// Also hears a press between the last part and the final step, which no queued command would.
    CCancelKey m_cancelKey{Qt::CTRL | Qt::Key_B};

    QLabel* m_stepName = nullptr;
    QProgressBar* m_partBar = nullptr;
    QProgressBar* m_overallBar = nullptr;
    /// The length of an uploaded part is not known beforehand, so its bar only shows that time passes.
    QTimer m_creepTimer;
};
