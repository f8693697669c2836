#pragma once

#include "catalogue/records/ProjectSet.h"

#include <QDialog>

#include <optional>

class CNumberField;
class CVSFlexGrid;
class IPlcLink;
class IPrompts;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

/// The D registers of a PLC, as the pulse output dialog reads and writes them. Each call waits for the PLC.
class IRegisterLink
{
public:
    virtual ~IRegisterLink() = default;

    /// Opens the link if it is closed. A failure has been shown to the user.
    virtual bool Connect() = 0;
    /// Consecutive words from D`first`; nothing when the PLC did not answer.
    virtual std::optional<std::vector<quint16>> Read(int first, int count) = 0;
    /// Words to D registers, in one request.
    virtual bool Write(const std::vector<std::pair<int, quint16>>& words) = 0;
};

/// Through the open project's link.
class CPlcRegisterLink : public IRegisterLink
{
public:
    explicit CPlcRegisterLink(IPlcLink& link) : m_link(link) {}

    bool Connect() override;
    std::optional<std::vector<quint16>> Read(int first, int count) override;
    bool Write(const std::vector<std::pair<int, quint16>>& words) override;

private:
    IPlcLink& m_link;
};

/// One pulse output of the main module: its six parameters, its start input, the first register of its block and
/// its profile of steps. Works on copies, and writes the entry only on OK.
///
/// The profile's grid and the reading and writing of the profile in the PLC stay hidden: the dialog always shows its
/// short form.
class CQL2VHSOConfigDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int StepCount = tagPulseOutput::StepCount;
    static constexpr int WordsPerStep = 5;

    CQL2VHSOConfigDlg(int index, tagPulseOutput& entry, int dLimit, IRegisterLink& link, IPrompts& prompts,
                      QWidget* parent = nullptr);
    ~CQL2VHSOConfigDlg() override;

    /// Neither closes while the PLC is being read or written: the calls wait with the events running.
    void accept() override;
    void reject() override;

    // The profile, which the dialog does not show.
    const std::array<tagPulseStep, StepCount>& Steps() const { return m_steps; }
    CVSFlexGrid& StepGrid() const { return *m_grid; }
    /// Fills the profile from the entry's block of the PLC.
    void ReadFromPlc();
    /// Sends the profile to the entry's block of the PLC.
    void WriteToPlc();

    /// The SM relay that starts output `index`.
    static int StartRelay(int index);

private:
    void AddMotionGroup(QVBoxLayout& layout);
    /// The first register of the entry's block in the PLC, and whether the profile goes there.
    void AddBlockGroup(QVBoxLayout& layout);
    /// The profile itself, which this dialog keeps in its short form.
    void AddProfile(QVBoxLayout& layout);
    /// The profile and its block are not edited here.
    void ShowShortForm();
    void AddButtons(QVBoxLayout& layout);
    void RestoreDefaults();
    /// Only entry 0 has a register of its own choice; every other entry passes.
    /// OK checks the first register of entry 0 only; a read or write of the profile checks that of every entry, so
    /// that no entry's steps land in D0.
    /// Why OK or a transfer refuses the first register, if it does.
    std::optional<QString> RegisterFault(const QString& typed) const;
    bool ValidateRegister(bool forTransfer = false);
    int RegisterNumber() const;
    void ShowSteps();
    void ShowStep(int step);
    void FollowTransferOff();
    /// While a PLC call waits, nothing else may start one.
    void SetBusy(bool busy);

    int m_index;
    tagPulseOutput& m_entry;
    int m_dLimit;
    IRegisterLink& m_link;
    IPrompts& m_prompts;
    std::array<tagPulseStep, StepCount> m_steps;

    std::array<CNumberField*, 6> m_parameters{};
    bool m_busy = false;
    QComboBox* m_start;
    QLineEdit* m_register;
    QCheckBox* m_transferOff;
    QWidget* m_profile;
    CVSFlexGrid* m_grid;
    QPushButton* m_read;
    QPushButton* m_write;
    QPushButton* m_restore;
};
