/*
 * Builds the main module's form as widgets bound straight to the project's data: each list, radio
 * and check box gets one lambda that reads a field through Pro() or Pulse() and one that writes it
 * back. What depends on the module model, such as counts, ranges and visibility, is worked out in
 * refreshers and EnableWhen conditions, so the widgets are made once for the largest case and then
 * shown, hidden or disabled. Build() makes the two columns before the groups that go into them.
 * Fill() first brings the pulse outputs' modes and names into line, then hands over to the base
 * class.
 */
#include "app/hardware/main/MainModuleForm.h"

#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/main/OutputModes.h"
#include "app/hardware/main/PulseOutputDialog.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/records/SeriesTraits.h"
#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// X and Y elements are numbered in octal, so the ninth input, index 8, reads "10" and index 15
// reads "17".
QString Octal(int value)
{
    return QString::number(value, 8);
}

/// A wrapped note as tall as the longest of the texts it may show, so that what lies below it stays put.
class CSteadyNote : public QLabel
{
public:
    explicit CSteadyNote(QStringList texts) : m_texts(std::move(texts)) { setWordWrap(true); }

    int heightForWidth(int width) const override
    {
        // Margins are taken off before measuring and put back once at the end, so the texts wrap
        // at the width that they really get.
        const QMargins margins = contentsMargins();
        const QRect area(0, 0, width - margins.left() - margins.right(), QWIDGETSIZE_MAX);
        // Starts from the text now shown, so the note is tall enough even for a text that is not
        // in the list.
        int tallest = QLabel::heightForWidth(width) - margins.top() - margins.bottom();
        for (const QString& text : m_texts)
            tallest = std::max(tallest, fontMetrics().boundingRect(area, Qt::TextWordWrap, text).height());
        return tallest + margins.top() + margins.bottom();
    }

private:
    QStringList m_texts;
};

/// The protocols of a port, in the order of its choices.
QStringList ProtocolTexts()
{
    // The position in this list is the choice number handed to CFlagChoice, so the order must
    // match the order of the protocol flags. Port 1 uses the first three, port 2 all four.
    return {CPortTexts::Protocol(PortProtocol::Own), CPortTexts::Protocol(PortProtocol::Freedom),
            CPortTexts::Protocol(PortProtocol::Modbus), CPortTexts::Protocol(PortProtocol::Link)};
}

} // namespace

// Refers into the project itself, so an assignment through it changes the project at once. The
// pointer is not checked: the project settings must exist while the form does.
tagProjectPro& CQLHDSetView::Pro() const
{
    return *Hardware().GetProjectPro();
}

tagPulseOutput& CQLHDSetView::Pulse(int output) const
{
    return Hardware().GetProjectSet()->PulseOutputs.at(output);
}

// Without a main module this gives an empty one, so the callers can read its type and counts
// without a null check.
const tagModule& CQLHDSetView::Main() const
{
    static const tagModule none;
    const tagModule* main = Hardware().GetMainModule();
    return main ? *main : none;
}

int CQLHDSetView::Inputs() const
{
    // Last is the highest X number, not a count, hence the + 1: with Last = 127 a module counts at
    // most 128 inputs. Where the model has no such limit, the module's own Xnum stands.
    const tagAddressLimit inputs = Services().module.GetHDSetQueryer()->GetAddressLimitByName(u"X");
    return inputs ? std::min<int>(Main().Xnum, inputs.Last + 1) : Main().Xnum;
}

bool CQLHDSetView::HasPulseOutputs() const
{
    return SeriesTraitsOfMainModule(Main().TypeNo).pulseOutputs;
}

int CQLHDSetView::PulseOutputCount() const
{
    if (!HasPulseOutputs())
        return 0;
    // The answer is 0, 4 or 8, whatever the exact channel count: a limit of 5 already gives 8
    // rows. Rows from this count on are hidden, but their entries stay in the project.
    return Services().module.GetHDSetQueryer()->GetProgLimit(Main().TypeNo).MaxHOutCh > 4 ? 8 : 4;
}

