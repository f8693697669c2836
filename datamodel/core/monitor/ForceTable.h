#pragma once

#include "datamodel/core/monitor/SoftAddrMap.h"

#include <QHash>

#include <optional>

/// The elements that are forced in the PLC, and the words that they take up. X and Y must be named in decimal
/// (g_fDecimalAddress); case and leading zeros do not matter.
class CForceTable
{
public:
    static constexpr int MaxForcedBits = 128;
    static constexpr int MaxForcedWords = 20;

    void ClearAllMap() { *this = {}; }
    void InitForceTable(const CSoftAddrMap& forced);
    /// Replaces the value of an element that is forced already.
    void AddSoftAddrToMap(const tagSoftAddr& element);
    void DeleteForceAddr(const tagSoftAddr& element);
    const CSoftAddrMap& GetSoftAddrMap() const { return m_entries; }

    int GetForceBitElemNum() const;
    /// The slots that all other elements take, counted as GetIncreaseNum does.
    int GetForceElemNum() const { return static_cast<int>(m_words.size()); }

    /// The slots that forcing would take: none when it is forced already, two for 32 bits unless it is a counter.
    int GetIncreaseNum(const QString& name, DataType type) const;
    /// It is forced already, or none of its words is taken.
    bool IsCanForce(const QString& name, DataType type) const;
    bool IsCanFreeForce(const QString& name, DataType type) const { return Find(name, type) != nullptr; }
    /// `value` is the forced value in the type that was asked for; empty when that is not wholly known.
    EnumForceQueryResult GetForcedResult(const QString& name, DataType type, QString& value) const;

    int GetIncreaseNum(const tagSoftAddr& element) const { return GetIncreaseNum(element.Name, element.Type); }
    bool IsCanForce(const tagSoftAddr& element) const { return IsCanForce(element.Name, element.Type); }
    bool IsCanFreeForce(const tagSoftAddr& element) const { return IsCanFreeForce(element.Name, element.Type); }
    EnumForceQueryResult GetForcedResult(const tagSoftAddr& element, QString& value) const
    {
        return GetForcedResult(element.Name, element.Type, value);
    }

private:
    const tagSoftAddr* Find(const QString& name, DataType type) const;
    void Record(tagSoftAddr element);
    void IndexWords();

    CSoftAddrMap m_entries;
    /// The bits in each word that is taken, where the element's value is known.
    QHash<QString, std::optional<quint32>> m_words;
};
