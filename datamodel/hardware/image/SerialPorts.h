#pragma once

// A serial port in the image: its protocol word, then either seven values or the link network.

#include "datamodel/hardware/HardwareConfig.h"

class CImageStream;

// `portName` says which port a message is about.

/// A port without link network, whose protocol is one of three flags. Loading resets the protocols not chosen.
void SerializePlainPort(CImageStream& image, tagSerialPort& port, bool& own, bool& freedom, bool& modbus,
                        const QString& portName);

/// A port that can carry a link network. Loading resets nothing.
void SerializeLinkPort(CImageStream& image, PortProtocol& protocol, tagSerialPort& port, tagVODuruSet& link,
                       const QString& portName);
