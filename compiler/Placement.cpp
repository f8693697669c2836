#include "compiler/Placement.h"

namespace {

QString Unless(bool allowed, const char* code)
{
    return allowed ? QString() : QString(code);
}

} // namespace

QString PlacementError(const tagCompileResult& instruction, ProgType unit, EditContext context)
{
    switch (instruction.Placement) {
    case PlacementClass::MainOnly:
        // A chart makes its own step instructions.
        if (context == EditContext::LadderBlock)
            return Unless(instruction.Name != u"STL" && instruction.Name != u"RET", "EV112");
        return Unless(unit == ProgType::Main, "EV112");
    case PlacementClass::SubroutineOnly:
        return Unless(unit == ProgType::Subroutine, "EV113");
    case PlacementClass::InterruptOnly:
        return Unless(unit == ProgType::Interrupt, "EV114");
    case PlacementClass::Ordinary: {
        const bool isOutput = instruction.Kind == ElemKind::Box || instruction.Kind == ElemKind::Out;
        return Unless(!isOutput || context != EditContext::Transition, "EV117");
    }
    case PlacementClass::TransitionOnly:
        return Unless(context == EditContext::Transition, "EV119");
    case PlacementClass::NotInInterrupt:
        return Unless(unit != ProgType::Interrupt, "EV118");
    case PlacementClass::Never:
        return "EC001";
    default:
        return {};
    }
}
