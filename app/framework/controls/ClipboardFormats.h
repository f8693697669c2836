#pragma once

/// The names under which the editors exchange their own content through CClipboard, as archive bytes.
namespace ClipboardFormat {
inline constexpr char MonitorRows[] = "ElemMon Clip Format";
inline constexpr char Ladder[] = "LD Clip Format";
inline constexpr char LocalVariables[] = "LVT Clip Format";
inline constexpr char Chart[] = "SFC Clip Format";
} // namespace ClipboardFormat
