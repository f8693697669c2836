#include "app/online/monitor/force/ForceBudget.h"

#include "datamodel/core/elements/ElemFunctions.h"

CForceBudget::CForceBudget(const CForceTable& forced)
    : m_forced(forced), m_bits(forced.GetForceBitElemNum()), m_words(forced.GetForceElemNum())
{}

std::optional<QString> CForceBudget::Take(const QString& address, DataType type)
{
    const bool isBit = type == DataType::Bool;
    int& taken = isBit ? m_bits : m_words;
    const int limit = isBit ? CForceTable::MaxForcedBits : CForceTable::MaxForcedWords;
    taken += m_forced.GetIncreaseNum(g_fDecimalAddress(address), type);
    if (taken <= limit)
        return std::nullopt;

    const QString text =
        isBit ? tr("At most %1 bit elements can be forced at a time, and there is room for %2 more. Nothing was sent.")
              : tr("At most %1 words can be forced at a time, and there is room for %2 more. Nothing was sent.");
    const int forced = isBit ? m_forced.GetForceBitElemNum() : m_forced.GetForceElemNum();
    return text.arg(limit).arg(std::max(limit - forced, 0));
}
