#pragma once

// The bodies of the records of section 8. Each follows the module's code and its slot.

#include "datamodel/hardware/HardwareConfig.h"

class CImageStream;

// Modules whose settings are their channel list: ChannelRecords.cpp.
void SerializeHardwareChannelModule(CImageStream& image, tagModule& module);
void SerializeHardwareBuiltInAnalog(CImageStream& image, tagModule& module);
/// Loading replaces the loops.
void SerializeHardwareBuiltInLC(CImageStream& image, tagModule& module, std::vector<tagLCControl>& loops);
void serializeHardware2AD2DAModule(CImageStream& image, tagModule& module);

// Modules with blocks of their own: BlockRecords.cpp.
void SerializeHardware2HC(CImageStream& image, tagModule& module);
void SerializeHardware2PG(CImageStream& image, tagModule& module);
void serializeHardware2HWTModule(CImageStream& image, tagModule& module);
