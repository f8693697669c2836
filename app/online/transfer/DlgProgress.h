#pragma once

#include "app/framework/link/OnlineDialogs.h"

#include <QDialog>
#include <QTimer>

#include <vector>

class CDataCenter;
class QLabel;
class QProgressBar;

/// Moves the part files to the PLC or from it. The user cannot close it; it ends by itself, and has then shown any
/// failure. A failed download is rejected; an upload is accepted either way, so ask AllSucceeded.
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

    const TransferMode m_mode;
    const bool m_finalStep;
    const CDataCenter& m_dataCenter;
    std::vector<tagStep> m_parts;
    std::size_t m_partsDone = 0;
    bool m_allSucceeded = true;
    /// A part or the final step was cancelled after it had gone out, so the PLC may have taken it.
    bool m_unconfirmed = false;
    bool m_started = false;

    QLabel* m_stepName = nullptr;
    QProgressBar* m_partBar = nullptr;
    QProgressBar* m_overallBar = nullptr;
    /// The length of an uploaded part is not known beforehand, so its bar only shows that time passes.
    QTimer m_creepTimer;
};
