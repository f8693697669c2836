#pragma once

#include "app/framework/elements/ElemAddressParser.h"
#include "datamodel/core/variables/GVTFileData.h"

/// One row of a page of the global variable table. The table keeps only the rows that say something; the holder of a
/// blank row owns its item.
class CGVTItemHolder
{
public:
    /// Tells whether two builds of a page have the same row in a place, also when its item has been deleted since.
    using Identity = std::pair<quint64, quintptr>;

    CGVTItemHolder(CGVTItem& filed, quint64 key) : m_item(&filed), m_key(key) {}
    CGVTItemHolder(const QString& address, quint64 key)
        : m_owned(std::make_unique<CGVTItem>(address)), m_item(m_owned.get()), m_key(key)
    {}

    CGVTItem& GetItem() const { return *m_item; }
    bool IsOwner() const { return m_owned != nullptr; }

    /// Hands the item to the table, or takes it back.
    void SetFiled(bool filed, CGVTFileData& table, ElemClass list)
    {
        if (filed && IsOwner())
            table.Add(std::move(m_owned), list);
        else if (!filed && !IsOwner())
            m_owned = table.Remove(m_item, list);
    }

    const QString& GetUseText() const { return m_useText; }
    void SetUseText(QString text) { m_useText = std::move(text); }

    /// CElemAddressParser::NoKey for an address that is empty or wrong.
    quint64 GetSortKey() const { return m_key; }
    void SetSortKey(quint64 key) { m_key = key; }
    /// For a U word.
    int GetBlock() const { return static_cast<quint8>(m_key / CGVTItem::GetAddressHashCode(0, 1, 0, 0, 0, 0)); }

    /// Where items come and go with their names, the address alone tells the row.
    Identity GetIdentity(bool alwaysFiled) const
    {
        return {m_key, alwaysFiled ? reinterpret_cast<quintptr>(m_item) : 0};
    }

private:
    std::unique_ptr<CGVTItem> m_owned;
    CGVTItem* m_item;
    QString m_useText;
    quint64 m_key;
};
