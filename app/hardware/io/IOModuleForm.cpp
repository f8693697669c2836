/*
 * Builds the form of an I/O module from controls, each joined to the module record by one function
 * that reads a field and one that writes it. Build adds the input group, the output modes and the
 * boxes of kept outputs, then a refresher that fills in the address texts. The modes and the boxes
 * work on the same mask and share one list of boxes, because choosing the ticked outputs again
 * rebuilds the mask from the ticks still shown. RestoreDefaults copies the catalogue's values for
 * the model back into the record.
 */
#include "app/hardware/io/IOModuleForm.h"

#include "app/hardware/main/OutputModes.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/HDSetData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// The place of a flag here is the mode number that the radio buttons pass to Choose, so this
// order, the names in AddOutputModes and OutputModeTexts must agree.
CFlagChoice<3> OutputMode(tagModule& module)
{
    return CFlagChoice(module.IOOutMode0, module.IOOutMode1, module.IOOutMode2);
}

} // namespace

QString CQLHDSetIOView::Title() const
{
    const tagModule* module = Module();
    return module ? tr("%1 I/O module").arg(module->TypeName) : QString();
}

void CQLHDSetIOView::Build()
{
    QLabel& inputRange = AddInputGroup();
    QGroupBox& outputs = AddGroup(tr("Outputs when the PLC stops"), "outputGroup");
    QGridLayout& outputGrid = AddGrid(outputs);
    QLabel& outputRange = AddLabel(outputGrid, "outputRange");
    EnableWhen(outputRange, [this] { return HasOutputs(); });
    // Shared rather than copied: AddOutputModes captures the list while it is still empty,
    // AddKeptOutputs fills it afterwards, and the controls' functions go on using it once Build
    // has returned.
    auto boxes = std::make_shared<std::vector<QCheckBox*>>();
    AddOutputModes(outputGrid, boxes);
    AddKeptOutputs(outputGrid, boxes);
    AddRefresher([this, &inputRange, &outputRange, boxes] {
        inputRange.setText(tr("Inputs: %1").arg(RangeOfRow(2)));
        outputRange.setText(tr("Outputs: %1").arg(RangeOfRow(3)));
        // Addresses are octal: with the first output at 16, box 3 stands for 19 and reads Y23.
        const int first = FirstAddress(3);
        for (int output = 0; output < static_cast<int>(boxes->size()); ++output)
            (*boxes)[output]->setText(QString("Y%1").arg(first + output, 0, 8));
    });
    AddDefaultAndHelp(HelpButton::Shown);
}

bool CQLHDSetIOView::HasOutputs() const
{
    const tagModule* module = Module();
    return module && module->Ynum > 0;
}

QLabel& CQLHDSetIOView::AddInputGroup()
{
    // The functions below ask for the module on each call and test it for null, instead of keeping
    // a pointer to it.
    const auto module = [this]() -> tagModule* { return Module(); };
    QGroupBox& inputs = AddGroup(tr("Inputs"), "inputGroup");
    QGridLayout& inputGrid = AddGrid(inputs);
    QLabel& inputRange = AddLabel(inputGrid, "inputRange");
    // The record holds the position in the list, not a time, so the order of FilterTimeTexts fixes
    // what a stored value means. Without a module the getter gives -1, which is no entry's index.
    QComboBox& filter = AddList(
        inputGrid, "inputFilter", tr("Input &filter time (ms):"), FilterTimeTexts(),
        [module] { return module() ? module()->IOFilter : -1; },
        [module](int index) {
            if (tagModule* target = module())
                target->IOFilter = static_cast<quint16>(index);
        });
    const auto hasInputs = [module] { return module() && module()->Xnum > 0; };
    EnableWhen(inputRange, hasInputs);
    EnableWhen(filter, hasInputs);
    return inputRange;
}

