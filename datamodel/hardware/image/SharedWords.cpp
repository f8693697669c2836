#include "datamodel/hardware/image/SharedWords.h"

#include "datamodel/hardware/FlagChoice.h"
#include "platform/Numbers.h"

void SerializeOutputMode(CImageStream& image, bool& mode0, bool& mode1, bool& mode2)
{
    // The PLC numbers the first two the other way round.
    const CFlagChoice choice(mode1, mode0, mode2);
    constexpr int defaultMode = 1;
    int mode = choice.Chosen(defaultMode);
    image.Words(mode);
    if (image.IsLoading())
        choice.Choose(mode);
}

void SerializeRecordHeader(CImageStream& image, std::size_t& records, qsizetype words, const QString& what)
{
    image.Packed([&](CPackedWord& word) {
        word.Number(records, 12, 4, CImageStream::tr("The number of %1").arg(what));
        word.Number(words, 0, 12, CImageStream::tr("The number of setting words of the %1").arg(what));
    });
}

tagModule* AppendLoadedModule(CImageStream& image, tagHardwareConfig& config, std::optional<tagModule> described,
                              const QString& name)
{
    if (!described)
        image.Refuse(
            CImageStream::tr("The hardware configuration holds %1, which this PLC series does not know.").arg(name));
    return image.Ok() ? &config.Modules.emplace_back(std::move(*described)) : nullptr;
}

QString ModuleNumberText(quint16 typeNo)
{
    return CImageStream::tr("the module 16#%1").arg(FormatDigits(typeNo, 16, 4));
}

void SerializeLinkRange(CImageStream& image, quint16& start, quint16& end)
{
    auto length = static_cast<quint16>(end - start + 1);
    image.Packed([&](CPackedWord& word) {
        word.Number(start, 8, 8, CImageStream::tr("The offset of a link station's register range"));
        word.Number(length, 0, 8, CImageStream::tr("The length of a link station's register range"));
    });
    end = static_cast<quint16>(start + length - 1);
}

void SerializeLinkStation(CImageStream& image, tagVODuruStation& station)
{
    image.Words(station.Station);
    SerializeLinkRange(image, station.Start1, station.End1);
    SerializeLinkRange(image, station.Start2, station.End2);
}
