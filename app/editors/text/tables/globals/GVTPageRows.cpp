/*
 * Builds, sorts and edits the rows that a page of the global variable table shows for one class of
 * elements. Rebuild fills m_rows: the class Other gets a row per stored item, while the remaining
 * classes count through the addresses the hardware allows and look up the stored item for each.
 * Edits arrive through SetText, Insert and Delete, which write to the table at once; name and
 * address edits also renew the conflict marks. Sort field and direction outlive a rebuild, so
 * SortRows can restore the order. Edits do not sort, so a changed row keeps its number until the
 * next sort.
 */
#include "app/editors/text/tables/globals/GVTPageRows.h"

#include "app/framework/grid/TableFunctions.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/CRTFileData.h"

#include <numeric>
#include <ranges>

namespace {

constexpr quint64 NoKey = CElemAddressParser::NoKey;

QString TextOf(const CGVTItemHolder& holder, GVTField field)
{
    switch (field) {
    case GVTField::Name:
        return holder.GetItem().GetName();
    case GVTField::Address:
        return holder.GetItem().GetAddress();
    case GVTField::Access:
        return holder.GetItem().GetRW();
    case GVTField::Use:
        return holder.GetUseText();
    case GVTField::Comment:
        return holder.GetItem().GetComment();
    default:
        return {};
    }
}

/// Rows without a valid address come last in both directions.
bool KeyComesFirst(quint64 key, quint64 other, bool ascending)
{
    // Relies on NoKey comparing greater than real keys. Descending, 9 comes before 5 because 9 >
    // 5; if either side is NoKey the ascending test is used instead, so NoKey still goes last.
    return ascending || key == NoKey || other == NoKey ? key < other : key > other;
}

} // namespace

CGVTFileData& CGVTPageRows::Table() const
{
    return *m_dataCenter.GetGVTData();
}

std::vector<GVTField> CGVTPageRows::GetFields() const
{
    using enum GVTField;
    if (IsSystemList())
        return {Number, Name, Address, Access, Use, Comment};
    if (m_list == ElemClass::Other)
        return {Number, Name, Address, Comment};
    return {Number, Name, Address, Use, Comment};
}

bool CGVTPageRows::IsEditable(GVTField field) const
{
    return field == GVTField::Name || (field == GVTField::Address && m_list == ElemClass::Other) ||
           (field == GVTField::Comment && !IsSystemList());
}

QString CGVTPageRows::GetText(int row, GVTField field) const
{
    return field == GVTField::Number ? QString::number(row + 1) : TextOf(At(row), field);
}

CGVTPageRows::Identities CGVTPageRows::GetOrder() const
{
    Identities order;
    for (int row = 0; row < GetCount(); ++row)
        order.push_back(GetIdentity(row));
    return order;
}

void CGVTPageRows::Rebuild()
{
    // Goes first, so that without a table or hardware data the page is empty rather than left with
    // rows pointing to old items.
    m_rows.clear();
    if (!m_dataCenter.GetGVTData() || !m_dataCenter.GetHDQueryer())
        return;
    if (m_list == ElemClass::Other) {
        AddOtherRows();
    } else {
        AddElementRows(*m_dataCenter.GetHDQueryer());
        AddUseTexts();
    }
    SortRows();
}

void CGVTPageRows::AddOtherRows()
{
    CElemAddressParser parser(m_dataCenter);
    for (const auto& item : Table().GetItems(m_list)) {
        // A copy, because Parse may rewrite its argument and reading the table must not change the
        // stored address.
        QString address = item->GetAddress();
        parser.Parse(address);
        m_rows.emplace_back(*item, item->IsAddressOk() || parser.IsComposite() ? parser.GetKey() : NoKey);
    }
}

void CGVTPageRows::AddElementRows(const CXMLHDSetQueryer& hardware)
{
    // Not the table's own lookup: that also finds an address typed on the page Other, whose row may be deleted there.
    QHash<QString, CGVTItem*> filed;
    // In reverse, because insert overwrites: of two items with the same address, the one that
    // stands first in the table wins.
    for (const auto& item : Table().GetItems(m_list) | std::views::reverse)
        filed.insert(item->GetAddress().toUpper(), item.get());

    const auto add = [&](const QString& address, int number, int word) {
        const quint64 key = CGVTItem::GetAddressHashCode(static_cast<quint64>(m_list), number, word, 0, 0, 0);
        // An address without a stored item still gets a row made from the address alone, except in
        // class U, where the row is left out.
        if (CGVTItem* item = filed.value(address))
            m_rows.emplace_back(*item, key);
        else if (m_list != ElemClass::U)
            m_rows.emplace_back(address, key);
    };
    const tagAddressLimit limit = hardware.GetAddressLimitByName(ElemClassName(m_list));
    // Last is itself a valid number, so a Last of 7 gives the 8 addresses 0 to 7. Without a limit
    // the page has no rows.
    const int count = limit ? limit.Last + 1 : 0;
    if (m_list != ElemClass::U) {
        for (int number = 0; number < count; ++number)
            add(ElemAddress(m_list, number), number, 0);
        return;
    }
    const std::span<const tagModule> modules = m_dataCenter.GetModules();
    // Blocks are numbered through all modules: if the first has 2 blocks and the second 1, the
    // second module's block is number 2.
    const int blocks = std::transform_reduce(modules.begin(), modules.end(), 0, std::plus(), g_fUBlockCount);
    for (int block = 0; block < blocks; ++block) {
        for (int word = 0; word < count; ++word)
            add(QString("U%1.%2").arg(block).arg(word), block, word);
    }
}

