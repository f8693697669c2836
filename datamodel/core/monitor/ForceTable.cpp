/*
 * Keeps the forced elements by type and canonical name, and beside them an index of the words they
 * occupy with the bits in each. Queries look for an exact entry through Find first, and then
 * compare the words from WordsOf with the index to find overlaps under another name or type.
 * Because they read both, a change to the entries must end with IndexWords. Bits are entries but
 * never appear among the words.
 */
#include "datamodel/core/monitor/ForceTable.h"

#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "platform/Numbers.h"

#include <bit>

namespace {

constexpr int BitsPerWord = 16;

/// The low word first. A bit has none, and a counter holds all of its 32 bits itself.
QStringList WordsOf(const QString& name, DataType type)
{
    if (type == DataType::Bool)
        return {};
    CElemAddressAnalyse analyser;
    analyser.Analyse(name, 0, true);
    // A name that is no address stands for itself as one word, even with a 32-bit type.
    if (!analyser.IsAddress())
        return {name};
    if (!Is32Bit(type) || analyser.GetRegIndex() == ElemClass::C)
        return {analyser.Compose()};
    // For this class the word number is in the bit text, so that part is raised and not the
    // register offset.
    if (analyser.GetRegIndex() == ElemClass::U)
        return {analyser.Compose(), analyser.Compose({}, QString::number(LeadingInt(analyser.GetBitText()) + 1LL))};
    // Offset 10 gives the words at 10 and 11; adding 1LL makes the sum 64 bits wide, so it cannot
    // overflow an int.
    return {analyser.Compose(), analyser.Compose(QString::number(analyser.GetRegOffset() + 1LL))};
}

// A real gives its float pattern, so "1" becomes 0x3F800000. An integer is reduced to 32 bits, so
// "-1" becomes 0xFFFFFFFF. Text that does not parse gives no bits, and its words then count as
// taken with an unknown value.
std::optional<quint32> BitsOf(const tagSoftAddr& element)
{
    if (element.Type == DataType::Real) {
        const std::optional<double> real = ParseDouble(element.Value);
        return real ? std::optional(std::bit_cast<quint32>(static_cast<float>(*real))) : std::nullopt;
    }
    const std::optional<qint64> integer = ParseInt(element.Value);
    return integer ? std::optional(static_cast<quint32>(*integer)) : std::nullopt;
}

// The casts drop the bits above the type's width and choose the sign: 0xFFFF reads as 65535 for
// Word and -1 for Int.
QString TextOf(quint32 bits, DataType type)
{
    switch (type) {
    case DataType::Word:
        return QString::number(static_cast<quint16>(bits));
    case DataType::Int:
        return QString::number(static_cast<qint16>(bits));
    case DataType::DInt:
        return QString::number(static_cast<qint32>(bits));
    case DataType::Real:
        return g_fTransFloatToString(std::bit_cast<float>(bits));
    default:
        return QString::number(bits);
    }
}

} // namespace

void CForceTable::InitForceTable(const CSoftAddrMap& forced)
{
    // The new table is built aside, so the argument may even be this table's own map.
    CForceTable fresh;
    for (const auto& [key, element] : forced)
        fresh.Record(element);
    fresh.IndexWords();
    *this = std::move(fresh);
}

void CForceTable::AddSoftAddrToMap(const tagSoftAddr& element)
{
    Record(element);
    IndexWords();
}

void CForceTable::DeleteForceAddr(const tagSoftAddr& element)
{
    m_entries.RemoveKey(CSoftAddrMap::MakeKey(element.Type, g_fCanonicalAddress(element.Name)));
    // A full rebuild keeps a word that another entry also covers; removing this element's words
    // one by one would lose it.
    IndexWords();
}

int CForceTable::GetForceBitElemNum() const
{
    const auto isBit = [](const auto& entry) { return entry.second.Type == DataType::Bool; };
    return static_cast<int>(std::ranges::count_if(m_entries, isBit));
}

int CForceTable::GetIncreaseNum(const QString& name, DataType type) const
{
    // A bit has no words but still takes one slot, hence the lower limit of 1.
    return Find(name, type) ? 0 : std::max(1, static_cast<int>(WordsOf(name, type).size()));
}

bool CForceTable::IsCanForce(const QString& name, DataType type) const
{
    const auto isTaken = [this](const QString& word) { return m_words.contains(word); };
    // For a bit the list is empty and none_of is true, so words never block it.
    return Find(name, type) || std::ranges::none_of(WordsOf(name, type), isTaken);
}

EnumForceQueryResult CForceTable::GetForcedResult(const QString& name, DataType type, QString& value) const
{
    value.clear();
    if (m_entries.IsEmpty())
        return EnumForceQueryResult::NotForced;
    if (const tagSoftAddr* const entry = Find(name, type)) {
        value = entry->Value;
        return EnumForceQueryResult::Forced;
    }

    const QStringList words = WordsOf(name, type);
    // With a single word, first and last are the same, so the half-forced results can arise only
    // for two words. A bit leaves both false.
    const bool lowTaken = !words.isEmpty() && m_words.contains(words.first());
    const bool highTaken = !words.isEmpty() && m_words.contains(words.last());
    if (lowTaken != highTaken)
        return lowTaken ? EnumForceQueryResult::LowWordForced : EnumForceQueryResult::HighWordForced;
    if (!lowTaken)
        return EnumForceQueryResult::NotForced;

    const std::optional<quint32> low = m_words[words.first()];
    const std::optional<quint32> high = m_words[words.last()];
    // The low word's entry may carry the upper half too, so it is cut to 16 bits before joining:
    // 0x5678 and 0x1234 give 0x12345678. A single word is passed whole, as a counter needs all 32
    // bits.
    if (low && high)
        value = TextOf(words.size() == 1 ? *low : static_cast<quint16>(*low) | *high << BitsPerWord, type);
    return EnumForceQueryResult::ForcedWithoutEntry;
}

const tagSoftAddr* CForceTable::Find(const QString& name, DataType type) const
{
    return m_entries.Lookup(CSoftAddrMap::MakeKey(type, g_fCanonicalAddress(name)));
}

void CForceTable::Record(tagSoftAddr element)
{
    element.Name = g_fCanonicalAddress(element.Name);
    m_entries.SetAt(CSoftAddrMap::MakeKey(element.Type, element.Name), element);
}

void CForceTable::IndexWords()
{
    m_words.clear();
    for (const auto& [key, element] : m_entries) {
        std::optional<quint32> bits = BitsOf(element);
        for (const QString& word : WordsOf(element.Name, element.Type)) {
            // The first word is filed with all the bits, and the shift then leaves the upper half
            // for the second. From 0x12345678 the low word gets 0x12345678 and the high word
            // 0x1234.
            m_words.insert(word, bits);
            if (bits)
                *bits >>= BitsPerWord;
        }
    }
}
