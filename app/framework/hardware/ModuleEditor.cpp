/*
 * Adds, moves and removes modules in the open project's hardware list and keeps the named U words
 * in step with it. Slot 0 holds the main module; the other slots follow in list order, and a
 * module's first U block is the sum of the blocks before it. A change therefore works out its
 * block positions while the old list still stands, then alters the list, renumbers where slots
 * shift, and ends in AfterChange. Limits are asked of the main module that is first in the list at
 * that moment.
 */
#include "app/framework/hardware/ModuleEditor.h"

#include "app/services/Services.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "datamodel/hardware/ModuleLimits.h"

namespace {

bool Holds(const std::vector<tagModule>& modules, quint16 typeId)
{
    return std::ranges::find(modules, typeId, &tagModule::TypeID) != modules.end();
}

} // namespace

CHDSetData& CModuleEditor::Hardware() const
{
    return *m_services.module.GetDataCenter().GetHDSetDataPtr();
}

std::vector<tagModule>& CModuleEditor::Modules() const
{
    return *Hardware().GetHDsetProAddr();
}

// A slot past the end counts the whole list, which ReplaceMainModule uses to get the total.
int CModuleEditor::CountUBlocks(int slot) const
{
    int count = 0;
    for (int before = 0; before < std::min(slot, Hardware().GetModuleCount()); ++before)
        count += g_fUBlockCount(Modules()[before]);
    return count;
}

bool CModuleEditor::AddModule(quint16 typeId)
{
    return InsertModule(typeId, Hardware().GetModuleCount());
}

// Slots 1 up to the module count are accepted, and the count itself appends. With an empty list no
// slot passes, so LimitMessage finds a first module whenever it is called from here. An unknown id
// or a bad slot returns false without a message.
bool CModuleEditor::InsertModule(quint16 typeId, int slot)
{
    const std::optional<tagModule> module = m_services.module.GetHDSetQueryer()->GetModuleProByID(typeId);
    if (!module || slot < 1 || slot > Hardware().GetModuleCount())
        return false;
    if (const QString refusal = LimitMessage(*module); !refusal.isEmpty()) {
        m_services.prompts.Warn(refusal);
        return false;
    }
    Modules().insert(Modules().begin() + slot, *module);
    // Comes before AddUElem, so that the module handed over already carries its new slot number.
    Renumber();
    m_services.module.GetDataCenter().GetGVTData()->AddUElem(Modules()[slot]);
    AfterChange();
    return true;
}

QString CModuleEditor::LimitMessage(const tagModule& module) const
{
    return CModuleLimits(*m_services.module.GetHDSetQueryer(), Modules().front().TypeNo)
        .RefusalToAdd(Modules(), module);
}

// Both slots of the exchange must lie between 1 and the last one. With four modules, slot 1 cannot
// go up (the lower bound would be 0) and slot 3 cannot go down (the upper bound would be 4).
bool CModuleEditor::CanMoveModule(int slot, int step) const
{
    return std::min(slot, slot + step) > 0 && std::max(slot, slot + step) < Hardware().GetModuleCount();
}

void CModuleEditor::MoveModule(int slot, int step)
{
    if (!CanMoveModule(slot, step))
        return;
    // Either direction becomes an exchange of `upper` with the slot below it: slot 3 with step -1
    // and slot 2 with step 1 both give 2.
    const int upper = std::min(slot, slot + step);
    // The block counts are read from the old order, so this has to precede the swap of the
    // modules.
    ExchangeUBlocks(CountUBlocks(upper), g_fUBlockCount(Modules()[upper]), g_fUBlockCount(Modules()[upper + 1]));
    std::swap(Modules()[upper], Modules()[upper + 1]);
    Renumber();
    AfterChange();
}

/// Makes two neighbouring runs of blocks change places, each keeping its order.
void CModuleEditor::ExchangeUBlocks(int first, int upperCount, int lowerCount)
{
    CGVTFileData& globals = *m_services.module.GetDataCenter().GetGVTData();
    // Carries the upper run down one block at a time, its last block first. With first 2,
    // upperCount 2 and lowerCount 1 the calls are (3, 4) and then (2, 3), so A B C becomes C A B.
    // If either count is 0, nothing is called.
    for (int start = first + upperCount - 1; start >= first; --start) {
        for (int block = start; block < start + lowerCount; ++block)
            globals.AfterTransUUpdate(block, block + 1);
    }
}

