#pragma once

#include "app/hardware/forms/ModuleForm.h"

class QGridLayout;
class QHBoxLayout;
class QPushButton;
struct tagFreedomSet;
struct tagModbusSet;
struct tagProjectPro;
struct tagPulseOutput;

/// The form of the main module: the filter times of its inputs, its run input, what its outputs do when it stops,
/// the protocols of its two serial ports with their settings, and the mode of each pulse output.
class CQLHDSetView : public CModuleForm
{
    Q_OBJECT

public:
    static constexpr int OutputCount = 64;
    static constexpr int PulseOutputs = 8;

    CQLHDSetView(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

    /// The settings of pulse output i. True when they were accepted.
    bool OpenPulseOutputDialog(int output);

private:
    void Build() override;
    void Fill() override;
    void RestoreDefaults() override;
    std::optional<HelpContext> HelpTopic() const override { return HelpContext::MainModuleForm; }

    void BuildFilters();
    void BuildRunInput();
    void BuildOutputs();
    void BuildPorts();
    void BuildPort1();
    /// Port 2, whose choices stay disabled on a main module without it.
    void BuildPort2();
    struct tagPortButtons
    {
        QHBoxLayout& row;
        QPushButton& freedom;
        QPushButton& modbus;
    };
    /// The row under a port's choices with the buttons that set its free protocol and its Modbus; `roleOpen` where the
    /// port's Modbus can be master.
    tagPortButtons AddPortButtons(QGridLayout& grid, const QString& port, std::function<tagFreedomSet*()> freedom,
                                  std::function<tagModbusSet*()> modbus, bool roleOpen);
    void BuildPulseOutputs();
    /// The mode of output i, and the names that it gives the entries.
    void SetPulseMode(int output, int mode);

    tagProjectPro& Pro() const;
    tagPulseOutput& Pulse(int output) const;
    const tagModule& Main() const;
    /// The main module's inputs, no more than the model has X elements.
    int Inputs() const;
    bool HasPulseOutputs() const;
    int PulseOutputCount() const;
    /// What the output does: in its own mode, or as the second of a pair that drives an axis.
    QString DescribePulseOutput(int output) const;

    QVBoxLayout* m_left = nullptr;
    QVBoxLayout* m_right = nullptr;
};
