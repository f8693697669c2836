#pragma once

#include "app/hardware/forms/ModuleForm.h"

#include <memory>
#include <vector>

/// The form of a digital I/O expansion module: the filter time of its inputs, and what its outputs do when the PLC
/// stops, with a choice of outputs.
class CQLHDSetIOView : public CModuleForm
{
    Q_OBJECT

public:
    static constexpr int OutputCount = 16;

    CQLHDSetIOView(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

private:
    void Build() override;
    /// The input group; its label of the input addresses is returned for the refresher that fills it.
    QLabel& AddInputGroup();
    /// The output modes; choosing the ticked outputs again takes the ticks that `boxes` still shows.
    void AddOutputModes(QGridLayout& outputGrid, const std::shared_ptr<std::vector<QCheckBox*>>& boxes);
    /// A box for each output that is kept when the PLC stops, added to `boxes`.
    void AddKeptOutputs(QGridLayout& outputGrid, const std::shared_ptr<std::vector<QCheckBox*>>& boxes);
    bool HasOutputs() const;
    void RestoreDefaults() override;
    std::optional<HelpContext> HelpTopic() const override { return HelpContext::IOModuleForm; }
    QString Title() const override;
    int FirstAddress(int column) const;
    QString RangeOfRow(int column) const;
};