// The order of the calls is the order of the groups within each column: filters, run input and
// ports on the left, outputs and pulse outputs on the right.
void CQLHDSetView::Build()
{
    const std::vector<QVBoxLayout*> columns = AddColumns(2);
    m_left = columns[0];
    m_right = columns[1];
    BuildFilters();
    BuildRunInput();
    BuildPorts();
    BuildOutputs();
    BuildPulseOutputs();
    AddDefaultAndHelp(HelpButton::Shown);
}

void CQLHDSetView::BuildFilters()
{
    QGridLayout& grid = AddGrid(AddGroup(tr("Input filter times (ms)"), "filterGroup", m_left));
    struct tagFilter
    {
        const char* list;
        const char* label;
        /// Takes the group's last input in octal.
        const char* text;
        // A pointer to the member lets one loop bind all four filter fields.
        quint16 tagProjectPro::*field;
        // Index of the group's first input, in decimal: 8 stands for X10.
        int first;
        // One past the group's last input; 0 means that the group runs to the module's last input.
        int end;
    };
    // The groups of inputs that share a filter, in octal.
    static constexpr tagFilter Filters[] = {
        {"filterX0", "filterX0Label", QT_TR_NOOP("X00 - X0%1: "), &tagProjectPro::FilterX0, 0, 8},
        {"filterX10", "filterX10Label", QT_TR_NOOP("X10 - X%1: "), &tagProjectPro::FilterX10, 8, 16},
        {"filterX20", "filterX20Label", QT_TR_NOOP("X20 - X%1: "), &tagProjectPro::FilterX20, 16, 32},
        {"filterX40", "filterX40Label", QT_TR_NOOP("X40 - X%1: "), &tagProjectPro::FilterX40, 32, 0},
    };
    for (const tagFilter& filter : Filters) {
        // The blank label is a placeholder; the refresher below writes the range. The lambdas copy
        // the member pointer, as they outlive this loop.
        QComboBox& list = AddList(
            grid, filter.list, " ", FilterTimeTexts(), [this, field = filter.field] { return Pro().*field; },
            [this, field = filter.field](int index) { Pro().*field = static_cast<quint16>(index); });
        // The label is the first cell of the row just added, so it must be fetched before another
        // row follows.
        auto* label = qobject_cast<QLabel*>(grid.itemAtPosition(grid.rowCount() - 1, 0)->widget());
        label->setObjectName(filter.label);
        AddRefresher([this, &list, label, filter] {
            const int inputs = Inputs();
            // With 14 inputs the first group ends at min(14, 8) - 1 = 7 and reads X00 - X07; the
            // second ends at 13, octal 15, and reads X10 - X15; the third is hidden, as 14 is not
            // above 16.
            const int last = (filter.end ? std::min(inputs, filter.end) : inputs) - 1;
            // The first group stays visible even on a module without inputs, where its list is
            // only disabled.
            const bool shown = filter.first == 0 || inputs > filter.first;
            list.setVisible(shown);
            label->setVisible(shown);
            // The floor of 7 keeps the first group's label at X07 when the module has fewer than
            // eight inputs; with none, last would be -1.
            label->setText(tr(filter.text).arg(Octal(std::max(last, 7))));
            if (filter.first == 0)
                list.setEnabled(inputs > 0);
        });
    }
}

void CQLHDSetView::BuildRunInput()
{
    QGridLayout& grid = AddGrid(AddGroup(tr("Run input"), "runGroup", m_left));
    QCheckBox& off = AddCheck(
        grid, "runInputOff", tr("&No input switches the PLC to run"), [this] { return Pro().RunInputOff; },
        [this](int on) { Pro().RunInputOff = on != 0; });
    EnableWhen(off, [this] { return Inputs() > 0; });
    QComboBox& input = AddList(
        grid, "runInput", tr("&Run input:"), {},
        [this] {
            // The list holds the inputs in order and then SM17, so SM17's index equals the number
            // of inputs. With 16 inputs, a stored 5 gives index 5, SM17 gives 16, and a stored 20,
            // which this module lacks, gives -1: nothing selected.
            const int run = Pro().RunInput;
            return run == tagProjectPro::RunInputSM17 ? Inputs() : (run < Inputs() ? run : -1);
        },
        [this](int index) {
            Pro().RunInput = static_cast<quint16>(index >= Inputs() ? tagProjectPro::RunInputSM17 : index);
        });
    EnableWhen(input, [this] { return !Pro().RunInputOff; });
    // The entries depend on the module's inputs, so the list starts empty and is filled here.
    AddRefresher([this, &input] {
        const int inputs = Inputs();
        // One entry per input plus SM17: an equal count means the same entries, and the list keeps
        // its selection.
        if (input.count() == inputs + 1)
            return;
        input.clear();
        for (int number = 0; number < inputs; ++number)
            input.addItem("X" + Octal(number), number);
        input.addItem("SM17", tagProjectPro::RunInputSM17);
        // Refilling loses the selection, so it is set again by the same mapping as in the getter
        // above.
        const int run = Pro().RunInput;
        input.setCurrentIndex(run == tagProjectPro::RunInputSM17 ? inputs : (run < inputs ? run : -1));
    });
}

