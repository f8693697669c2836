#pragma once

#include "catalogue/Almanac.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/support/TestSupport.h"

using Words = std::vector<quint16>;

Words operator+(Words first, const Words& second);

/// A new project's hardware on a model of the shipped catalogue.
class CHardwareRig
{
public:
    explicit CHardwareRig(quint16 mainTypeNo = 0x8C44);

    const CXMLHDSetQueryer& Catalogue() const { return *m_queryers.Hardware; }
    tagModule& Module(int slot) { return data.GetHDsetProAddr()->at(slot); }
    tagModule& AddByNumber(quint16 typeNo);
    tagModule& AddById(quint16 typeId);

    /// Empty when storing fails.
    QByteArray Frame();
    Words Body();
    bool Load(const Words& body, quint16 version = 0x0300);

    CDataCenter dataCenter;
    CHDSetData data{&dataCenter};

private:
    tagModuleQueryers m_queryers;
};

QByteArray FrameOf(const Words& body, quint16 version = 0x0300);
Words Slice(const Words& words, std::size_t first, std::size_t count = std::dynamic_extent);

/// Loads the image into a new project, which must then store the same bytes, and gives that project's configuration.
tagHardwareConfig Uploaded(CHardwareRig& rig);

/// Channel c gets the mode c + 1, the scale 0xc1 to 0xc2, the value 0xc3 and, when c is odd, its check.
void NumberChannels(tagModule& module);
/// The scale and the samples of each channel, as NumberChannels gives them.
Words Scales(std::initializer_list<quint16> channels);
