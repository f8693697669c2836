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

// The data block as a whole.
inline constexpr char DataWithoutAddress[] = "EC010";
inline constexpr char DataTwice[] = "EC011";

// Rungs.
inline constexpr char NoCondition[] = "EC020";
inline constexpr char NoOutput[] = "EC021";
inline constexpr char OpenCircuit[] = "EC022";
inline constexpr char ShortCircuit[] = "EC023";
inline constexpr char Bridge[] = "EC024";
inline constexpr char Overlap[] = "EC025";
inline constexpr char FlowInBranch[] = "EC026";
inline constexpr char NotOnRail[] = "EC027";
inline constexpr char BlockMissing[] = "EC028";
inline constexpr char BlockNotJoined[] = "EC029";
inline constexpr char PushMissing[] = "EC030";
inline constexpr char PopMissing[] = "EC031";
inline constexpr char BranchesTooDeep[] = "EC032";

// Jumps, loops and calls.
inline constexpr char DuplicateLabel[] = "EC040";
inline constexpr char UndefinedLabel[] = "EC041";
inline constexpr char ForMissing[] = "EC042";
inline constexpr char NextMissing[] = "EC043";
inline constexpr char LoopsTooDeep[] = "EC044";
inline constexpr char UndefinedSubroutine[] = "EC045";
inline constexpr char ActualCount[] = "EC046";
inline constexpr char Recursion[] = "EC047";
inline constexpr char CallsTooDeep[] = "EC048";
inline constexpr char JumpIntoBody[] = "EC049";

// Steps and charts.
inline constexpr char StepNotFirst[] = "EC050";
inline constexpr char ReturnMissing[] = "EC051";
inline constexpr char ReturnMissingBefore[] = "EC052";
inline constexpr char ReturnWithoutStep[] = "EC053";
inline constexpr char AfterReturn[] = "EC054";
inline constexpr char DuplicateStep[] = "EC055";
inline constexpr char UndefinedStep[] = "EC056";
inline constexpr char StepInChart[] = "EC057";
inline constexpr char LooseChartElement[] = "EC058";
inline constexpr char NoStepAbove[] = "EC059";
inline constexpr char NoStepBelow[] = "EC060";
inline constexpr char TransitionMissing[] = "EC061";
inline constexpr char NeedsDoubleLine[] = "EC062";
inline constexpr char NeedsSingleLine[] = "EC063";
inline constexpr char OneTransNeeded[] = "EC064";

// Variables and units.
inline constexpr char DuplicateSymbol[] = "EC070";
inline constexpr char ReservedSymbol[] = "EC071";
inline constexpr char NoRoomForLocal[] = "EC072";
inline constexpr char NotLoaded[] = "EC073";
inline constexpr char BadCaption[] = "EC074";
inline constexpr char DuplicateUnit[] = "EC075";

// The image and its files.
inline constexpr char PartTooLarge[] = "EC080";
inline constexpr char HardwareNotStored[] = "EC081";
inline constexpr char CannotWrite[] = "EC082";
inline constexpr char CannotDelete[] = "EC083";
inline constexpr char PartDamaged[] = "EC084";
inline constexpr char HardwareNotLoaded[] = "EC085";
inline constexpr char PasswordUnreadable[] = "EC086";

// Conversions.
inline constexpr char Locked[] = "EC090";
inline constexpr char ChartNotMain[] = "EC091";
inline constexpr char NotDrawable[] = "EC092";
inline constexpr char TooWide[] = "EC093";
inline constexpr char TooManyRows[] = "EC094";
inline constexpr char NoChartShape[] = "EC095";
inline constexpr char NoChartLayout[] = "EC096";
inline constexpr char ActionTooLate[] = "EC097";
inline constexpr char OrderNotKept[] = "EC098";

} // namespace MessageCode
