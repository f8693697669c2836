#pragma once

// Settings and records name a serial port by a number, COM n:
//
//     1 to 32     /dev/ttyS0 to /dev/ttyS31
//     101 to 200  /dev/ttyUSB0 onwards
//     201 to 300  /dev/ttyACM0 onwards
//
// The environment variable RER_COM<n> gives a number to any other device: RER_COM9=/dev/pts/4.

#include <cstdint>
#include <string>
#include <vector>

struct tagComPort
{
    std::uint32_t number = 0;
    std::string device;

    bool operator==(const tagComPort&) const = default;
};

/// Empty when the number stands for no device.
std::string ComPortDevice(std::uint32_t number);

/// The ports that this computer has now, by number.
std::vector<tagComPort> AvailableComPorts();
