#pragma once

#include "catalogue/records/Element.h"
#include "datamodel/core/files/ProFileData.h"
#include "datamodel/core/variables/GVTItem.h"

#include <QHash>

#include <functional>

class CDataCenter;
struct tagModule;
struct tagSystemElement;

/// How many blocks of U words a module takes. Blocks are numbered through the configuration, in its order.
int g_fUBlockCount(const tagModule& module);

/// The global variable table: one list of rows for each class of elements, and one for composite addresses.
/// Names and addresses are found without regard to case, in constant time, and stay so when a row is edited.
class CGVTFileData : public CProFileData, private IGVTItemListener
{
public:
    using Items = std::vector<std::unique_ptr<CGVTItem>>;
    static constexpr int ListCount = ElemClassCount + 1;
    static constexpr int LeastOtherRows = 5;

    explicit CGVTFileData(CDataCenter* dataCenter = nullptr) : m_dataCenter(dataCenter) {}
    Q_DISABLE_COPY_MOVE(CGVTFileData)

    /// Loading replaces every row object.
    void Serialize(CArchive& archive) override;
    void StoreBuildInput(CArchive& archive) override;

    /// The list that an address belongs in: Other for all but plain elements and U words.
    static ElemClass ListOf(const QString& address);

    int GetSize(ElemClass list) const { return static_cast<int>(GetItems(list).size()); }
    CGVTItem* GetAt(ElemClass list, int position) const { return GetItems(list).at(position).get(); }
    const Items& GetItems(ElemClass list) const { return m_lists.at(static_cast<size_t>(list)); }

    CGVTItem* Add(std::unique_ptr<CGVTItem> item, ElemClass list);
    /// Gives the address this name and comment, in a new row when it has none. An empty comment keeps the old one.
    CGVTItem* Define(const QString& address, const QString& name, const QString& comment = {});
    /// Both hand the rows over to the caller.
    std::unique_ptr<CGVTItem> Remove(CGVTItem* item, ElemClass list);
    Items RemoveAll(ElemClass list);
    /// The lookups keep themselves up to date, so there is nothing left to do.
    void RefreshMap() {}

    bool ExistsAddress(const QString& address) const { return FindGVTItemByAddress(address) != nullptr; }
    /// Each is false, with its output untouched, when there is none. A name leads only to a row without faults.
    bool FindAddressByName(const QString& name, QString& address) const;
    bool FindNameByAddress(const QString& address, QString& name) const;
    bool FindCommentByAddress(const QString& address, QString& comment) const;
    CGVTItem* FindGVTItemByAddress(const QString& address) const;
    std::vector<CGVTItem*> GetAllGVTItemByAddress(const QString& address) const;
    std::vector<CGVTItem*> GetAllGVTItemByName(const QString& name) const;
    bool IsUElementReadOnly(const QString& address) const;

    /// Give the list a row for every element of the model, with its comment and access. Rows that stay keep their
    /// names, and their objects. A named row whose element is gone moves to the list Other until it is back.
    void InitializeSMElem() { InitializeSystemList(ElemClass::SM); }
    void InitializeSDElem() { InitializeSystemList(ElemClass::SD); }
    void InitializeUElem();
    /// Fills the list of composite addresses up with empty rows to type in.
    void InitializeOtherElem();

    /// Call these while the module is in the configuration, at the position that its number gives. The rows of later
    /// modules move with their blocks.
    void AddUElem(const tagModule& module);
    void RemoveUElem(const tagModule& module);
    /// Exchanges two block numbers in every U address.
    void AfterTransUUpdate(int firstBlock, int secondBlock);

private:
    using Index = QHash<QString, std::vector<CGVTItem*>>;
    using SystemRows = std::vector<std::pair<QString, tagSystemElement>>;

    void OnNameChanged(CGVTItem& item, const QString& oldName) override;
    void OnAddressChanged(CGVTItem& item, const QString& oldAddress) override;
    void Detach(CGVTItem& item);
    Items& ListAt(ElemClass list) { return m_lists.at(static_cast<size_t>(list)); }

    void InitializeSystemList(ElemClass list);
    void ReplaceSystemRows(ElemClass list, const SystemRows& rows);
    void AppendModuleRows(const tagModule& module, int firstBlock, SystemRows& rows) const;
    std::optional<int> FirstBlockOf(const tagModule& module) const;
    /// Rows for whose block the function gives nothing are deleted.
    void RenumberUBlocks(const std::function<std::optional<int>(int block)>& newBlock);
    void ClearSettledConflicts();

    CDataCenter* m_dataCenter;
    std::array<Items, ListCount> m_lists;
    Index m_byName;
    Index m_byAddress;
};
