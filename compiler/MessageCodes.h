#pragma once

/// The codes of catalogue/descriptions/Messages/Compiler.xml. Each message takes at most one text and one number.
namespace MessageCode {

// A single line.
inline constexpr char NoModel[] = "EV001";
inline constexpr char UnknownInstruction[] = "EV002";
inline constexpr char OperandCount[] = "EV003";
inline constexpr char Unreadable[] = "EV004";
inline constexpr char NotOctal[] = "EV005";
inline constexpr char UndefinedSymbol[] = "EV006";
inline constexpr char WrongKind[] = "EV007";
inline constexpr char NoIndex[] = "EV008";
inline constexpr char OutOfRange[] = "EV009";
inline constexpr char BlockPastEnd[] = "EV010";
inline constexpr char ReadOnly[] = "EV011";
inline constexpr char NotAnInteger[] = "EV012";
inline constexpr char TextTooLong[] = "EV013";
inline constexpr char TextNotStorable[] = "EV014";
inline constexpr char BadUnitName[] = "EV015";
inline constexpr char TooManyActuals[] = "EV016";
inline constexpr char NoSuchElements[] = "EV017";
inline constexpr char BadDataValue[] = "EV030";
inline constexpr char DataValueRange[] = "EV031";
inline constexpr char DataAddressRange[] = "EV032";
inline constexpr char RealNeedsTwoWords[] = "EV033";

} // namespace MessageCode
