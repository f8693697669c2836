// The rows of the global variable table that come from the model and its modules.

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/variables/GVTFileData.h"

#include <numeric>

int g_fUBlockCount(const tagModule& module)
{
    const tagModuleTraits traits = module.Traits();
    if (traits.blocks == ModuleBlocks::BuiltInPair)
        return 2;
    const ModuleKind kind = traits.kind;
    const bool isWeighing = kind != ModuleKind::Main && traits.setup == ModuleSetup::Weighing;
    return kind == ModuleKind::Special || kind == ModuleKind::BuiltIn || isWeighing ? 1 : 0;
}

void CGVTFileData::InitializeSystemList(ElemClass list)
{
    const CXMLHDSetQueryer* const queryer = m_dataCenter ? m_dataCenter->GetHDQueryer() : nullptr;
    if (!queryer)
        return;

    // Every address gets a row, because the editor can only name a system element that has one.
    std::map<int, tagSystemElement> elements;
    const tagAddressLimit limit = queryer->GetAddressLimitByName(ElemClassName(list));
    for (int number = limit.First; limit && number <= limit.Last; ++number)
        elements[number] = {number, {}, queryer->IsElemReadOnly(ElemAddress(list, number))};
    for (const tagSystemElement& described : queryer->GetSystemElements(list))
        elements[described.Number] = described;

    SystemRows rows;
    for (const auto& [number, element] : elements)
        rows.emplace_back(ElemAddress(list, number), element);
    ReplaceSystemRows(list, rows);
}

void CGVTFileData::InitializeUElem()
{
    if (!m_dataCenter || !m_dataCenter->GetHDQueryer())
        return;
    SystemRows rows;
    int block = 0;
    for (const tagModule& module : m_dataCenter->GetModules()) {
        AppendModuleRows(module, block, rows);
        block += g_fUBlockCount(module);
    }
    ReplaceSystemRows(ElemClass::U, rows);
}

void CGVTFileData::InitializeOtherElem()
{
    while (GetSize(ElemClass::Other) < LeastOtherRows)
        Add(std::make_unique<CGVTItem>(), ElemClass::Other);
}

void CGVTFileData::AddUElem(const tagModule& module)
{
    const std::optional<int> added = FirstBlockOf(module);
    if (!added)
        return;
    const std::span<const tagModule> later = m_dataCenter->GetModules().subspan(module.number + 1);
    if (std::ranges::any_of(later, g_fUBlockCount))
        RenumberUBlocks([&](int block) { return block < *added ? block : block + 1; });
    InitializeUElem();
}

void CGVTFileData::RemoveUElem(const tagModule& module)
{
    const std::optional<int> removed = FirstBlockOf(module);
    if (!removed)
        return;
    RenumberUBlocks([&](int block) -> std::optional<int> {
        if (block == *removed)
            return {};
        return block < *removed ? block : block - 1;
    });
    ClearSettledConflicts();
}

void CGVTFileData::AfterTransUUpdate(int firstBlock, int secondBlock)
{
    RenumberUBlocks([=](int block) {
        return block == firstBlock ? secondBlock : block == secondBlock ? firstBlock : block;
    });
}

void CGVTFileData::ReplaceSystemRows(ElemClass list, const SystemRows& rows)
{
    std::map<QString, std::unique_ptr<CGVTItem>> oldItems;
    for (auto& item : RemoveAll(list))
        oldItems.try_emplace(item->GetAddress().toUpper(), std::move(item));
    for (auto& item : RemoveAll(ElemClass::Other)) {
        if (!item->GetRW().isEmpty() && ListOf(item->GetAddress()) == list)
            oldItems.try_emplace(item->GetAddress().toUpper(), std::move(item));
        if (item)
            Add(std::move(item), ElemClass::Other);
    }

    for (const auto& [address, element] : rows) {
        std::unique_ptr<CGVTItem> item = std::move(oldItems[address]);
        if (!item)
            item = std::make_unique<CGVTItem>(address);
        item->SetComment(element.Comment);
        item->SetRW(element.Access());
        Add(std::move(item), list);
    }

    // A name is the user's work. It waits where it can be seen, and its access text tells that it came from here.
    for (auto& [address, item] : oldItems) {
        if (!item || item->GetName().isEmpty())
            continue;
        item->SetRW(tagSystemElement().Access());
        Add(std::move(item), ElemClass::Other);
    }
    ClearSettledConflicts();
}

void CGVTFileData::AppendModuleRows(const tagModule& module, int firstBlock, SystemRows& rows) const
{
    for (int block = 0; block < g_fUBlockCount(module); ++block) {
        for (const tagSystemElement& word : m_dataCenter->GetHDQueryer()->GetModuleWords(module, block))
            rows.emplace_back(QString("U%1.%2").arg(firstBlock + block).arg(word.Number), word);
    }
}

std::optional<int> CGVTFileData::FirstBlockOf(const tagModule& module) const
{
    if (!m_dataCenter || module.Kind() != ModuleKind::Special)
        return {};
    const std::span<const tagModule> modules = m_dataCenter->GetModules();
    if (module.number >= modules.size() || modules[module.number].TypeID != module.TypeID)
        return {};
    return std::transform_reduce(modules.begin(), modules.begin() + module.number, 0, std::plus(), g_fUBlockCount);
}

void CGVTFileData::RenumberUBlocks(const std::function<std::optional<int>(int block)>& newBlock)
{
    CElemAddressAnalyse analyser;
    for (const ElemClass list : {ElemClass::U, ElemClass::Other}) {
        for (auto& item : RemoveAll(list)) {
            analyser.Analyse(item->GetAddress());
            if (analyser.GetRegIndex() == ElemClass::U) {
                const std::optional<int> block = newBlock(analyser.GetRegOffset());
                if (!block)
                    continue;
                item->SetAddress(analyser.Compose(QString::number(*block)));
            }
            Add(std::move(item), list);
        }
    }
}

void CGVTFileData::ClearSettledConflicts()
{
    for (const std::vector<CGVTItem*>& namesakes : std::as_const(m_byName)) {
        if (namesakes.size() == 1)
            namesakes.front()->SetIsConflictName(false);
    }
}
