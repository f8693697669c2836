#include "app/hardware/forms/ModuleFormFactory.h"

#include "catalogue/records/Module.h"

std::optional<ModuleFormKind> ModuleFormKindOf(const tagModule& module)
{
    switch (module.TypeNo) {
    case ModuleNo::HighSpeedCounter:
        return ModuleFormKind::HighSpeedCounter;
    case ModuleNo::PulseOutput:
        return ModuleFormKind::PulseOutputBoard;
    case ModuleNo::Weighing:
        return ModuleFormKind::Weighing;
    case ModuleNo::AnalogInOut:
        return ModuleFormKind::AnalogBoard2AD2DA;
    case ModuleNo::Motion:
        return ModuleFormKind::TypeNumber5;
    default:
        break;
    }
    const int id = module.TypeID;
    struct tagIdRange
    {
        int first;
        int last;
        ModuleFormKind kind;
    };
    static constexpr tagIdRange ById[] = {
        {0, 0, ModuleFormKind::Special},
        {1, 2, ModuleFormKind::LoopControl},
        {100, 199, ModuleFormKind::MainModule},
        {200, 299, ModuleFormKind::InputOutput},
        {300, 399, ModuleFormKind::AnalogInput},
        {400, 499, ModuleFormKind::AnalogOutput},
        {ModuleId::CanBoard, ModuleId::CanBoard, ModuleFormKind::ExpansionCard},
        {ModuleId::RsCanBoard, ModuleId::RsCanBoard, ModuleFormKind::CanRs232},
        {ModuleId::Rs485Board, ModuleId::Rs485Board, ModuleFormKind::Rs485Board},
        {ModuleId::PulseBoard, ModuleId::PulseBoard, ModuleFormKind::PulseGenerator},
        {ModuleId::EthernetBoard, ModuleId::EthernetBoard, ModuleFormKind::Ethernet},
        {ModuleId::Rs232Board, ModuleId::Rs232Board, ModuleFormKind::Rs232Board},
    };
    for (const tagIdRange& range : ById) {
        if (id >= range.first && id <= range.last)
            return range.kind;
    }
    return std::nullopt;
}
