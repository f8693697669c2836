/*
 * Fills tree items with groups of instructions or modules, taking the content from the catalogue
 * queryers and making each item through CProjectTree::AddNode. The kind and value stored in an
 * item tell later what it offers, so a module carries its TypeID. Both fillers only append, so a
 * parent that is filled again must be emptied first.
 */
#include "app/shell/workspace/Catalogues.h"

#include "app/services/commands/CommandTable.h"
#include "app/shell/workspace/ProjectTree.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/records/SeriesTraits.h"

namespace {

QString InstructionText(const CXMLInsQueryer& instructions, const QString& name)
{
    QString description = instructions.GetInstructionDesc(name);
    // One closing full stop, Western or ideographic, is dropped so that it does not stand before
    // the bracket: ABC with "Adds." reads ABC(Adds).
    if (description.endsWith(u'.') || description.endsWith(u'\u3002'))
        description.chop(1);
    return QString("%1(%2)").arg(name, description);
}

void AddModuleGroup(QTreeWidgetItem& parent, const std::vector<tagModule>& modules)
{
    // front() below needs at least one module. Its Fname titles the group even when that module is
    // BuiltIn and so not listed.
    if (modules.empty())
        return;
    QTreeWidgetItem& group = *CProjectTree::AddNode(parent, {NodeKind::CatalogueGroup}, modules.front().Fname);
    for (const tagModule& module : modules) {
        if (module.Kind() != ModuleKind::BuiltIn) {
            CProjectTree::AddNode(group, {NodeKind::CatalogueModule, module.TypeID}, module.TypeName)
                ->setToolTip(0, module.Remark);
        }
    }
}

} // namespace

void FillInstructionList(QTreeWidgetItem& parent, const CXMLInsQueryer& instructions, InstructionList list)
{
    const QIcon folder = NamedIcon("folder");
    const QIcon icon = NamedIcon(list == InstructionList::SfcTree ? "sfc-step" : "ld-instruction");
    for (const tagFuncType& category : instructions.GetAllFuncType(list)) {
        QTreeWidgetItem& group = *CProjectTree::AddNode(parent, {NodeKind::CatalogueGroup}, category.Caption, folder);
        for (const QString& name : instructions.GetInsByFuncType(list, category.Type)) {
            const QString text = list == InstructionList::SfcTree ? name : InstructionText(instructions, name);
            CProjectTree::AddNode(group, {NodeKind::Instruction}, text, icon)->setToolTip(0, text);
        }
    }
}

void FillModuleCatalogue(QTreeWidgetItem& parent, const CXMLHDSetQueryer& hardware, const QString& series,
                         const tagModule& main)
{
    if (hardware.GetModulePro(main.TypeNo).value_or(tagModulePro()).IOModSupport > 0)
        AddModuleGroup(parent, hardware.GetIOModule());
    const tagSeriesTraits& traits = SeriesTraitsOf(series);
    if (!traits.takesSpecialModulesAndBoards)
        return;

    const tagProgLimit limits = hardware.GetProgLimit(main.TypeNo);
    // A difference of 1 is not enough: 8 and 1 give 7 and add the group, 2 and 1 give 1 and do
    // not.
    if (limits.MaxSpecModule - limits.InterSpecModule > 1)
        AddModuleGroup(parent, hardware.GetSpecialModule());

    std::vector<tagModule> boards = hardware.GetCardModule();
    // The catalogue lists the RS232 board last.
    if (traits.withoutRs232Board.Has(HardwareVariantOf(main.TypeNo)) && !boards.empty())
        boards.pop_back();
    // A list that held only the removed board is empty by now and gets no group.
    AddModuleGroup(parent, boards);
}
