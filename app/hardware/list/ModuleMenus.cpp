/*
 * Ties each module model that can be added to its append and insert commands, in one constant
 * table per family. ModuleMenuRows gives the table of a family, and FindModuleMenuRow searches all
 * three for a command. The tables are static, so the spans and row pointers handed out stay valid.
 */
#include "app/hardware/list/ModuleMenus.h"

namespace {

/// In every row, the command that appends a model comes this far after the one that inserts it.
constexpr int AppendAfterInsert = 67;

// Only the insert number is written in the tables: 10296 gives 10363 for append. The Command
// values must keep this distance.
constexpr tagModuleMenuRow Row(const char* model, int insert)
{
    return {model, static_cast<Command>(insert + AppendAfterInsert), static_cast<Command>(insert)};
}

// CModuleProView finds a model in the catalogue by this exact name; a name that differs there is
// not offered.
constexpr tagModuleMenuRow IORows[] = {
    Row("RI2D-0008ERN", 10296), Row("RI2D-0008ETN", 10297), Row("RI2D-0808ERN", 10301), Row("RI2D-0808ETN", 10302),
    Row("RI2D-0800ENN", 10300), Row("RI2D-1600ENN", 10303), Row("RI2D-0016ETN", 10299), Row("RI2D-0016ERN", 10298),
    Row("RI2D-1616ETN", 10307), Row("RI2D-1616ERN", 10305), Row("RI2D-1616ET", 10306),  Row("RI2D-1616ER", 10304),
};

constexpr tagModuleMenuRow SpecialRows[] = {
    Row("RI2D-4AD", 10316),  Row("RI2D-4PT", 10319), Row("RI2D-4TC", 10320), Row("RI2D-4DA", 10318),
    Row("RI2D-8TC", 10322),  Row("RI2D-2AD", 10309), Row("RI2D-2DA", 10311), Row("RI2D-2AD2DA", 10310),
    Row("RI2D-2PT", 10314),  Row("RI2D-2TC", 10315), Row("RI2D-2HC", 10312), Row("RI2D-2PG", 10313),
    Row("RI2D-4ADH", 10317), Row("RI2D-4WT", 10321), Row("RI2D-GM", 10326),
};

constexpr tagModuleMenuRow BoardRows[] = {
    Row("RI2D-CAN-BD", 10323), Row("RI2D-CAN-RS232-BD", 10324), Row("RI2D-RS485-BD", 10328),
    Row("RI2D-ETH-BD", 10325), Row("RI2D-RS232-BD", 10327),
};

} // namespace

std::span<const tagModuleMenuRow> ModuleMenuRows(ModuleFamily family)
{
    switch (family) {
    case ModuleFamily::IO:
        return IORows;
    case ModuleFamily::Special:
        return SpecialRows;
    case ModuleFamily::Board:
        return BoardRows;
    }
    return {};
}

// `family` is written only on a match, so a caller's value survives a null result.
const tagModuleMenuRow* FindModuleMenuRow(Command command, ModuleFamily* family)
{
    for (const ModuleFamily kind : {ModuleFamily::IO, ModuleFamily::Special, ModuleFamily::Board}) {
        for (const tagModuleMenuRow& row : ModuleMenuRows(kind)) {
            if (row.append == command || row.insert == command) {
                if (family)
                    *family = kind;
                return &row;
            }
        }
    }
    return nullptr;
}
