#pragma once

/// The names of the settings, besides the colours.
namespace Setting {
inline constexpr char ApplicationLook[] = "application_look";

inline constexpr char CommMode[] = "comm_config/mode";
inline constexpr char ConnectionType[] = "current_connection_type";
inline constexpr char UserTimeout[] = "comm_config/user_timeout";
inline constexpr char SerialPort[] = "comm_config/serialport/port";
inline constexpr char BaudRate[] = "comm_config/serialport/baudrate";
inline constexpr char Parity[] = "comm_config/serialport/parity";
inline constexpr char DataBits[] = "comm_config/serialport/data_bits";
inline constexpr char StopBits[] = "comm_config/serialport/stop_bits";
inline constexpr char RemoteIP[] = "comm_config/UDP/remote_IP";
inline constexpr char RemotePort[] = "comm_config/UDP/remote_port";
inline constexpr char IsInLAN[] = "comm_config/UDP/is_in_LAN";

inline constexpr char ILLineNumbers[] = "nILLineNumber";
inline constexpr char ElemCommentLines[] = "nElemCommentLine";
inline constexpr char ShowSymbol[] = "bShowSymbol";
inline constexpr char LDAlignColumn[] = "LDAlignCol";
inline constexpr char LDAutoFormat[] = "LDFORMATFlag";
inline constexpr char FormatDeletesLines[] = "bFormatDelLine";
inline constexpr char SFCAsksJumpTarget[] = "bSFCRetJumpDlg";
inline constexpr char MonitorWithoutCompile[] = "bNoCompileMonit";
inline constexpr char DefaultLanguage[] = "DefaultLanguage";
inline constexpr char FindDialogX[] = "FindDlgPos_X";
inline constexpr char FindDialogY[] = "FindDlgPos_Y";
// The style bar's position alone has no default: a missing coordinate reads 0.
inline constexpr char ObjectStyleBarX[] = "ObjectStyleBarDlgPos_X";
inline constexpr char ObjectStyleBarY[] = "ObjectStyleBarDlgPos_Y";
inline constexpr char CompletionTips[] = "enable_acc_tooltip";
inline constexpr char Acceleration3D[] = "Enable3DAcceleration";

inline constexpr char AutoSave[] = "bAutoSave";
inline constexpr char AutoSaveMinutes[] = "nAutoSaveTime";
inline constexpr char DefaultModel[] = "DefaultPLCModel";
inline constexpr char ProjectsFolder[] = "RecentProjPath";

/// The value of a window's coordinate that was never stored.
inline constexpr int NoPosition = 0xFFFF;
} // namespace Setting

/// Call once before anything reads a setting.
void RegisterSettingDefaults();

/// Whether the editors show symbols instead of addresses.
bool IsShowingSymbols();
