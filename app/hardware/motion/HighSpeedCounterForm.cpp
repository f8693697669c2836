#include "app/hardware/motion/HighSpeedCounterForm.h"

#include "app/hardware/forms/NumberField.h"
#include "catalogue/records/Module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <limits>

namespace {

constexpr int Max16 = 65535;

int ModeIndexOf(const tagHCMoudle& record)
{
    return static_cast<quint16>(record.ModeCode) >> 1;
}

qint16 ModeCodeOf(int index, bool is32Bit)
{
    return static_cast<qint16>(2 * index + (is32Bit ? 0 : 1));
}

QString CounterName(int channel, const char* field)
{
    return RepeatedName("counter", channel, field);
}

} // namespace

QString CQLHDSetView2HC::Title() const
{
    const tagModule* module = Module();
    return module ? tr("%1 settings").arg(module->TypeName) : QString();
}

tagHCMoudle* CQLHDSetView2HC::Channel(int channel) const
{
    tagModule* module = Module();
    return module ? &module->HC[static_cast<std::size_t>(channel)] : nullptr;
}

void CQLHDSetView2HC::OnInitialUpdate()
{
    for (int channel = 0; channel < 2; ++channel) {
        if (const tagHCMoudle* record = Channel(channel))
            m_opened[static_cast<std::size_t>(channel)] = *record;
    }
    CModuleForm::OnInitialUpdate();
}

int CQLHDSetView2HC::ModeCount() const
{
    const tagModule* module = Module();
    return module ? static_cast<int>(module->modes.size()) : 0;
}

void CQLHDSetView2HC::Build()
{
    const std::vector<QVBoxLayout*> columns = AddColumns(2);
    AddChannel(*columns[0], 0);
    AddChannel(*columns[1], 1);
    AddDefaultAndHelp();
}

CModuleForm::Setter CQLHDSetView2HC::ChangeOf(int channel, std::function<void(tagHCMoudle&, int)> change) const
{
    return [this, channel, change = std::move(change)](int value) {
        if (tagHCMoudle* target = Channel(channel))
            change(*target, value);
    };
}

void CQLHDSetView2HC::AddChannel(QBoxLayout& column, int channel)
{
    const int number = channel + 1;
    QGroupBox& modeGroup = AddGroup(tr("Counter %1").arg(number), QString("counter%1").arg(number), &column);
    QGridLayout& modes = AddGrid(modeGroup);
    AddModeList(modes, channel);
    AddWidthRow(modes, channel);
    AddLastModeRow(modes, channel);
    AddPresetGroup(column, channel);
    AddOptionGroup(column, channel);
    column.addStretch(1);
}

void CQLHDSetView2HC::AddModeList(QGridLayout& modes, int channel)
{
    const auto record = [this, channel] { return Channel(channel); };
    QStringList modeNames;
    if (const tagModule* module = Module()) {
        for (const tagMode& mode : module->modes)
            modeNames << mode.Name;
    }
    AddList(
        modes, CounterName(channel, "Mode"), tr("Counting &mode:"), modeNames,
        [record] { return record() ? ModeIndexOf(*record()) : -1; },
        ChangeOf(channel, [](tagHCMoudle& target, int index) { target.ModeCode = ModeCodeOf(index, target.Is32Bit); }));
}

void CQLHDSetView2HC::AddWidthRow(QGridLayout& modes, int channel)
{
    const auto record = [this, channel] { return Channel(channel); };
    auto* widths = new QHBoxLayout;
    modes.addWidget(new QLabel(tr("Counter width:")), modes.rowCount(), 0);
    modes.addLayout(widths, modes.rowCount() - 1, 1);
    const QString widthGroup = QString("width%1").arg(channel + 1);
    const Setter setWidth = ChangeOf(channel, [](tagHCMoudle& target, int is32Bit) {
        target.Is32Bit = is32Bit != 0;
        target.ModeCode = ModeCodeOf(ModeIndexOf(target), target.Is32Bit);
        // A 32-bit preset need not fit 16 bits.
        if (!target.Is32Bit)
            target.Presets = tagHCMoudle{}.Presets;
    });
    const auto getWidth = [record] { return record() ? int(record()->Is32Bit) : -1; };
    AddRadio(*widths, widthGroup, CounterName(channel, "Width16"), tr("&16 bits"), 0, getWidth, setWidth);
    AddRadio(*widths, widthGroup, CounterName(channel, "Width32"), tr("&32 bits"), 1, getWidth, setWidth);
    widths->addStretch(1);
}