void CQLHDSetView::BuildOutputs()
{
    QGroupBox& group = AddGroup(tr("Outputs when the PLC stops"), "outputGroup", m_right);
    QGridLayout& grid = AddGrid(group);
    // Made anew at each call from the project's three flags, so the radios and the note work on
    // the current state.
    const auto mode = [this] {
        tagProjectPro& pro = Pro();
        return CFlagChoice(pro.OutputMode0, pro.OutputMode1, pro.OutputMode2);
    };
    QLabel& range = AddLabel(grid, "outputRange");
    AddRefresher([this, &range] {
        // Without outputs the text is empty, as there is no last one to name; 24 outputs give
        // Y0-Y27.
        range.setText(Main().Ynum ? tr("Outputs of the main module: Y0-Y%1").arg(Octal(Main().Ynum - 1)) : QString());
    });
    // Shared because the radios' callbacks run after this function has returned, and still empty
    // here: the boxes are added further down.
    auto boxes = std::make_shared<std::vector<QCheckBox*>>();
    const char* names[] = {"outputsOff", "outputsKeep", "outputsTicked"};
    for (int choice = 0; choice < 3; ++choice) {
        AddRadio(
            grid, "outputMode", names[choice], OutputModeTexts()[choice], choice, [mode] { return mode().Chosen(-1); },
            [this, mode, boxes](int chosen) {
                mode().Choose(chosen);
                // Each choice starts from an empty mask; only the third fills it again, from the
                // boxes that are ticked. The other two leave no output marked in the project.
                Pro().OutputMask = {};
                for (std::size_t output = 0; chosen == OutputModes::Chosen && output < boxes->size(); ++output) {
                    if ((*boxes)[output]->isChecked())
                        Pro().OutputMask[output / 16] |= static_cast<quint16>(1U << (output % 16));
                }
            });
    }
    // In the order of the radio choices, as the chosen number picks the note.
    const QStringList notes = {tr("Every output goes off when the PLC stops."),
                               tr("Every output keeps its state when the PLC stops."),
                               tr("Tick the outputs that keep their state when the PLC stops.")};
    // The grid's parent widget takes ownership once the note is added, so nothing here deletes it.
    auto& note = *new CSteadyNote(notes);
    note.setObjectName("outputNote");
    grid.addWidget(&note, grid.rowCount(), 0, 1, 2);
    AddRefresher([mode, &note, notes] { note.setText(notes.value(mode().Chosen(0))); });
    auto* checks = new QGridLayout;
    grid.addLayout(checks, grid.rowCount(), 0, 1, 3);
    // A box for each bit of the mask, named by its output as in `keepY17`.
    constexpr int Outputs = static_cast<int>(std::tuple_size_v<decltype(tagProjectPro::OutputMask)>) * 16;
    // Boxes are made for the whole mask, not for this module's outputs, and the refresher below
    // decides which of them show.
    for (int output = 0; output < Outputs; ++output) {
        QCheckBox& box = AddCheck(
            *checks, "keepY" + Octal(output), "Y" + Octal(output),
            [this, output] { return Pro().OutputMask[output / 16] >> (output % 16) & 1; },
            [this, output](int on) {
                // Output 17, which is Y21, is bit 1 of word 1: 17 / 16 = 1 and 17 % 16 = 1.
                quint16& word = Pro().OutputMask[output / 16];
                const quint16 bit = static_cast<quint16>(1U << (output % 16));
                word = on ? word | bit : word & ~bit;
            });
        boxes->push_back(&box);
        // AddCheck has already placed the box in a row of its own. It is moved to eight in a row,
        // so that the column is the last octal digit: Y21 goes to row 2, column 1.
        checks->removeWidget(&box);
        checks->addWidget(&box, output / 8, output % 8);
        // A box can be ticked only in the third mode and only for an output that the module has.
        EnableWhen(box, [this, output] { return Pro().OutputMode2 && output < Main().Ynum; });
        // The first row of eight always shows. With 6 outputs Y6 and Y7 are visible but disabled.
        AddRefresher([this, &box, output] { box.setVisible(output < std::max<int>(Main().Ynum, 8)); });
    }
}

