/*
 * Looks up an icon name by program type or file type, in tables built on the first call.
 */
#include "app/shell/windows/ItemIcons.h"

#include "app/services/commands/CommandTable.h"

QIcon ItemIcon(const tagFileProp& item)
{
    static const std::map<ProgType, const char*> programs = {
        {ProgType::Main, "unit-main"},
        {ProgType::Subroutine, "unit-subroutine"},
        {ProgType::Interrupt, "unit-interrupt"},
    };
    static const std::map<FileType, const char*> others = {
        {FileType::GlobalVariables, "unit-variables"},
        {FileType::DataBlock, "unit-data-block"},
        {FileType::ElementMonitor, "unit-monitor-table"},
        {FileType::CrossReference, "unit-cross-reference"},
        {FileType::Hardware, "unit-hardware"},
        {FileType::ElementUse, "unit-element-use"},
        {FileType::MonitorChart, "office-chart-line"},
        {FileType::VisualPanel, "view-presentation"},
    };
    // A program file whose program type is not in the table falls through to the file types, and
    // what neither table knows gets an empty icon.
    if (IsProgramFile(item.FileType) && programs.contains(item.ProgType))
        return NamedIcon(programs.at(item.ProgType));
    return others.contains(item.FileType) ? NamedIcon(others.at(item.FileType)) : QIcon();
}
