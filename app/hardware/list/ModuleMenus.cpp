#include "app/hardware/list/ModuleMenus.h"

namespace {

constexpr Command Id(int number)
{
    return static_cast<Command>(number);
}

constexpr tagModuleMenuRow IORows[] = {
    {"RI2D-0008ERN", Id(10363), Id(10296)}, {"RI2D-0008ETN", Id(10364), Id(10297)},
    {"RI2D-0808ERN", Id(10368), Id(10301)}, {"RI2D-0808ETN", Id(10369), Id(10302)},
    {"RI2D-0800ENN", Id(10367), Id(10300)}, {"RI2D-1600ENN", Id(10370), Id(10303)},
    {"RI2D-0016ETN", Id(10366), Id(10299)}, {"RI2D-0016ERN", Id(10365), Id(10298)},
    {"RI2D-1616ETN", Id(10374), Id(10307)}, {"RI2D-1616ERN", Id(10372), Id(10305)},
    {"RI2D-1616ET", Id(10373), Id(10306)},  {"RI2D-1616ER", Id(10371), Id(10304)},
};

constexpr tagModuleMenuRow SpecialRows[] = {
    {"RI2D-4AD", Id(10383), Id(10316)},  {"RI2D-4PT", Id(10386), Id(10319)},    {"RI2D-4TC", Id(10387), Id(10320)},
    {"RI2D-4DA", Id(10385), Id(10318)},  {"RI2D-8TC", Id(10389), Id(10322)},    {"RI2D-2AD", Id(10376), Id(10309)},
    {"RI2D-2DA", Id(10378), Id(10311)},  {"RI2D-2AD2DA", Id(10377), Id(10310)}, {"RI2D-2PT", Id(10381), Id(10314)},
    {"RI2D-2TC", Id(10382), Id(10315)},  {"RI2D-2HC", Id(10379), Id(10312)},    {"RI2D-2PG", Id(10380), Id(10313)},
    {"RI2D-4ADH", Id(10384), Id(10317)}, {"RI2D-4WT", Id(10388), Id(10321)},    {"RI2D-GM", Id(10393), Id(10326)},
};

constexpr tagModuleMenuRow BoardRows[] = {
    {"RI2D-CAN-BD", Id(10390), Id(10323)},   {"RI2D-CAN-RS232-BD", Id(10391), Id(10324)},
    {"RI2D-RS485-BD", Id(10395), Id(10328)}, {"RI2D-ETH-BD", Id(10392), Id(10325)},
    {"RI2D-RS232-BD", Id(10394), Id(10327)},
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
