/*
 * Keeps the global variables in one list for each element class and finds them by name or address
 * through two hash indexes. The lists own the items; the indexes hold plain pointers to them,
 * filed under upper-case text. Add files an item and makes the table its listener, so that later
 * changes of name or address move it within the indexes. Remove and RemoveAll undo both before
 * they hand the item over. Several items may share a name or an address.
 */
#include "datamodel/core/variables/GVTFileData.h"

#include "datamodel/core/elements/ElemAddressAnalyse.h"

namespace {

using Index = QHash<QString, std::vector<CGVTItem*>>;

// The form in which a row goes to an archive. Serialize and StoreBuildInput share it, so a change
// to its fields or their order alters both outputs.
struct tagStoredRow
{
    QString address;
    QString name;
    QString comment;
    QString access;
    quint32 checks = 0;
};

tagStoredRow RowOf(const CGVTItem& item)
{
    return {item.GetAddress(), item.GetName(), item.GetComment(), item.GetRW(), item.GetCheckResult()};
}

std::unique_ptr<CGVTItem> ItemOf(const tagStoredRow& row)
{
    auto item = std::make_unique<CGVTItem>(row.address, row.name, row.comment);
    item->SetRW(row.access);
    item->SetCheckResult(row.checks);
    return item;
}

void TransferRow(CArchive& archive, tagStoredRow& row)
{
    archive.Transfer(row.address, row.name, row.comment, row.access, row.checks);
}

// An empty text is not filed, so blank rows never turn up as matches of one another.
void File(Index& index, const QString& text, CGVTItem& item)
{
    if (!text.isEmpty())
        index[text.toUpper()].push_back(&item);
}

void Unfile(Index& index, const QString& text, CGVTItem& item)
{
    const auto found = index.find(text.toUpper());
    if (found == index.end())
        return;
    // Erases this item alone; others with the same text stay filed in their order.
    std::erase(*found, &item);
    if (found->empty())
        index.erase(found);
}

const std::vector<CGVTItem*>& FiledUnder(const Index& index, const QString& text)
{
    // Lets a miss return a reference that stays valid.
    static const std::vector<CGVTItem*> none;
    const auto found = index.constFind(text.toUpper());
    return found == index.cend() ? none : *found;
}

} // namespace

void CGVTFileData::Serialize(CArchive& archive)
{
    // Filled from the items when storing. When loading, the lists start empty and take the rows,
    // and the table itself is not touched yet.
    std::array<std::vector<tagStoredRow>, ListCount> lists;
    for (int list = 0; list < ListCount && archive.IsStoring(); ++list) {
        for (const auto& item : m_lists[list])
            lists[list].push_back(RowOf(*item));
    }

    CProFileData::Serialize(archive);
    TransferMark(archive, "GVT1");
    for (auto& rows : lists)
        archive.TransferList(rows, [&archive](tagStoredRow& row) { TransferRow(archive, row); });
    // A failed load ends here with the old variables still in place.
    if (archive.IsStoring() || !archive.Ok())
        return;

    for (int list = 0; list < ListCount; ++list) {
        // The returned items are destroyed at once, so pointers to old variables end with a
        // successful load.
        RemoveAll(ElemClass(list));
        for (const tagStoredRow& row : lists[list])
            Add(ItemOf(row), ElemClass(list));
    }
}

void CGVTFileData::StoreBuildInput(CArchive& archive)
{
    // Rows that the model or the editor put there, and nobody has filled in, make no difference to a program.
    for (const Items& items : m_lists) {
        for (const auto& item : items) {
            tagStoredRow row = RowOf(*item);
            // A named row counts in any case. One without a name counts only if it has a comment
            // and no access text.
            if (!row.name.isEmpty() || (row.access.isEmpty() && !row.comment.isEmpty()))
                TransferRow(archive, row);
        }
    }
}

// Gives a class only for a plain whole element: a register, or for U the form with a number after
// the point, as in U1.5. Any other form, or a suffix, leads to Other.
ElemClass CGVTFileData::ListOf(const QString& address)
{
    CElemAddressAnalyse analyser;
    const OperandForm form = analyser.Analyse(address, 0, true);
    const OperandForm plainForm =
        analyser.GetRegIndex() == ElemClass::U ? OperandForm::RegisterBit : OperandForm::Register;
    return form == plainForm && !analyser.HasOPSuffix() ? analyser.GetRegIndex() : ElemClass::Other;
}

