#pragma once

#include "app/hardware/forms/ModuleForm.h"

struct tagCANbusSet;
struct tagCanVODuru;

/// A CAN port of a board: not used, with parameters or in a PLC link; its bit rate, or a timing of its own whose rate
/// the form works out. The two boards differ in their records, their control numbers and the RS232 port that one of
/// them has as well.
class CCanBoardForm : public CModuleForm
{
    Q_OBJECT

public:
    struct tagLayout;

protected:
    CCanBoardForm(CMDIDocument& hardware, int moduleIndex, const tagLayout& layout);

private:
    void Build() override;
    void RestoreDefaults() override;
    std::optional<HelpContext> HelpTopic() const override;

    void AddModeGroup(QVBoxLayout& column);
    void AddOptionGroup(QVBoxLayout& column);
    void AddRateGroup(QVBoxLayout& column);
    void AddParameterGroup(QVBoxLayout& column);
    void AddSerialGroup(QVBoxLayout& column);

    /// A number that the port takes up to `largest`, checked as it is typed: more is cut to it, after the range message
    /// when `sayWhenCut`.
    CNumberField& AddCutNumber(QGridLayout& where, const char* name, const QString& label, int largest,
                               quint16 tagCANbusSet::*member, bool sayWhenCut = false);
    tagCANbusSet& Bus() const;
    /// The whole port to its defaults, keeping the field that no form edits.
    void ResetBus() const;
    bool Used() const;
    tagCanVODuru& Link() const;
    /// The rates that the list offers; the entry after them is the timing of the user's own.
    QStringList Rates() const;
    int CustomEntry() const { return static_cast<int>(Rates().size()); }
    /// "125.000", while the user's own timing is chosen and the port is used.
    QString RateText() const;

    const tagLayout& m_layout;
};

/// The CAN expansion card.
class CQLHDSetViewCard : public CCanBoardForm
{
    Q_OBJECT

public:
    CQLHDSetViewCard(CMDIDocument& hardware, int moduleIndex);
};

/// The board with a CAN port and an RS232 port.
class CQLHDSetViewCANRS232 : public CCanBoardForm
{
    Q_OBJECT

public:
    CQLHDSetViewCANRS232(CMDIDocument& hardware, int moduleIndex);
};
