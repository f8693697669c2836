#pragma once

// The body of the download's hardware part. It is a row of sections, each of which begins with its number:
//    1-5   the main module, retentive ranges, outputs, times, inputs, passwords     ProjectSections.cpp
//    6-7   the main module's serial ports                                           SerialPorts.cpp
//    8     special modules, built in or not                                         SpecialModules.cpp
//    9     I/O modules                                                              IOModules.cpp
//    10    the board                                                                Boards.cpp
//    11    the Ethernet board; left out when there is none                          Ethernet.cpp
// The PLC reads these bytes as they are. Some lengths disagree with what follows them: they are the PLC's too.

#include "datamodel/hardware/HardwareConfig.h"
#include "datamodel/hardware/image/ImageStream.h"

/// The version in the frame head of every image that we write.
inline constexpr quint16 HardwareImageVersion = 0x0300;

struct tagImageContext
{
    /// Describes the modules that a loaded image names. Without it loading makes no modules and ends after section 7.
    const CXMLHDSetQueryer* Queryer = nullptr;
    /// That of the frame being loaded.
    quint16 Version = HardwareImageVersion;
};

/// Stores or loads all sections; `image.Ok()` tells the outcome. A loading archive holds the body and nothing after it.
void SerializeHardwareImage(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context);

// The sections. Those that load modules append them to the configuration, in the order of the image.
void SerializeHardwareOneToFive(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context);
void SerializeHardwareSixToSeven(CImageStream& image, tagHardwareConfig& config);
void SerializeHardwareEight(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context);
void SerializeHardwareNine(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context);
void SerializeHardwareTen(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context);
void SerializeHardwareEleven(CImageStream& image, tagHardwareConfig& config, const tagImageContext& context);
