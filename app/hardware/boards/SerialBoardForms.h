#pragma once

#include "app/hardware/forms/ModuleForm.h"

/// The RS232 board: the protocol of its port.
class CQLHDSetviewRS232 : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetviewRS232(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::SerialBoardForm; }

private:
    void Build() override;
    void RestoreDefaults() override;
};

/// The RS485 board, which is port 2: its protocol, with the settings of each. The dialogs work on copies, which
/// replace the records only when they are accepted.
class CQLHDSetViewRS485 : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetViewRS485(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::SerialBoardForm; }

private:
    void Build() override;
    void Fill() override;
    void RestoreDefaults() override;
    /// Runs the dialog on a copy of the record, and keeps the copy when the dialog was accepted.
    template <typename Record, typename Dialog, typename... Arguments>
    void EditCopy(Record& record, Arguments... arguments);
};
