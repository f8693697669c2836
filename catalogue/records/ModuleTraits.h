#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <iterator>

// What the system knows of a module from its two numbers: the catalogue's `TypeID` and the PLC's `TypeNo`. This is
// the one place that classifies them; a new kind of module is a row here.

/// The values of `TypeID` that name one module.
namespace ModuleId {
inline constexpr quint16 BuiltInAnalog = 0;
inline constexpr quint16 CanBoard = 501;
inline constexpr quint16 RsCanBoard = 502;
inline constexpr quint16 Rs485Board = 503;
inline constexpr quint16 PulseBoard = 504;
inline constexpr quint16 EthernetBoard = 505;
inline constexpr quint16 Rs232Board = 506;
} // namespace ModuleId

/// The values of `TypeNo` whose modules have settings of their own shape.
namespace ModuleNo {
inline constexpr quint16 Motion = 5;
inline constexpr quint16 TwoAnalogInputs = 0x1010;
inline constexpr quint16 FourAnalogInputs = 0x1020;
inline constexpr quint16 TwoAnalogOutputs = 0x2001;
inline constexpr quint16 FourAnalogOutputs = 0x2002;
inline constexpr quint16 HighSpeedCounter = 0x5010;
inline constexpr quint16 PulseOutput = 0x6001;
inline constexpr quint16 FourPreciseAnalogInputs = 0x7020;
inline constexpr quint16 Weighing = 0x8020;
inline constexpr quint16 AnalogInOut = 0x9011;
} // namespace ModuleNo

/// The family that a module belongs to: where it sits in the configuration and what it counts against.
enum class ModuleKind { BuiltIn, Main, IO, Special, Card, Unknown };

/// What a module's settings are, and so which form edits them.
enum class ModuleSetup {
    None,
    BuiltInAnalog,
    LoopControl,
    Main,
    IO,
    AnalogInput,
    AnalogOutput,
    CanBoard,
    CanRs232Board,
    Rs485Board,
    PulseBoard,
    EthernetBoard,
    Rs232Board,
    HighSpeedCounter,
    PulseOutput,
    Weighing,
    AnalogInOut,
    Motion,
};

/// The analog word blocks (U) that the module list shows for a module of a configuration.
enum class ModuleBlocks {
    None,
    /// The next block, when the module has analog channels.
    Own,
    /// U0 and U1, for the built-in analog function.
    BuiltInPair,
    /// U0, for a built-in function of one block.
    BuiltInOne,
};

struct tagModuleTraits
{
    ModuleKind kind = ModuleKind::Unknown;
    ModuleSetup setup = ModuleSetup::None;
    ModuleBlocks blocks = ModuleBlocks::None;
    /// Its id lies among those of the special modules and the boards, from 300 up, the round ones included. The
    /// special modules that the catalogue lists below them are the main modules' built-in functions.
    bool specialOrBoardId = false;
    /// Every mode of its analog inputs spans the wide range, whatever its description says.
    bool wideRange = false;
    /// Its PT inputs span the wide range, whatever their modes.
    bool widePtInputs = false;
    /// Its channels are analog outputs: the PLC takes their output settings where other channel modules have their
    /// input scales.
    bool analogOutputs = false;

    bool operator==(const tagModuleTraits&) const = default;
};