void CQLHDSetView::BuildPorts()
{
    BuildPort1();
    BuildPort2();
}

void CQLHDSetView::BuildPort1()
{
    QGroupBox& port1 = AddGroup(tr("Port 1"), "port1Group", m_left);
    QGridLayout& grid1 = AddGrid(port1);
    const auto protocol1 = [this] {
        tagProjectPro& pro = Pro();
        return CFlagChoice(pro.Port1Proto0, pro.Port1Proto1, pro.Port1Proto2);
    };
    const QStringList protocols = ProtocolTexts();
    const char* port1Names[] = {"port1Own", "port1Freedom", "port1Modbus"};
    // Three choices only: this port has no link protocol, so the fourth text goes unused.
    for (int choice = 0; choice < 3; ++choice) {
        AddRadio(
            grid1, "port1", port1Names[choice], protocols[choice], choice,
            [protocol1] { return protocol1().Chosen(-1); }, [protocol1](int chosen) { protocol1().Choose(chosen); });
    }
    const tagPortButtons buttons1 = AddPortButtons(
        grid1, "port1", [this] { return Hardware().GetFreedomSet0(); }, [this] { return Hardware().GetModbusSet0(); },
        false);
    buttons1.row.addStretch(1);
    // Each settings button follows the flag of its own protocol, so at most the settings in use
    // can be opened.
    EnableWhen(buttons1.freedom, [this] { return Pro().Port1Proto1; });
    EnableWhen(buttons1.modbus, [this] { return Pro().Port1Proto2; });
}

// The settings come as functions, not pointers, so each click fetches the current set from the
// document. The row is returned without a closing stretch, which lets port 2 add its link button
// first.
CQLHDSetView::tagPortButtons CQLHDSetView::AddPortButtons(QGridLayout& grid, const QString& port,
                                                          std::function<tagFreedomSet*()> freedom,
                                                          std::function<tagModbusSet*()> modbus, bool roleOpen)
{
    auto* row = new QHBoxLayout;
    grid.addLayout(row, grid.rowCount(), 0, 1, 2);
    QPushButton& freedomButton =
        AddButton(*row, port + "FreedomSettings", CPortTexts::SettingsButton(PortProtocol::Freedom), [this, freedom] {
            CFreedomSet dialog(*freedom(), this);
            RunSettingsDialog(dialog);
        });
    QPushButton& modbusButton = AddButton(*row, port + "ModbusSettings",
                                          CPortTexts::SettingsButton(PortProtocol::Modbus), [this, modbus, roleOpen] {
                                              CModbusSet dialog(*modbus(), this);
                                              dialog.SetRoleOpen(roleOpen);
                                              RunSettingsDialog(dialog);
                                          });
    return {*row, freedomButton, modbusButton};
}

