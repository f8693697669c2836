/*
 * Collects the places where program units use elements and turns them into counts for each
 * element. Rows hold a written operand, passive ranges hold a register with a start and a length,
 * and the list of protected units decides the mark on rows, present and later. Adding, deleting
 * and renaming touch this stored content alone. The counts are a separate result built from it by
 * CombineUsedMap, which has to run after a change before GetUsedList and FindUse show it.
 */
#include "datamodel/core/units/CRTFileData.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/program/ladder/LDElement.h"
#include "datamodel/program/sfc/SFCElementBase.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

QStringView UnitName(QStringView file)
{
    // Without a backslash lastIndexOf gives -1, so the slice starts at 0 and the whole name is
    // kept.
    return file.sliced(file.lastIndexOf('\\') + 1);
}

bool IsSameUnit(QStringView first, QStringView second)
{
    return UnitName(first).compare(UnitName(second), Qt::CaseInsensitive) == 0;
}

/// A whole element; sorts in the order of the addresses.
struct tagElement
{
    ElemClass elemClass = ElemClass::Other;
    /// Only U words have one.
    int block = 0;
    qint64 number = 0;

    QString Address() const
    {
        if (elemClass == ElemClass::U)
            return QString("U%1.%2").arg(block).arg(number);
        return ElemAddress(elemClass, static_cast<int>(number));
    }

    // Compares class, block and number in the order of their declaration, which makes the map sort
    // U1.20 before U2.3. Moving a member would change the order of the lists.
    auto operator<=>(const tagElement&) const = default;
};

using Uses = std::map<tagElement, tagElemUse>;

// An indexed operand counts for two elements: its base and the Z element that the index names. For
// a U word the register offset is the block and the bit text is the number within it.
void CountOperand(const QString& operand, Uses& uses)
{
    CElemAddressAnalyse analyser;
    analyser.Analyse(operand, 8, true);
    if (analyser.GetRegIndex() == ElemClass::U)
        ++uses[{ElemClass::U, analyser.GetRegOffset(), LeadingInt(analyser.GetBitText())}].directCount;
    else if (analyser.IsAddress())
        ++uses[{analyser.GetRegIndex(), 0, analyser.GetRegOffset()}].directCount;
    if (!analyser.GetIndexText().isEmpty())
        ++uses[{ElemClass::Z, 0, LeadingInt(analyser.GetIndexText())}].directCount;
}

/// Only the elements that the model has: a stored range may be far longer than its register.
void CountRange(QStringView registerName, qint64 start, int count, const CXMLHDSetQueryer* hardware, Uses& uses)
{
    const bool isU = registerName.startsWith('U', Qt::CaseInsensitive);
    const ElemClass elemClass = isU ? ElemClass::U : ElemClassFromName(registerName);
    if (elemClass == ElemClass::Other)
        return;
    const int block = isU ? LeadingInt(registerName.sliced(1)) : 0;
    qint64 first = start;
    // One past the last element, in 64 bits so that neither this sum nor the limit plus one can
    // overflow.
    qint64 beyond = start + count;
    if (hardware) {
        const tagAddressLimit limit = hardware->GetAddressLimitByName(isU ? u"U" : registerName);
        if (!limit)
            return;
        // Cuts the range to the model's limits. With limits 0 to 199, a range of 65535 elements
        // from 100 on becomes 100 to 199, and one that starts at 200 counts nothing.
        first = std::max<qint64>(first, limit.First);
        beyond = std::min<qint64>(beyond, qint64(limit.Last) + 1);
    }
    for (qint64 number = first; number < beyond; ++number)
        ++uses[{elemClass, block, number}].passiveCount;
}

} // namespace

void CCRTRefItem::Serialize(CArchive& archive)
{
    archive.Transfer(m_element, m_file, m_context, m_sfcName, m_row, m_column, m_sfcRow, m_sfcColumn);
    archive.TransferAs<quint8>(m_crypted);
    if (archive.IsLoading()) {
        // A place that no program has is read as none. A row is a ladder's row or an instruction list's line, a
        // column a ladder's column or a character of such a line; both are counted in 16 bits.
        const auto place = [](int& position, int last) {
            position = position >= 0 && position <= last ? position : -1;
        };
        place(m_row, CLDElement::LastRow);
        place(m_column, CLDElement::LastRow);
        place(m_sfcRow, CSFCElementBase::GetMaxRows() - 1);
        place(m_sfcColumn, CSFCElementBase::GetMaxCols() - 1);
    }
}