namespace ModuleTraitRows {

/// The ids from `first` up to the next row's.
struct tagIdRow
{
    quint16 first;
    ModuleKind kind;
    ModuleSetup setup;
    ModuleBlocks blocks;
    bool specialOrBoardId = false;
};

// The round ids 100, 200, 300 and 500 belong to no family, though the first three have the form of the ids above them.
inline constexpr tagIdRow ById[] = {
    {ModuleId::BuiltInAnalog, ModuleKind::BuiltIn, ModuleSetup::BuiltInAnalog, ModuleBlocks::BuiltInPair},
    {1, ModuleKind::BuiltIn, ModuleSetup::LoopControl, ModuleBlocks::BuiltInOne},
    {3, ModuleKind::Unknown, ModuleSetup::None, ModuleBlocks::None},
    {100, ModuleKind::Unknown, ModuleSetup::Main, ModuleBlocks::None},
    {101, ModuleKind::Main, ModuleSetup::Main, ModuleBlocks::None},
    {200, ModuleKind::Unknown, ModuleSetup::IO, ModuleBlocks::None},
    {201, ModuleKind::IO, ModuleSetup::IO, ModuleBlocks::Own},
    {300, ModuleKind::Unknown, ModuleSetup::AnalogInput, ModuleBlocks::Own, true},
    {301, ModuleKind::Special, ModuleSetup::AnalogInput, ModuleBlocks::Own, true},
    {400, ModuleKind::Special, ModuleSetup::AnalogOutput, ModuleBlocks::Own, true},
    {500, ModuleKind::Unknown, ModuleSetup::None, ModuleBlocks::Own, true},
    {ModuleId::CanBoard, ModuleKind::Card, ModuleSetup::CanBoard, ModuleBlocks::Own, true},
    {ModuleId::RsCanBoard, ModuleKind::Card, ModuleSetup::CanRs232Board, ModuleBlocks::Own, true},
    {ModuleId::Rs485Board, ModuleKind::Card, ModuleSetup::Rs485Board, ModuleBlocks::Own, true},
    {ModuleId::PulseBoard, ModuleKind::Card, ModuleSetup::PulseBoard, ModuleBlocks::Own, true},
    {ModuleId::EthernetBoard, ModuleKind::Card, ModuleSetup::EthernetBoard, ModuleBlocks::Own, true},
    {ModuleId::Rs232Board, ModuleKind::Card, ModuleSetup::Rs232Board, ModuleBlocks::Own, true},
    {507, ModuleKind::Card, ModuleSetup::None, ModuleBlocks::Own, true},
};

/// What a module's number says over its id. Its blocks hold only where the id gives none.
struct tagNumberRow
{
    quint16 typeNo;
    ModuleSetup setup;
    ModuleBlocks blocks = ModuleBlocks::None;
    bool wideRange = false;
    bool widePtInputs = false;
    bool analogOutputs = false;
};

inline constexpr tagNumberRow ByNumber[] = {
    {ModuleNo::Motion, ModuleSetup::Motion},
    {ModuleNo::TwoAnalogInputs, ModuleSetup::None, ModuleBlocks::None, true},
    {.typeNo = ModuleNo::FourAnalogInputs, .setup = ModuleSetup::None, .wideRange = true, .widePtInputs = true},
    {.typeNo = ModuleNo::TwoAnalogOutputs, .analogOutputs = true},
    {.typeNo = ModuleNo::FourAnalogOutputs, .analogOutputs = true},
    {ModuleNo::HighSpeedCounter, ModuleSetup::HighSpeedCounter},
    {ModuleNo::PulseOutput, ModuleSetup::PulseOutput},
    {ModuleNo::FourPreciseAnalogInputs, ModuleSetup::None, ModuleBlocks::None, true},
    {ModuleNo::Weighing, ModuleSetup::Weighing, ModuleBlocks::BuiltInOne},
    {ModuleNo::AnalogInOut, ModuleSetup::AnalogInOut},
};

constexpr const tagIdRow& RowOfId(quint16 typeId)
{
    return *std::prev(std::ranges::upper_bound(ById, typeId, {}, &tagIdRow::first));
}

} // namespace ModuleTraitRows

/// The family of a module, which its id alone decides.
constexpr ModuleKind ModuleKindOf(quint16 typeId)
{
    return ModuleTraitRows::RowOfId(typeId).kind;
}

/// Everything that a module's two numbers decide.
constexpr tagModuleTraits ModuleTraitsOf(quint16 typeId, quint16 typeNo)
{
    using namespace ModuleTraitRows;
    const tagIdRow& byId = RowOfId(typeId);
    tagModuleTraits traits{byId.kind, byId.setup, byId.blocks, byId.specialOrBoardId};
    const auto byNumber = std::ranges::find(ByNumber, typeNo, &tagNumberRow::typeNo);
    if (byNumber != std::end(ByNumber)) {
        if (byNumber->setup != ModuleSetup::None)
            traits.setup = byNumber->setup;
        if (traits.blocks == ModuleBlocks::None)
            traits.blocks = byNumber->blocks;
        traits.wideRange = byNumber->wideRange;
        traits.widePtInputs = byNumber->widePtInputs;
        traits.analogOutputs = byNumber->analogOutputs;
    }
    return traits;
}

/// A channel module's number gives, in its two low nibbles, the binary logarithms of its input and of its output
/// count; 3 is eight channels.
constexpr bool HasEightInputs(quint16 typeNo)
{
    return (typeNo >> 4 & 0xF) == 3;
}

constexpr bool HasEightOutputs(quint16 typeNo)
{
    return (typeNo & 0xF) == 3;
}

/// A board's number has one bit for each port that it occupies: two boards whose numbers share one cannot sit together.
constexpr bool BoardsShareAPort(quint16 oneTypeNo, quint16 otherTypeNo)
{
    return (oneTypeNo & otherTypeNo) != 0;
}
