#include "datamodel/hardware/image/ModuleRecords.h"

#include "datamodel/hardware/image/ImageStream.h"

#include <algorithm>

namespace {

// Choice n is bit n - 1, and choice 0 no bit. A later choice would not come back from an upload.
void SerializeOperation(CImageStream& image, quint16& operation, const QString& moduleName)
{
    constexpr int lastChoice = 7;
    if (image.IsLoading()) {
        const int choice = std::countr_zero(image.Archive().Read<quint16>()) + 1;
        operation = static_cast<quint16>(choice <= lastChoice ? choice : 0);
    } else if (operation > lastChoice) {
        image.Refuse(CImageStream::tr("A channel of %1 has the unknown operation %2.")
                         .arg(moduleName, QString::number(operation)));
    } else {
        image.Archive().Write<quint16>(static_cast<quint16>(operation == 0 ? 0 : 1 << (operation - 1)));
    }
}

/// The image carries no width: the PLC takes it from the low bit of the mode code, which is clear for 32 bits. A
/// counter that was never set up has the code 0 as well, so 0 means 32 bits only where a preset needs them.
bool CountsIn32Bits(const tagHCMoudle& channel)
{
    if (channel.ModeCode & 1)
        return false;
    if (channel.ModeCode != 0)
        return true;
    return std::ranges::any_of(channel.Presets, [](qint32 preset) { return preset < 0 || preset > 0xFFFF; });
}

} // namespace

// Is32Bit is not sent: the PLC takes the width from the mode code.
void SerializeHardware2HC(CImageStream& image, tagModule& module)
{
    for (tagHCMoudle& channel : module.HC) {
        image.Words(channel.ModeCode, channel.LastModeOption);
        image.DoubleWords(channel.Presets[0]);
        image.Packed([&](CPackedWord& word) {
            for (int bit = 0; bool& option : channel.Options)
                word.Bit(option, bit++);
        });
        // The second channel has its last two presets the other way round.
        if (&channel == &module.HC.front())
            image.DoubleWords(channel.Presets[1], channel.Presets[2], channel.Presets[3]);
        else
            image.DoubleWords(channel.Presets[1], channel.Presets[3], channel.Presets[2]);
        if (image.IsLoading())
            channel.Is32Bit = CountsIn32Bits(channel);
    }
}

void SerializeHardware2PG(CImageStream& image, tagModule& module)
{
    for (tagPGModule& channel : module.PG) {
        image.DoubleWords(channel.MaxSpeed);
        image.Words(channel.BaseSpeed);
        image.DoubleWords(channel.JogSpeed, channel.HomingSpeed);
        image.Words(channel.CreepSpeed, channel.ZeroSignalCount);
        image.DoubleWords(channel.HomePosition);
        image.Words(channel.DecelTime, channel.AccelTime);
        SerializeOperation(image, channel.Operation, module.TypeName);
        image.Packed([&](CPackedWord& word) {
            word.Bits(channel.PulseForm, 7, 2);
            for (std::size_t option = 0; option < channel.Options.size(); ++option)
                word.Bit(channel.Options[option], tagPGModule::OptionBits[option]);
        });
    }
}

void serializeHardware2HWTModule(CImageStream& image, tagModule& module)
{
    if (module.AD > module.WT.size())
        return image.Refuse(CImageStream::tr("%1 has %2 weighing channels, but the PLC takes at most %3.")
                                .arg(module.TypeName, QString::number(module.AD), QString::number(module.WT.size())));

    const std::span channels = std::span(module.WT).first(module.AD);
    image.Packed([&](CPackedWord& word) {
        for (int index = 0; tagWTModule & channel : channels)
            word.Number(channel.Mode, 4 * index++, 4, CImageStream::tr("A channel mode of %1").arg(module.TypeName));
    });
    for (tagWTModule& channel : channels)
        image.Words(channel.Sensitivity, channel.Check, channel.FullScale, channel.CalibrationWeight,
                    channel.AverageCount);
}
