#pragma once

#include "app/editors/text/wizards/PulseProfile.h"
#include "app/editors/text/wizards/WizardPage.h"

#include <functional>

class CPulsePreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// The output and its ramps: the frequencies that it starts at and never exceeds, and how long a ramp takes.
class CDlgPTOPage1 : public CWizardPage
{
    Q_OBJECT

public:
    /// `highest` is the model's highest frequency, the default maximum; `outputs` its number of pulse outputs.
    CDlgPTOPage1(int highest, int outputs);
    void Read(tagPulseProfile& profile) const;
    /// "Y0".
    QString GetOutputText() const;

private:
    QComboBox* AddOutputRow();
    /// A value outside the field's range becomes the nearer end of it, and the user sees that.
    void KeepWithinRange(CNumberRow& row, int lower, int upper);

    QComboBox* m_output;
    CNumberRow& m_maxFrequency;
    CNumberRow& m_startFrequency;
    CNumberRow& m_firstRampTime;
    CNumberRow& m_rampTime;
};

/// The segments of the pulse train, one shown at a time, with a drawing of the whole train.
class CDlgPTOPageTwo : public CWizardPage
{
    Q_OBJECT

public:
    explicit CDlgPTOPageTwo(std::function<void(const tagWizardFault&)> showFault);
    void Initialize(const tagPulseProfile& profile);
    const std::vector<tagPulse>& Segments() const { return m_segments; }
    /// Shows the segment (0-based) in the editor.
    void ShowSegment(int index);

    void OnAddSegment();
    void OnPreviousSegment();
    void OnNextSegment();
    void OnDeleteSegment();
    void OnModifySegment();

private:
    quint32 TypedFrequency() const;
    qint64 TypedPulses() const;
    void ShowEmpty();
    void UpdateControls();

    std::function<void(const tagWizardFault&)> m_showFault;
    tagPulseProfile m_profile;
    std::vector<tagPulse> m_segments;
    /// 1-based; 0 when there is no segment.
    int m_shown = 0;
    CNumberRow& m_frequency;
    CNumberRow& m_pulses;
    QLabel* m_range;
    QLabel* m_segment;
    QLabel* m_total;
    CPulsePreview* m_preview;
    QPushButton* m_add;
    QPushButton* m_previous;
    QPushButton* m_delete;
    QPushButton* m_next;
    QPushButton* m_modify;
};

/// Where the table of the segments lies, and the name of the subroutine.
class CDlgPTOPage3 : public CWizardPage
{
    Q_OBJECT

public:
    CDlgPTOPage3();
    /// Starts over at D3000 and the default name each time.
    void Initialize(int segmentCount);
    void Read(tagPulseTable& table) const;

private:
    void ShowLastRegister();

    int m_segmentCount = 0;
    CNumberRow& m_start;
    QLabel* m_last;
    QLabel* m_size;
    QLineEdit* m_name;
    QCheckBox* m_comments;
};