void CQLHDSetView::BuildPort2()
{
    // A capital S anywhere in the type name marks a main module without port 2. This disables the
    // choices and all three settings buttons below.
    const auto hasNoPort2 = [this] { return Main().TypeName.contains(u'S'); };
    const QStringList protocols = ProtocolTexts();
    QGroupBox& port2 = AddGroup(tr("Port 2"), "port2Group", m_left);
    QGridLayout& grid2 = AddGrid(port2);
    const auto protocol2 = [this] {
        tagProjectPro& pro = Pro();
        return CFlagChoice(pro.Port2Proto0, pro.Port2Proto1, pro.Port2Proto2, pro.Port2Proto3);
    };
    const char* port2Names[] = {"port2Own", "port2Freedom", "port2Modbus", "port2Link"};
    for (int choice = 0; choice < 4; ++choice) {
        QAbstractButton& radio = AddRadio(
            grid2, "port2", port2Names[choice], protocols[choice], choice,
            [protocol2] { return protocol2().Chosen(-1); }, [protocol2](int chosen) { protocol2().Choose(chosen); });
        EnableWhen(radio, [this, hasNoPort2] {
            return !hasNoPort2() && SeriesTraitsOfMainModule(Main().TypeNo).port2Protocols;
        });
    }
    const tagPortButtons buttons2 = AddPortButtons(
        grid2, "port2", [this] { return Hardware().GetFreedomSet1(); }, [this] { return Hardware().GetModbusSet1(); },
        true);
    QPushButton& link2 =
        AddButton(buttons2.row, "port2LinkSettings", CPortTexts::SettingsButton(PortProtocol::Link), [this] {
            CVODuruSet dialog(*Hardware().GetVODuruSet1(),
                              LinkWindow::SerialLow(1, Services().project.GetMainModuleName()), this);
            RunSettingsDialog(dialog);
        });
    // Comes after the link button, so that all three buttons stay together at the left.
    buttons2.row.addStretch(1);
    EnableWhen(buttons2.freedom, [this, hasNoPort2] { return !hasNoPort2() && Pro().Port2Proto1; });
    EnableWhen(buttons2.modbus, [this, hasNoPort2] { return !hasNoPort2() && Pro().Port2Proto2; });
    EnableWhen(link2, [this, hasNoPort2] { return !hasNoPort2() && Pro().Port2Proto3; });
}

void CQLHDSetView::BuildPulseOutputs()
{
    QGroupBox& group = AddGroup(tr("Pulse outputs"), "pulseOutputs", m_right);
    QGridLayout& grid = AddGrid(group);
    AddRefresher([this, &group] { group.setVisible(HasPulseOutputs()); });
    // The index is the Mode value that is stored: 0 for an output on its own, 1 and 2 for a pair
    // that drives an axis.
    const QStringList pairModes = {tr("Single output"), tr("Pulse and direction"), tr("Forward and reverse pulses")};
    // All eight rows are made whatever the module; the refresher hides those from
    // PulseOutputCount() on.
    for (int output = 0; output < PulseOutputs; ++output) {
        const bool even = output % 2 == 0;
        // Named by the output, as in `y10Mode`.
        const auto name = [output](const char* field) { return QString("y1%1%2").arg(output).arg(field); };
        // Only the even output of a pair offers the axis modes; the odd one gets the single entry
        // for mode 0.
        QComboBox& mode = AddList(
            grid, name("Mode"), QString("Y1%1:").arg(output), even ? pairModes : pairModes.mid(0, 1),
            [this, output] { return Pulse(output).Mode; }, [this, output](int index) { SetPulseMode(output, index); });
        auto* label = qobject_cast<QLabel*>(grid.itemAtPosition(grid.rowCount() - 1, 0)->widget());
        label->setObjectName(name("Label"));
        auto* description = new QLabel;
        description->setObjectName(name("Description"));
        // The row of the list just added, which the description and the button join in columns 2
        // and 3.
        const int row = grid.rowCount() - 1;
        grid.addWidget(description, row, 2);
        auto* buttonRow = new QHBoxLayout;
        QPushButton& configure = AddButton(*buttonRow, name("Settings"), tr("Settings..."),
                                           [this, output] { OpenPulseOutputDialog(output); });
        configure.setToolTip(tr("Speeds, times and start input of Y1%1").arg(output));
        grid.addLayout(buttonRow, row, 3);
        AddRefresher([this, output, &mode, label, description, &configure] {
            const bool shown = output < PulseOutputCount();
            for (QWidget* widget : std::initializer_list<QWidget*>{&mode, label, description, &configure})
                widget->setVisible(shown);
            description->setText(DescribePulseOutput(output));
            // The second output of a pair belongs to the first.
            const bool paired = output % 2 == 1 && Pulse(output - 1).Mode != 0;
            for (QWidget* widget : std::initializer_list<QWidget*>{&mode, label, description, &configure})
                widget->setEnabled(!paired);
        });
    }
}