void CQLHDSetIOView::AddOutputModes(QGridLayout& outputGrid, const std::shared_ptr<std::vector<QCheckBox*>>& boxes)
{
    const auto module = [this]() -> tagModule* { return Module(); };
    const char* names[] = {"allOutputsOff", "allOutputsKeep", "tickedOutputsKeep"};
    for (int mode = 0; mode < 3; ++mode) {
        QAbstractButton& radio = AddRadio(
            outputGrid, "outputMode", names[mode], OutputModeTexts()[mode], mode,
            [module] { return module() ? OutputMode(*module()).Chosen(-1) : -1; },
            [module, boxes](int chosen) {
                if (!module())
                    return;
                tagModule& target = *module();
                OutputMode(target).Choose(chosen);
                // The outputs still ticked from before are chosen again.
                target.IOOutMask = 0;
                // For any other mode the loop ends at once and the mask stays 0. With boxes 0 and
                // 3 ticked it becomes 1 | 8 = 9.
                for (std::size_t output = 0; chosen == OutputModes::Chosen && output < boxes->size(); ++output) {
                    if ((*boxes)[output]->isChecked())
                        target.IOOutMask |= static_cast<quint16>(1U << output);
                }
            });
        EnableWhen(radio, [this] { return HasOutputs(); });
    }
}

void CQLHDSetIOView::AddKeptOutputs(QGridLayout& outputGrid, const std::shared_ptr<std::vector<QCheckBox*>>& boxes)
{
    const auto module = [this]() -> tagModule* { return Module(); };
    auto* checks = new QGridLayout;
    outputGrid.addLayout(checks, outputGrid.rowCount(), 0, 1, 2);
    for (int output = 0; output < OutputCount; ++output) {
        // The getter looks up its own box in `boxes`, where the push_back below puts it, so it
        // must not run before that.
        QCheckBox& box = AddCheck(
            *checks, RepeatedName("out", output, "Keep"), QString(),
            [module, output, boxes] {
                const tagModule* shown = module();
                if (!shown)
                    return 0;
                // Outside the third mode the mask is 0, and a box keeps its tick, disabled, for when the mode comes
                // back.
                const bool kept = !shown->IOOutMode2 && (*boxes)[static_cast<std::size_t>(output)]->isChecked();
                return int(kept || (shown->IOOutMask >> output & 1));
            },
            [module, output](int on) {
                if (!module())
                    return;
                tagModule& target = *module();
                target.IOOutMask =
                    static_cast<quint16>(on ? target.IOOutMask | 1U << output : target.IOOutMask & ~(1U << output));
            });
        boxes->push_back(&box);
        // The box is laid out again, eight to a row: output 11 comes to row 1, column 3.
        checks->removeWidget(&box);
        checks->addWidget(&box, output / 8, output % 8);
        EnableWhen(box, [module, output] { return module() && module()->IOOutMode2 && output < module()->Ynum; });
        // The addresses after the module's last output belong to the next module.
        AddRefresher([module, output, &box] { box.setVisible(module() && output < module()->Ynum); });
    }
}

/// Where the module's inputs (column 2) or outputs (3) begin, as the module list counts them.
int CQLHDSetIOView::FirstAddress(int column) const
{
    int next = 0;
    const std::vector<tagModule>& modules = *Hardware().GetHDsetProAddr();
    // Each module before this one takes whole groups of 8: after modules with 14 and 8 inputs the
    // sum has gone 0, 16, 24, so the next inputs start at X30. CModuleProView::WriteRow counts the
    // same way, and the two must stay in step for form and list to agree.
    for (int index = 0; index < std::min<int>(GetModuleIndex(), modules.size()); ++index)
        next = (next + (column == 2 ? modules[index].Xnum : modules[index].Ynum) + 7) / 8 * 8;
    return next;
}

/// What the module list shows of the module.
QString CQLHDSetIOView::RangeOfRow(int column) const
{
    const tagModule* module = Module();
    const int count = !module ? 0 : column == 2 ? module->Xnum : module->Ynum;
    if (count == 0)
        return tr("none");
    // A count of 0 has already returned, since its last address would lie before its first. A
    // start of 16 and a count of 8 give X20-X27.
    const int first = FirstAddress(column);
    return QString("%1%2-%1%3").arg(QChar(column == 2 ? u'X' : u'Y')).arg(first, 0, 8).arg(first + count - 1, 0, 8);
}

void CQLHDSetIOView::RestoreDefaults()
{
    tagModule* module = Module();
    if (!module)
        return;
    if (const std::optional<tagModule> description =
            Services().module.GetHDSetQueryer()->GetModuleProByID(module->TypeID)) {
        module->IOFilter = description->IOFilter;
        module->IOOutMode0 = description->IOOutMode0;
        module->IOOutMode1 = description->IOOutMode1;
        module->IOOutMode2 = description->IOOutMode2;
    }
    // Cleared even when the catalogue lacks the model and the other fields stay as they were.
    module->IOOutMask = 0;
}
