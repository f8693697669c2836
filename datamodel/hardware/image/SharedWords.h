#pragma once

// Words that several sections have in common.

#include "datamodel/hardware/HardwareConfig.h"
#include "datamodel/hardware/image/ImageStream.h"

#include <optional>

/// The PLC counts filter times from this value.
inline constexpr int FilterOffset = 3;

/// What the outputs do when the PLC stops.
void SerializeOutputMode(CImageStream& image, bool& mode0, bool& mode1, bool& mode2);

/// The head of a section of module records: their count and the words that they take, which loading does not need.
void SerializeRecordHeader(CImageStream& image, std::size_t& records, qsizetype words, const QString& what);

/// Appends a module that the image names. Without its description the image fails, and the result is null.
tagModule* AppendLoadedModule(CImageStream& image, tagHardwareConfig& config, std::optional<tagModule> described,
                              const QString& name);

/// How a message names a module that is known only by the PLC's number for it.
QString ModuleNumberText(quint16 typeNo);

/// A register range of a link station, as its start and its length.
void SerializeLinkRange(CImageStream& image, quint16& start, quint16& end);

/// The count of stations with the PLC's own number, the link value, and each station through `serializeStation`.
template <typename Link, typename SerializeStation>
void SerializeLinkNetwork(CImageStream& image, Link& link, SerializeStation serializeStation)
{
    std::size_t count = link.Stations.size();
    image.Packed([&](CPackedWord& word) {
        word.Number(link.OwnStation, 0, 8, CImageStream::tr("The PLC's own station in a link network"));
        word.Number(count, 8, 8, CImageStream::tr("The number of stations in a link network"));
    });
    image.Words(link.LinkValue);
    link.Stations.resize(count);
    for (auto& station : link.Stations)
        serializeStation(image, station);
}

/// A station of a serial or CAN link network.
void SerializeLinkStation(CImageStream& image, tagVODuruStation& station);
