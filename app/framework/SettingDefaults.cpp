/*
 * Fills CConfigPersist with the values a setting has until one is stored: numbers and flags from
 * one table, the remote address and the colours separately. IsShowingSymbols relies on that table
 * for its answer.
 */
#include "app/framework/SettingDefaults.h"

#include "datamodel/core/ConfigPersist.h"
#include "datamodel/program/DrawingResources.h"

void RegisterSettingDefaults()
{
    using namespace Setting;
    // NoPosition enters as 65535, so a dialog coordinate that was never stored differs from a real
    // 0 at the screen's edge.
    const std::pair<const char*, quint32> numbers[] = {
        {ApplicationLook, 10511},

        {CommMode, 1},
        {ConnectionType, 0},
        {UserTimeout, 0},
        {SerialPort, 1},
        {BaudRate, 19200},
        {Parity, 0},
        {DataBits, 8},
        {StopBits, 1},
        {RemotePort, 22000},
        {IsInLAN, true},

        {ILLineNumbers, 0},
        {ElemCommentLines, 2},
        {ShowSymbol, false},
        {LDAlignColumn, 0},
        {LDAutoFormat, true},
        {FormatDeletesLines, true},
        {SFCAsksJumpTarget, true},
        {MonitorWithoutCompile, false},
        {DefaultLanguage, 0},
        {FindDialogX, NoPosition},
        {FindDialogY, NoPosition},
        {CompletionTips, true},
        {Acceleration3D, true},
    };
    for (const auto& [key, value] : numbers)
        CConfigPersist::SetDefalutValue(key, value);
    // Text does not fit the table, whose values are quint32.
    CConfigPersist::SetDefalutValue(RemoteIP, "192.168.1.10");
    RegisterColorDefaults();
}

bool IsShowingSymbols()
{
    return CConfigPersist::ReadNumber(Setting::ShowSymbol) != 0;
}
