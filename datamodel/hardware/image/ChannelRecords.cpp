#include "datamodel/hardware/image/ModuleRecords.h"

#include "datamodel/hardware/image/ImageStream.h"

#include <numeric>

namespace {

/// Indexes into a module's channel list, in the order in which the image has them.
using Channels = std::vector<int>;

constexpr int NibblesPerWord = 4;
/// The packed forms cover this many channels, whatever a module has.
constexpr int PackedChannels = 8;

Channels FromTo(int first, int end)
{
    Channels channels(std::max(end - first, 0));
    std::iota(channels.begin(), channels.end(), first);
    return channels;
}

/// The phrases that the records are made of.
class CChannelWords
{
public:
    CChannelWords(CImageStream& image, tagModule& module) : m_image(image), m_module(module) {}

    /// Ask first: the list comes from a file, and the other operations trust their indexes.
    bool Require(std::size_t count)
    {
        if (m_module.ChannelList.size() >= count)
            return true;
        m_image.Refuse(
            CImageStream::tr("The channel settings of %1 are incomplete. Remove the module and add it again.")
                .arg(m_module.TypeName));
        return false;
    }

    int Last() const { return static_cast<int>(m_module.ChannelList.size()) - 1; }
    tagMode& operator[](int channel) { return m_module.ChannelList[channel]; }

    /// One word with `fieldOf(channel)` of up to four channels, and `ones` in the nibbles that stay free.
    template <typename FieldOf>
    void Nibbles(const Channels& channels, FieldOf fieldOf, quint16 ones = 0)
    {
        m_image.Packed([&](CPackedWord& word) {
            word.Ones(ones);
            for (int shift = 0; const int channel : channels) {
                word.Number(fieldOf(channel), shift, 4,
                            CImageStream::tr("A setting of channel %1 of %2").arg(channel + 1).arg(m_module.TypeName));
                shift += 4;
            }
        });
    }

    void Codes(const Channels& channels, quint16 ones = 0)
    {
        Nibbles(
            channels, [this](int channel) -> qint16& { return (*this)[channel].Selection; }, ones);
    }

    void InputScales(const Channels& channels)
    {
        for (const int channel : channels) {
            m_image.Words((*this)[channel].Zero, (*this)[channel].Max);
            m_image.WordPlus((*this)[channel].Sample, 1);
        }
    }

    /// The scales of all, one word with their check bits, then their values.
    void Outputs(const Channels& channels)
    {
        for (const int channel : channels)
            m_image.Words((*this)[channel].Zero, (*this)[channel].Max);
        m_image.Packed([&](CPackedWord& word) {
            for (int bit = 0; const int channel : channels)
                word.Bit((*this)[channel].Check, bit++);
        });
        for (const int channel : channels)
            m_image.Words((*this)[channel].Out);
    }

private:
    CImageStream& m_image;
    tagModule& m_module;
};

/// Two channels that are not there, as the mode "not used".
constexpr quint16 UpperTwoUnused = 0xFF00;

void SerializeBuiltInWeighing(CImageStream& image, CChannelWords& words)
{
    if (!words.Require(1))
        return;
    const int channel = words.Last();
    constexpr quint16 upperThreeUnused = 0xFFF0;
    words.Codes({channel}, upperThreeUnused);
    words.InputScales({channel});
    image.Constant(0, 9);
    image.Words(words[channel].ExtraValue);
    image.Constant(0, 3);
}

// Channels 0 to 3 are the analog inputs and 6 and 7 the temperature inputs; the PLC has four places for them all.
void SerializeBuiltInInputs(CChannelWords& words, int analogInputs)
{
    const Channels analog{0, 1, 2, 3};
    const Channels mixed{0, 1, 6, 7};
    if (analogInputs == 0) {
        words.Codes({6, 7}, UpperTwoUnused);
        words.InputScales({6, 7, 0, 1});
        return;
    }
    words.Codes(analogInputs >= 4 ? analog : mixed);
    words.InputScales(analogInputs >= 3 ? analog : mixed);
}

void SerializeLoopTuning(CImageStream& image, tagLCControl& loop)
{
    image.Words(loop.SetPoint, loop.Offset, loop.ControlPeriod, loop.ProportionalBand, loop.IntegralTime,
                loop.DerivativeTime, loop.OutputHigh, loop.OutputLow);
}

/// Calls `visit` for each of a loop's six small settings, in the image's order, with a function that picks it.
template <typename Visit>
void ForEachLoopSwitch(Visit visit)
{
    const auto switchAt = [](int index) {
        return [index](tagLCControl& loop) -> bool& { return loop.Switches[index]; };
    };
    visit(switchAt(0));
    visit(switchAt(1));
    visit([](tagLCControl& loop) -> quint16& { return loop.Flags; });
    visit(switchAt(3));
    visit(switchAt(4));
    visit(switchAt(2));
}

// It does not fit the packed words, and follows them whole.
void SerializeNinthLoop(CImageStream& image, CChannelWords& words, tagLCControl& loop)
{
    const int channel = words.Last();
    image.Words(words[channel].Selection);
    words.InputScales({channel});
    image.Words(words[channel].Check);
    ForEachLoopSwitch([&](auto pick) { image.Words(pick(loop)); });
    SerializeLoopTuning(image, loop);
    image.Words(loop.InputHigh, loop.InputLow);
}

} // namespace