void CQLHDSetView2HC::AddLastModeRow(QGridLayout& modes, int channel)
{
    const int number = channel + 1;
    const auto record = [this, channel] { return Channel(channel); };
    auto* options = new QHBoxLayout;
    QLabel& optionLabel = *new QLabel(tr("Option of the last mode:"));
    modes.addWidget(&optionLabel, modes.rowCount(), 0);
    modes.addLayout(options, modes.rowCount() - 1, 1);
    const auto getOption = [record] { return record() ? int(record()->LastModeOption) : -1; };
    const Setter setOption = ChangeOf(channel, [](tagHCMoudle& target, int on) { target.LastModeOption = on != 0; });
    QAbstractButton& off = AddRadio(*options, QString("lastMode%1").arg(number), CounterName(channel, "VariantA"),
                                    tr("Variant &A"), 0, getOption, setOption);
    QAbstractButton& on = AddRadio(*options, QString("lastMode%1").arg(number), CounterName(channel, "VariantB"),
                                   tr("Variant &B"), 1, getOption, setOption);
    off.setToolTip(tr("Sends 0 in the word after the mode code of counter %1").arg(number));
    on.setToolTip(tr("Sends 1 in the word after the mode code of counter %1").arg(number));
    options->addStretch(1);
    const auto lastModeChosen = [this, record] {
        return record() && ModeCount() > 0 && ModeIndexOf(*record()) == ModeCount() - 1;
    };
    EnableWhen(optionLabel, lastModeChosen);
    EnableWhen(off, lastModeChosen);
    EnableWhen(on, lastModeChosen);
}

void CQLHDSetView2HC::AddPresetGroup(QBoxLayout& column, int channel)
{
    const int number = channel + 1;
    const auto record = [this, channel] { return Channel(channel); };
    QGroupBox& presetGroup = AddGroup(tr("Presets of counter %1").arg(number), {}, &column);
    QGridLayout& presets = AddGrid(presetGroup);
    const QString labels[] = {tr("Preset &1:"), tr("Preset &2:"), tr("Preset &3:"), tr("Preset &4:")};
    for (std::size_t index = 0; index < 4; ++index) {
        auto field = std::make_shared<CNumberField*>(nullptr);
        const auto refused = [this, number, index, field] {
            return tr("Module %1, counter %2: preset %3 must lie from %4 to %5.")
                .arg(GetModuleIndex())
                .arg(number)
                .arg(index + 1)
                .arg((*field)->Lowest())
                .arg((*field)->Highest());
        };
        CNumberField& preset = AddNumber(
            presets, CounterName(channel, "Preset") + QString::number(index + 1), labels[index],
            std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            [record, index] { return record() ? record()->Presets[index] : 0; },
            ChangeOf(channel, [index](tagHCMoudle& target, int value) { target.Presets[index] = value; }), refused);
        *field = &preset;
        RestoreRefusedTo(preset, [this, record, channel, index, &preset] {
            const int opened = m_opened[static_cast<std::size_t>(channel)].Presets[index];
            return preset.Accepts(opened) || !record() ? opened : record()->Presets[index];
        });
        // Eleven characters hold the longest 32-bit number with its sign.
        preset.setMaxLength(11);
        // Each channel's presets follow that channel's width, which may also have set them.
        AddRefresher([record, index, &preset] {
            if (tagHCMoudle* target = record()) {
                target->Is32Bit ? preset.SetRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                                : preset.SetRange(0, Max16);
                preset.SetValue(target->Presets[index]);
            }
        });
    }
}

void CQLHDSetView2HC::AddOptionGroup(QBoxLayout& column, int channel)
{
    const int number = channel + 1;
    const auto record = [this, channel] { return Channel(channel); };
    QGroupBox& optionGroup = AddGroup(tr("Options of counter %1").arg(number), {}, &column);
    auto* optionGrid = new QGridLayout(&optionGroup);
    for (std::size_t option = 0; option < 9; ++option) {
        auto* cell = new QHBoxLayout;
        optionGrid->addLayout(cell, static_cast<int>(option / 2), static_cast<int>(option % 2));
        AddCheck(
            *cell, CounterName(channel, "Option") + QString::number(option + 1), tr("Option %1").arg(option + 1),
            [record, option] { return record() && record()->Options[option]; },
            ChangeOf(channel, [option](tagHCMoudle& target, int checked) { target.Options[option] = checked != 0; }))
            .setToolTip(tr("Sets bit %1 of the option word of counter %2; the module's manual says what it does")
                            .arg(option)
                            .arg(number));
    }
}

void CQLHDSetView2HC::RestoreDefaults()
{
    for (int channel = 0; channel < 2; ++channel) {
        if (tagHCMoudle* target = Channel(channel))
            *target = {};
    }
}
