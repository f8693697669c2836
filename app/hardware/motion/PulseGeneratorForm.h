#pragma once

#include "app/hardware/forms/ModuleForm.h"

struct tagPG;

/// The pulse generator board of the main module: its input, the output element that it drives, speeds and times,
/// and its options. The output is shown as the main module numbers its outputs, and only an element that an OUT
/// instruction may drive is taken.
class CQLHDSetViewPG : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetViewPG(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::PulseGeneratorForm; }

private:
    QString Title() const override;
    void Build() override;
    void AddSignalGroup(QVBoxLayout& column);
    /// The output element, typed in the number system of the PLC's outputs.
    void AddOutputElement(QGridLayout& signalGrid);
    void AddSpeedGroup(QVBoxLayout& column);
    void AddOptionGroup(QVBoxLayout& column);
    void RestoreDefaults() override;

    tagPG& Record() const;
    /// Whether the instruction that drives the output would be accepted; says why not when it is refused.
    bool CheckOutput(const QString& element);
};
