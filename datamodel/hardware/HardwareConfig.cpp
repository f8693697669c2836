/*
 * Adds the modules that are built into a main module to the configuration's list, and keeps the
 * list of control loops long enough. The type number and SPECNAME of the main module decide what
 * is built in, and the catalogue supplies the entries.
 */
#include "datamodel/hardware/HardwareConfig.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/records/SeriesTraits.h"

namespace {

std::optional<tagModule> BuiltInFunction(const tagModule& main, const CXMLHDSetQueryer& queryer)
{
    if (main.SPECNAME.isEmpty() || HardwareVariantOf(main.TypeNo) == 0)
        return std::nullopt;

    for (tagModule& module : queryer.GetSpecialModule()) {
        // The generic analog entry stands for every function that has no entry before it.
        if (module.TypeName == main.SPECNAME || module.TypeName == u"VA1R-SPEC") {
            FitBuiltInModule(module, main);
            return std::move(module);
        }
    }
    return std::nullopt;
}

std::optional<tagModule> BuiltInBoardModule(const tagModule& main, const CXMLHDSetQueryer& queryer)
{
    const BuiltInBoard board = BuiltInBoardOf(main.TypeNo);
    if (board == BuiltInBoard::None)
        return std::nullopt;

    const std::vector<tagModule> boards = queryer.GetCardModule();
    if (boards.empty())
        return std::nullopt;
    // Rests on the catalogue's order: the CAN board comes first, and any other built-in board is
    // the last entry.
    return board == BuiltInBoard::Can ? boards.front() : boards.back();
}

} // namespace

void tagHardwareConfig::PadLoops()
{
    // Only ever grows the list; loops beyond LoopCount are kept.
    Loops.resize(std::max(Loops.size(), LoopCount));
}

void tagHardwareConfig::addPrivateModule(const CXMLHDSetQueryer& queryer)
{
    if (Modules.empty())
        return;
    // The function goes before the board, which fixes their slots: after a lone main module they
    // get 1 and 2, or the board gets 1 when there is no function.
    for (const auto builtIn : {BuiltInFunction, BuiltInBoardModule}) {
        if (std::optional<tagModule> module = builtIn(Modules.front(), queryer)) {
            module->number = static_cast<quint16>(Modules.size());
            Modules.push_back(std::move(*module));
        }
    }
}

void FitBuiltInModule(tagModule& builtIn, const tagModule& main)
{
    builtIn.TypeName = main.SPECNAME;
    builtIn.Remark = main.Remark1;
    // All four kinds of input count as analog inputs: 2 SPECAD, 1 SPECPT, 0 SPECLC and 1 SPECWT
    // make an AD of 4.
    builtIn.AD = static_cast<quint16>(main.SPECAD + main.SPECPT + main.SPECLC + main.SPECWT);
    builtIn.DA = main.SPECDA;
    builtIn.SPECAD = main.SPECAD;
    builtIn.SPECDA = main.SPECDA;
    builtIn.SPECPT = main.SPECPT;
    builtIn.SPECLC = main.SPECLC;
    builtIn.SPECWT = main.SPECWT;
}