QString CQLHDSetView::DescribePulseOutput(int output) const
{
    // Two outputs make an axis: Y14 and Y15 both give 4 / 2 + 1 = 5 / 2 + 1 = 3.
    const int axis = output / 2 + 1;
    // Must come before the switch: an odd output's own mode is kept at 0, so the switch would
    // describe it as single although it serves an axis.
    if (output % 2 == 1 && Pulse(output - 1).Mode != 0) {
        return Pulse(output - 1).Mode == 1 ? tr("Y1%1 gives the direction of axis %2.").arg(output).arg(axis)
                                           : tr("Y1%1 gives the reverse pulses of axis %2.").arg(output).arg(axis);
    }
    switch (Pulse(output).Mode) {
    case 0:
        return tr("Y1%1 gives pulses on its own.").arg(output);
    case 1:
        return tr("Axis %1: pulses on Y1%2, direction on Y1%3.").arg(axis).arg(output).arg(output + 1);
    default:
        return tr("Axis %1: forward pulses on Y1%2, reverse on Y1%3.").arg(axis).arg(output).arg(output + 1);
    }
}

void CQLHDSetView::Fill()
{
    // The names follow the modes, as the PLC expects them; that is no change of the user's.
    for (int output = 0; output < PulseOutputCount(); ++output)
        SetPulseMode(output, Pulse(output).Mode);
    // Comes last, so that the widgets are filled from the modes and names just set.
    CModuleForm::Fill();
}

bool CQLHDSetView::OpenPulseOutputDialog(int output)
{
    const tagAddressLimit registers = Services().module.GetHDSetQueryer()->GetAddressLimitByName(u"D");
    CPlcRegisterLink link(Services().link);
    // The dialog gets a reference to the project's entry, and the link is declared first so that
    // it outlives the dialog.
    CQL2VHSOConfigDlg dialog(output, Pulse(output), registers.Last - 4000, link, Services().prompts, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (output == 0) {
        // The other entries' blocks follow the first one's.
        const int first = LeadingInt(Pulse(0).DRegister.trimmed().mid(1));
        // Each entry gets StepCount * 5 registers, so entry 2 starts at first + 2 * StepCount * 5.
        // All entries follow, also those that this module does not show.
        for (int entry = 1; entry < PulseOutputs; ++entry)
            Pulse(entry).DRegister = QString("D%1").arg(first + tagPulseOutput::StepCount * 5 * entry);
    }
    MarkModified();
    return true;
}

// Keeps the rule that DescribePulseOutput() and the rows rely on: modes other than 0 belong to
// even outputs. Setting output 2 to mode 2 stores the mode there and names outputs 2 and 3.
void CQLHDSetView::SetPulseMode(int output, int mode)
{
    tagPulseOutput& entry = Pulse(output);
    if (output % 2 == 1) {
        // The second output of a pair has no modes of its own; its name is the first one's to give.
        entry.Mode = 0;
        return;
    }
    entry.Mode = mode;
    entry.Name = tagPulseOutput::DefaultName(output, mode);
    // An even output is at most 6, so its partner exists. The partner's name only tells alone from
    // paired, so modes 1 and 2 both pass 1.
    Pulse(output + 1).Name = tagPulseOutput::DefaultName(output + 1, mode == 0 ? 0 : 1);
}

void CQLHDSetView::RestoreDefaults()
{
    tagProjectPro& pro = Pro();
    // The board's protocol is not set on this form, so it is carried over the reset of the whole
    // structure.
    const quint16 boardProtocol = pro.BoardProtocol;
    pro = tagProjectPro();
    pro.BoardProtocol = boardProtocol;
    // Without pulse outputs the stored entries are left as they are.
    if (!HasPulseOutputs())
        return;
    for (int output = 0; output < PulseOutputs; ++output) {
        tagPulseOutput& entry = Pulse(output);
        // A copy, taken before the entry is overwritten: the steps survive the reset, while mode
        // and register go back to their defaults.
        const std::array steps = entry.Steps;
        entry = tagPulseOutput();
        entry.Steps = steps;
        // Its block, not an empty text: the dialog of Y10 could never be confirmed over its read-only field.
        entry.DRegister = tagPulseOutput::DefaultRegister(output);
        SetPulseMode(output, 0);
    }
}
