#pragma once

/// The settings forms of the hardware document's modules. The numbers are those of the forms' layouts, and name them
/// (`moduleForm254`).
enum class ModuleFormKind {
    Special = 241,
    PulseGenerator = 242,
    AnalogBoard2AD2DA = 243,
    HighSpeedCounter = 244,
    PulseOutputBoard = 245,
    AnalogInput = 246,
    CanRs232 = 247,
    ExpansionCard = 248,
    AnalogOutput = 249,
    Ethernet = 250,
    TypeNumber5 = 251,
    InputOutput = 252,
    LoopControl = 253,
    MainModule = 254,
    Rs232Board = 255,
    Rs485Board = 256,
    Weighing = 257,
};
