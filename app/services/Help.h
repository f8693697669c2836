#pragma once

#include <QString>

/// Where F1 asks for help: a window, a dialog's page or a form. The values are those of the frame and of the features
/// that came with it; which page each opens, the frame says in the help service and a feature while it registers
/// (`CFeatureHelp`). A new feature declares its contexts beside its pages, `inline constexpr HelpContext Scales{150};`.
enum class HelpContext {
    Contents = 0,
    SettingsPage1 = 105,
    SettingsPage2 = 106,
    SettingsPage3 = 107,
    SettingsPage4 = 108,
    SettingsPage5 = 109,
    LadderComment = 118,
    LadderLines = 119,
    InstructionEntry = 120,
    LadderEditor = 121,
    ILEditor = 122,
    SFCEditor = 123,
    CrossReference = 124,
    ElementUse = 125,
    DataBlock = 126,
    MonitorTable = 127,
    PIDWizard = 128,
    PulseWizard = 129,
    TemperaturePIDWizard = 130,
    MonitorChart = 131,
    VisualPanel = 132,
    HardwareConfiguration = 133,
    BuiltInChannelsForm = 134,
    CounterForm = 137,
    PulseOutputBoardForm = 138,
    PulseGeneratorForm = 139,
    LoopControlForm = 140,
    EthernetForm = 141,
    SerialBoardForm = 142,
    GlobalVariables = 500,
    AnalogInputForm = 100,
    AnalogOutputForm = 101,
    IOModuleForm = 102,
    CanCardForm = 103,
    CanRs232BoardForm = 104,
    MainModuleForm = 0x20065,
};

class IHelp
{
public:
    virtual ~IHelp() = default;

    virtual void WinHelp(HelpContext context) = 0;
    /// Takes any form of an instruction: "DMOVP" leads to the page of MOV.
    virtual void ShowInstructionHelp(const QString& instruction) = 0;
    virtual void ShowHelpKeyword(const QString& keyword) = 0;
};