bool CModuleEditor::RemoveModule(int slot)
{
    if (slot < 1 || slot >= Hardware().GetModuleCount())
        return false;
    Renumber();
    // A copy, because its kind is still needed after the element has been erased.
    const tagModule module = Modules()[slot];
    const QString question = module.Kind() == ModuleKind::Special
                                 ? tr("[%1] Remove this module? The names of its U words are deleted, and the U "
                                      "addresses of the special modules after it change.")
                                 : tr("[%1] Remove this module?");
    if (!m_services.prompts.AskOkCancel(question.arg(module.TypeName)))
        return false;

    // One call for each block the module takes, made while the module is still in the list; after
    // the erase the slot would hold its successor.
    for (int block = 0; block < g_fUBlockCount(module); ++block)
        m_services.module.GetDataCenter().GetGVTData()->RemoveUElem(Modules()[slot]);
    Modules().erase(Modules().begin() + slot);
    Renumber();
    if (module.Kind() == ModuleKind::Card)
        ResetRecordsOfAbsentBoards();
    AfterChange();
    return true;
}

// Looks at the list after the erase, so the settings stay as long as another board of the same
// type remains.
void CModuleEditor::ResetRecordsOfAbsentBoards()
{
    CHDSetData& hardware = Hardware();
    if (!Holds(Modules(), ModuleId::CanBoard)) {
        hardware.InitialCanbusSet();
        hardware.InitialCanVODuruSet();
    }
    if (!Holds(Modules(), ModuleId::RsCanBoard)) {
        hardware.InitialRS232();
        hardware.InitialRSCanSet();
        hardware.InitialRSCanVODuruSet();
        hardware.InitialRSFreedomSet();
        hardware.InitialRSModbusSet();
    }
}

// Builds what the main module brings along by itself and strikes one entry of the same type for
// each of those from a copy of the list. If the bare set has one of a type and the list has two,
// one stays. The list must not be empty.
std::vector<tagModule> CModuleEditor::ExpansionModules() const
{
    tagHardwareConfig bare;
    bare.Modules = {Modules().front()};
    bare.addPrivateModule(*m_services.module.GetHDSetQueryer());

    std::vector<tagModule> expansions = Modules();
    for (const tagModule& builtIn : bare.Modules) {
        if (const auto found = std::ranges::find(expansions, builtIn.TypeID, &tagModule::TypeID);
            found != expansions.end())
            expansions.erase(found);
    }
    std::erase_if(expansions, [](const tagModule& module) { return module.Kind() == ModuleKind::BuiltIn; });
    return expansions;
}

void CModuleEditor::ReplaceMainModule(const tagModule& main)
{
    const std::vector<tagModule> expansions = Modules().empty() ? std::vector<tagModule>() : ExpansionModules();
    int expansionBlocks = 0;
    for (const tagModule& module : expansions)
        expansionBlocks += g_fUBlockCount(module);
    // Treats the expansions' blocks as one run at the end: 5 blocks in all with 2 for expansions
    // gives 3. It has to be read before SetMainModule changes the list.
    const int oldFirstBlock = CountUBlocks(Hardware().GetModuleCount()) - expansionBlocks;

    Hardware().SetMainModule(main, nullptr, false);
    const int newFirstBlock = CountUBlocks(Hardware().GetModuleCount());
    // Shifts the expansions' names to where their blocks now begin. From 1 to 3 with 2 expansion
    // blocks, blocks 1-2 change places with 3-4; from 3 to 1 the same exchange brings them back.
    // Equal positions lead to no exchange.
    if (newFirstBlock > oldFirstBlock)
        ExchangeUBlocks(oldFirstBlock, expansionBlocks, newFirstBlock - oldFirstBlock);
    else
        ExchangeUBlocks(newFirstBlock, oldFirstBlock - newFirstBlock, expansionBlocks);

    QStringList surplus;
    // Each module is checked against the list as filled so far, and is added even when it is over
    // the limit, so that its settings are not lost.
    for (const tagModule& module : expansions) {
        if (!LimitMessage(module).isEmpty())
            surplus << module.TypeName;
        Hardware().AddModule(module);
    }
    m_services.module.GetDataCenter().GetGVTData()->InitializeUElem();
    AfterChange();
    if (!surplus.isEmpty()) {
        m_services.prompts.Warn(tr("%1 has no room for these modules, which are still in the list: %2. Remove them "
                                   "before you download the project.")
                                    .arg(main.TypeName, surplus.join(", ")));
    }
}

void CModuleEditor::Renumber()
{
    quint16 slot = 0;
    for (tagModule& module : Modules())
        module.number = slot++;
}

void CModuleEditor::AfterChange()
{
    m_services.project.SetModifiedFlag(true);
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventGVTChanged());
    m_services.workspace.RefreshHardwareTree();
}
