#pragma once

#include "app/hardware/forms/ModuleForm.h"
#include "catalogue/records/Module.h"

#include <array>

/// The two channels of the high-speed counter module: mode, width, the option of the last mode, four presets and
/// nine options each. The mode code that reaches the PLC carries the width in its low bit, so every choice of mode or
/// width writes the whole code again.
class CQLHDSetView2HC : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetView2HC(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex)
    {
        // A refused number has already gone back to what the record holds: the user may go on to another module.
        SetRefusalsKeepTheUser(false);
    }

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::CounterForm; }
    void OnInitialUpdate() override;

private:
    QString Title() const override;
    void Build() override;
    void RestoreDefaults() override;

    void AddChannel(QBoxLayout& column, int channel);
    void AddModeList(QGridLayout& modes, int channel);
    void AddWidthRow(QGridLayout& modes, int channel);
    /// The two variants of the last counting mode, enabled while it is chosen.
    void AddLastModeRow(QGridLayout& modes, int channel);
    void AddPresetGroup(QBoxLayout& column, int channel);
    void AddOptionGroup(QBoxLayout& column, int channel);
    /// A setter that makes `change` to the channel's record, and nothing once detached.
    Setter ChangeOf(int channel, std::function<void(tagHCMoudle&, int)> change) const;
    /// Null once detached.
    tagHCMoudle* Channel(int channel) const;
    int ModeCount() const;

    /// The channels as the form opened with them: a refused preset goes back to its number here, where the channel's
    /// width takes it, and otherwise to what the record holds.
    std::array<tagHCMoudle, 2> m_opened{};
};