CGVTItem* CGVTFileData::Add(std::unique_ptr<CGVTItem> item, ElemClass list)
{
    if (!item)
        return nullptr;
    // The item lives on the heap, so the pointers in the indexes stay good when the list grows and
    // moves its owners.
    CGVTItem& added = *ListAt(list).emplace_back(std::move(item));
    added.SetListener(this);
    File(m_byName, added.GetName(), added);
    File(m_byAddress, added.GetAddress(), added);
    return &added;
}

// Reuses the first row with the address, or adds one to the list that fits it. An empty comment
// leaves the present one alone, whereas an empty name replaces the old.
CGVTItem* CGVTFileData::Define(const QString& address, const QString& name, const QString& comment)
{
    CGVTItem* item = FindGVTItemByAddress(address);
    if (!item)
        item = Add(std::make_unique<CGVTItem>(address), ListOf(address));
    item->SetName(name);
    if (!comment.isEmpty())
        item->SetComment(comment);
    return item;
}

// Passes ownership to the caller. An item that is not in the given list yields null and stays
// where it is.
std::unique_ptr<CGVTItem> CGVTFileData::Remove(CGVTItem* item, ElemClass list)
{
    Items& items = ListAt(list);
    const auto found = std::ranges::find(items, item, &std::unique_ptr<CGVTItem>::get);
    if (found == items.end())
        return nullptr;
    std::unique_ptr<CGVTItem> removed = std::move(*found);
    items.erase(found);
    Detach(*removed);
    return removed;
}

CGVTFileData::Items CGVTFileData::RemoveAll(ElemClass list)
{
    Items removed = std::exchange(ListAt(list), {});
    for (const auto& item : removed)
        Detach(*item);
    return removed;
}

bool CGVTFileData::FindAddressByName(const QString& name, QString& address) const
{
    // Duplicates are tried in the order of filing, and the first with a valid name and a valid,
    // non-empty address wins. Without one, `address` keeps its value.
    for (const CGVTItem* item : FiledUnder(m_byName, name)) {
        if (item->IsNameOk() && item->IsAddressOk() && !item->GetAddress().isEmpty()) {
            address = item->GetAddress().toUpper();
            return true;
        }
    }
    return false;
}

bool CGVTFileData::FindNameByAddress(const QString& address, QString& name) const
{
    const CGVTItem* const item = FindGVTItemByAddress(address);
    if (!item || item->GetName().isEmpty())
        return false;
    name = item->GetName();
    return true;
}

bool CGVTFileData::FindCommentByAddress(const QString& address, QString& comment) const
{
    const CGVTItem* const item = FindGVTItemByAddress(address);
    if (item)
        comment = item->GetComment();
    // True tells that the row exists; its comment may still be empty.
    return item != nullptr;
}

// Among rows with the same address the one filed first is given. A row whose address changes is
// filed anew, behind those already there.
CGVTItem* CGVTFileData::FindGVTItemByAddress(const QString& address) const
{
    const std::vector<CGVTItem*>& items = FiledUnder(m_byAddress, address);
    return items.empty() ? nullptr : items.front();
}

std::vector<CGVTItem*> CGVTFileData::GetAllGVTItemByAddress(const QString& address) const
{
    return FiledUnder(m_byAddress, address);
}

std::vector<CGVTItem*> CGVTFileData::GetAllGVTItemByName(const QString& name) const
{
    return FiledUnder(m_byName, name);
}

bool CGVTFileData::IsUElementReadOnly(const QString& address) const
{
    CElemAddressAnalyse analyser;
    analyser.Analyse(address);
    // The lookup uses the address as the analyser composes it, not as the caller wrote it.
    const CGVTItem* const item = FindGVTItemByAddress(analyser.Compose());
    return analyser.GetRegIndex() == ElemClass::U && item && item->GetRW() == u"R";
}

// Runs after the change: the item already has its new name, so the old one must be passed in to
// find the entry to remove.
void CGVTFileData::OnNameChanged(CGVTItem& item, const QString& oldName)
{
    Unfile(m_byName, oldName, item);
    File(m_byName, item.GetName(), item);
}

void CGVTFileData::OnAddressChanged(CGVTItem& item, const QString& oldAddress)
{
    Unfile(m_byAddress, oldAddress, item);
    File(m_byAddress, item.GetAddress(), item);
}

// Unfiles under the present name and address, which works only because each change has been
// reported. Without the listener, later changes to the item no longer reach this table.
void CGVTFileData::Detach(CGVTItem& item)
{
    item.SetListener(nullptr);
    Unfile(m_byName, item.GetName(), item);
    Unfile(m_byAddress, item.GetAddress(), item);
}