void CCRTFileData::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    TransferMark(archive, "CRT1");
    const bool replaced = TransferWhole(archive, m_content, [&archive](tagContent& content) {
        archive.TransferList(content.rows, [&archive](CCRTRefItem& row) { row.Serialize(archive); });
        archive.TransferList(content.passive, [&archive](tagPassiveRange& range) {
            archive.Transfer(range.file, range.registerName, range.start, range.count);
        });
        archive.Transfer(content.protectedFiles);
    });
    // The old counts describe rows that are gone. Both queries find nothing until CombineUsedMap
    // runs again.
    if (replaced) {
        m_usedLists = {};
        m_useByAddress.clear();
    }
}

void CCRTFileData::Add(CCRTRefItem row)
{
    const auto holdsRow = [&row](const QString& file) { return IsSameUnit(file, row.GetFileName()); };
    // The mark follows the list of protected units, whatever the caller set in the row.
    row.SetCrypted(std::ranges::any_of(m_content.protectedFiles, holdsRow));
    m_content.rows.push_back(std::move(row));
}

void CCRTFileData::DelFromCRT(const QString& file)
{
    // The name is captured by value because the argument may refer to the name inside a row that
    // is being erased or moved.
    std::erase_if(m_content.rows, [file](const CCRTRefItem& row) { return IsSameUnit(row.GetFileName(), file); });
}

// Drops a range with a negative start or without elements. A group size of 4 and a count of 2 give
// 4 * 4 * 2 = 32 elements; the product is formed in 64 bits and capped at 65535, the most that the
// stored count can hold.
void CCRTFileData::AddPassiveElem(const QString& file, const QString& registerName, int start, int count, int groupSize)
{
    constexpr qint64 bitsPerGroupUnit = 4;
    const qint64 elements = groupSize > 0 ? bitsPerGroupUnit * groupSize * count : count;
    if (start >= 0 && elements > 0)
        m_content.passive.push_back(
            {file, registerName, start, static_cast<quint16>(std::min<qint64>(elements, 0xFFFF))});
}

void CCRTFileData::DelPassiveElem(const QString& file)
{
    std::erase_if(m_content.passive, [file](const tagPassiveRange& range) { return IsSameUnit(range.file, file); });
}

void CCRTFileData::CryptChange(const QString& file, bool crypted)
{
    // Removing the unit first keeps it from being listed twice when it is protected again.
    std::erase_if(m_content.protectedFiles, [&file](const QString& each) { return IsSameUnit(each, file); });
    if (crypted)
        m_content.protectedFiles.push_back(file);
    for (CCRTRefItem& row : m_content.rows) {
        if (IsSameUnit(row.GetFileName(), file))
            row.SetCrypted(crypted);
    }
}

void CCRTFileData::ChangeFileName(const QString& oldName, const QString& newName)
{
    // Both names are copied, since either may refer to the file name of a row that the loop below
    // overwrites. The new name replaces the old one whole, with any folder before it.
    const auto renamed = [oldName, newName](const QString& file) { return IsSameUnit(file, oldName) ? newName : file; };
    for (CCRTRefItem& row : m_content.rows)
        row.SetFileName(renamed(row.GetFileName()));
    for (tagPassiveRange& range : m_content.passive)
        range.file = renamed(range.file);
    for (QString& file : m_content.protectedFiles)
        file = renamed(file);
}

void CCRTFileData::CombineUsedMap(const CXMLHDSetQueryer* hardware)
{
    Uses uses;
    for (const CCRTRefItem& row : m_content.rows)
        CountOperand(row.GetElemName(), uses);
    for (const tagPassiveRange& range : m_content.passive)
        CountRange(range.registerName, range.start, range.count, hardware, uses);

    m_usedLists = {};
    m_useByAddress.clear();
    // The map is walked in sorted order, so appending is enough to leave each list sorted by
    // address.
    for (auto& [element, use] : uses) {
        use.address = element.Address();
        m_usedLists.at(static_cast<size_t>(element.elemClass)).push_back(use);
        m_useByAddress.insert(use.address, use);
    }
}

const std::vector<tagElemUse>& CCRTFileData::GetUsedList(ElemClass elemClass) const
{
    return m_usedLists.at(static_cast<size_t>(elemClass));
}

// The address has to be spelled as the count spells it, such as "U1.20"; only letter case is
// evened out. The result points into the table and lasts until the counts are rebuilt or other
// content is loaded.
const tagElemUse* CCRTFileData::FindUse(const QString& address) const
{
    const auto found = m_useByAddress.constFind(address.toUpper());
    return found == m_useByAddress.cend() ? nullptr : &*found;
}