void SerializeHardwareChannelModule(CImageStream& image, tagModule& module)
{
    CChannelWords words(image, module);
    if (!words.Require(PackedChannels))
        return;

    const bool eightInputs = HasEightInputs(module.TypeNo);
    const bool eightOutputs = HasEightOutputs(module.TypeNo);
    words.Codes(FromTo(0, NibblesPerWord));
    if (eightInputs || eightOutputs)
        words.Codes(FromTo(NibblesPerWord, PackedChannels));

    if (module.Traits().analogOutputs)
        words.Outputs(FromTo(0, NibblesPerWord));
    else
        words.InputScales(FromTo(0, eightInputs ? PackedChannels : NibblesPerWord));
}

void SerializeHardwareBuiltInAnalog(CImageStream& image, tagModule& module)
{
    CChannelWords words(image, module);
    if (module.SPECWT == 1)
        return SerializeBuiltInWeighing(image, words);
    if (!words.Require(PackedChannels))
        return;

    SerializeBuiltInInputs(words, module.SPECAD);
    const Channels outputs{4, 5};
    words.Codes(outputs, UpperTwoUnused);
    words.Outputs(outputs);
}

void SerializeHardwareBuiltInLC(CImageStream& image, tagModule& module, std::vector<tagLCControl>& loops)
{
    if (image.IsLoading())
        loops.assign(tagHardwareConfig::LoopCount, {});
    else if (loops.size() < tagHardwareConfig::LoopCount)
        return image.Refuse(CImageStream::tr("The control loop settings of %1 are incomplete.").arg(module.TypeName));

    CChannelWords words(image, module);
    const bool hasNinth = module.AD == tagHardwareConfig::LoopCount;
    if (!words.Require(hasNinth ? tagHardwareConfig::LoopCount : PackedChannels))
        return;

    const int packed = std::min<int>(module.AD, PackedChannels);
    std::vector<Channels> halves{FromTo(0, NibblesPerWord)};
    if (packed > NibblesPerWord)
        halves.push_back(FromTo(NibblesPerWord, packed));

    for (const Channels& half : halves) {
        words.Codes(half);
        words.InputScales(half);
    }
    for (const Channels& half : halves)
        words.Nibbles(half, [&](int channel) -> qint16& { return words[channel].Check; });
    ForEachLoopSwitch([&](auto pick) {
        for (const Channels& half : halves)
            words.Nibbles(
                half, [&](int channel) -> auto& { return pick(loops[channel]); });
    });
    for (tagLCControl& loop : std::span(loops).first(packed))
        SerializeLoopTuning(image, loop);
    for (tagLCControl& loop : std::span(loops).first(packed))
        image.Words(loop.InputHigh, loop.InputLow);
    if (hasNinth)
        SerializeNinthLoop(image, words, loops.back());
}

void serializeHardware2AD2DAModule(CImageStream& image, tagModule& module)
{
    CChannelWords words(image, module);
    if (!words.Require(4))
        return;
    const Channels inputs{0, 1};
    const Channels outputs{2, 3};
    words.Codes(inputs);
    words.InputScales(inputs);
    words.Codes(outputs);
    words.Outputs(outputs);
}