void CGVTPageRows::AddUseTexts()
{
    const CCRTFileData* references = m_dataCenter.GetCRTData();
    if (!references)
        return;
    for (CGVTItemHolder& holder : m_rows) {
        if (const tagElemUse* use = references->FindUse(holder.GetItem().GetAddress()))
            holder.SetUseText(UseCountText(*use));
    }
}

void CGVTPageRows::SortBy(GVTField field)
{
    // Must be worked out before m_sortField is overwritten. Name clicked twice after Address gives
    // ascending, then descending.
    m_ascending = field != m_sortField || !m_ascending;
    m_sortField = field;
    SortRows();
}

void CGVTPageRows::SortRows()
{
    const bool byAddress = m_sortField == GVTField::Address;
    // When another field is sorted by, this pass is always ascending. The stable sort below then
    // keeps rows with equal texts in address order, whichever direction the texts take.
    const auto keyFirst = [&](quint64 key, quint64 other) {
        return KeyComesFirst(key, other, m_ascending || !byAddress);
    };
    if (!std::ranges::is_sorted(m_rows, keyFirst, &CGVTItemHolder::GetSortKey))
        std::ranges::stable_sort(m_rows, keyFirst, &CGVTItemHolder::GetSortKey);
    if (byAddress)
        return;

    // Blocks of class U stay together in ascending order even when the texts within them run
    // descending.
    std::ranges::stable_sort(m_rows, [this](const CGVTItemHolder& row, const CGVTItemHolder& other) {
        if (m_list == ElemClass::U && row.GetBlock() != other.GetBlock())
            return row.GetBlock() < other.GetBlock();
        return CompareCellTexts(TextOf(row, m_sortField), TextOf(other, m_sortField), m_ascending) < 0;
    });
}

quint64 CGVTPageRows::ParseOtherAddress(QString& address) const
{
    CElemAddressParser parser(m_dataCenter);
    // Parsed in a copy, so a text that is refused, or that names a plain element, leaves the
    // caller's address as typed.
    QString canonical = address;
    if (!parser.Parse(canonical) || !parser.IsComposite())
        return NoKey;
    address = canonical;
    return parser.GetKey();
}

QString CGVTPageRows::Normalized(GVTField field, const QString& text) const
{
    QString normalized = OneLineCellText(text, field != GVTField::Comment);
    if (field == GVTField::Address)
        ParseOtherAddress(normalized);
    return normalized;
}

void CGVTPageRows::SetText(int row, GVTField field, const QString& text)
{
    CGVTItemHolder& holder = m_rows.at(row);
    if (field == GVTField::Name) {
        SetItemName(holder, text);
    } else if (field == GVTField::Address) {
        SetItemAddress(holder, text);
    } else if (field == GVTField::Comment) {
        holder.GetItem().SetComment(text);
        RefileItem(holder);
    }
}

void CGVTPageRows::SetItemName(CGVTItemHolder& holder, const QString& name)
{
    CGVTItem& item = holder.GetItem();
    const QString oldName = item.GetName();
    item.SetName(name);
    item.SetIsKeywordName(!name.isEmpty() && IsReservedName(name, m_dataCenter.GetInsQueryer()));
    // Cleared by hand because an item that loses its name may leave the table, where MarkNamesakes
    // would no longer find it.
    item.SetIsConflictName(false);
    // Filing comes before the marking, which searches the table. Both names are then checked: if
    // two items shared the old name, the one that keeps it loses its mark.
    RefileItem(holder);
    MarkNamesakes(oldName);
    MarkNamesakes(name);
}

void CGVTPageRows::MarkNamesakes(const QString& name)
{
    const std::vector<CGVTItem*> namesakes = Table().GetAllGVTItemByName(name);
    for (CGVTItem* item : namesakes)
        item->SetIsConflictName(namesakes.size() > 1);
}

void CGVTPageRows::SetItemAddress(CGVTItemHolder& holder, const QString& address)
{
    CGVTItem& item = holder.GetItem();
    const QString oldAddress = item.GetAddress();
    item.SetAddress(address);
    QString parsed = address;
    holder.SetSortKey(ParseOtherAddress(parsed));
    // An empty address counts as right although its key is NoKey, so a blank row shows no fault
    // but still sorts last.
    item.SetIsRightAddress(address.isEmpty() || holder.GetSortKey() != NoKey);
    item.SetIsConflictAddress(false);
    MarkEqualAddresses(oldAddress);
    MarkEqualAddresses(address);
}

// Only among this page's rows: a plain address that was typed here by mistake must not disable that element's name.
void CGVTPageRows::MarkEqualAddresses(const QString& address)
{
    std::vector<CGVTItem*> equals = Table().GetAllGVTItemByAddress(address);
    std::erase_if(equals, [this](const CGVTItem* item) {
        return std::ranges::none_of(m_rows, [item](const CGVTItemHolder& row) { return &row.GetItem() == item; });
    });
    for (CGVTItem* item : equals)
        item->SetIsConflictAddress(equals.size() > 1);
}

void CGVTPageRows::RefileItem(CGVTItemHolder& holder)
{
    const CGVTItem& item = holder.GetItem();
    // An ordinary element stays in the table while it has a name or a comment; clearing the last
    // of them takes it out, and its row remains.
    holder.SetFiled(IsAlwaysFiled() || !item.GetName().isEmpty() || !item.GetComment().isEmpty(), Table(), m_list);
}

void CGVTPageRows::Insert(int row)
{
    // A row equal to GetCount() appends. Filing the blank item at once lets the next Rebuild find
    // it again.
    m_rows.emplace(m_rows.begin() + row, QString(), NoKey)->SetFiled(true, Table(), m_list);
}

void CGVTPageRows::Delete(int row)
{
    m_rows.at(row).SetFiled(false, Table(), m_list);
    m_rows.erase(m_rows.begin() + row);
}
