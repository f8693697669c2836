#pragma once

#include "app/editors/text/tables/globals/GVTItemHolder.h"

enum class GVTField { Number, Name, Address, Access, Use, Comment };

/// The rows of one class of elements in the order shown, and the rules by which they change the global variable table.
/// They point into the table: after anyone else has changed it, only Rebuild and GetIdentity may be called.
class CGVTPageRows
{
public:
    using Identities = std::vector<CGVTItemHolder::Identity>;

    CGVTPageRows(const CDataCenter& dataCenter, ElemClass list) : m_dataCenter(dataCenter), m_list(list) {}

    ElemClass GetList() const { return m_list; }
    std::vector<GVTField> GetFields() const;
    bool IsEditable(GVTField field) const;

    int GetCount() const { return static_cast<int>(m_rows.size()); }
    const CGVTItemHolder& At(int row) const { return m_rows.at(row); }
    QString GetText(int row, GVTField field) const;
    CGVTItemHolder::Identity GetIdentity(int row) const { return At(row).GetIdentity(IsAlwaysFiled()); }
    Identities GetOrder() const;

    /// Reads the table anew, and sorts as before.
    void Rebuild();
    /// The same field again turns the direction round; another starts ascending.
    void SortBy(GVTField field);
    bool IsAscending() const { return m_ascending; }

    /// What the table keeps of a typed text.
    QString Normalized(GVTField field, const QString& text) const;
    /// Stores any text, and marks a wrong name or address.
    void SetText(int row, GVTField field, const QString& text);
    void Insert(int row);
    void Delete(int row);

private:
    CGVTFileData& Table() const;
    bool IsSystemList() const { return m_list == ElemClass::SM || m_list == ElemClass::SD || m_list == ElemClass::U; }
    bool IsAlwaysFiled() const { return IsSystemList() || m_list == ElemClass::Other; }

    void AddOtherRows();
    void AddElementRows(const CXMLHDSetQueryer& hardware);
    void AddUseTexts();
    void SortRows();

    /// The key of an address that belongs in the list of composite addresses, which `address` is then rewritten as.
    quint64 ParseOtherAddress(QString& address) const;
    void SetItemName(CGVTItemHolder& holder, const QString& name);
    void SetItemAddress(CGVTItemHolder& holder, const QString& address);
    void MarkNamesakes(const QString& name);
    void MarkEqualAddresses(const QString& address);
    void RefileItem(CGVTItemHolder& holder);

    const CDataCenter& m_dataCenter;
    ElemClass m_list;
    std::vector<CGVTItemHolder> m_rows;
    GVTField m_sortField = GVTField::Address;
    bool m_ascending = true;
};
