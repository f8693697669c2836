/*
 * Shows the project as a tree and reports what the user does in it through signals, without
 * changing the project. Each item carries a kind and a value in two data roles, and lookups,
 * selection and commands go by that pair, not by the text. BuildProjectTree must run first,
 * because the other methods that fill the tree look up its folders or its two top-level items and
 * use them without a null check. Later refreshes reuse the items row by row, and a typed caption
 * leaves as a signal and comes back with the next refresh.
 */
#include "app/shell/workspace/ProjectTree.h"

#include "app/services/Project.h"
#include "app/services/commands/CommandTable.h"
#include "app/shell/project/ProjectCenter.h"
#include "app/shell/settings/ProjectSetSheet.h"
#include "app/shell/windows/ItemIcons.h"
#include "datamodel/core/files/ProFileData.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

constexpr int KindRole = Qt::UserRole;
constexpr int ValueRole = Qt::UserRole + 1;
constexpr int Indentation = 16;

void SetNode(QTreeWidgetItem& item, tagNode node)
{
    item.setData(0, KindRole, static_cast<int>(node.kind));
    item.setData(0, ValueRole, node.value);
}

QTreeWidgetItem& AddFolder(QTreeWidgetItem& parent, NodeKind kind, const QString& text)
{
    return *CProjectTree::AddNode(parent, {kind}, text, NamedIcon("folder"));
}

QTreeWidgetItem& AddTable(QTreeWidgetItem& parent, int id, FileType type)
{
    return *CProjectTree::AddNode(parent, {NodeKind::Unit, id}, CProjectCenter::FixedCaption(type),
                                  ItemIcon({.FileType = type}));
}

// Programs are sorted by ProgType and other units by FileType. None matches no folder in
// SyncUnitNodes, so such a unit gets no item there.
NodeKind FolderOf(const tagFileProp& unit)
{
    static const std::map<ProgType, NodeKind> programs = {{ProgType::Main, NodeKind::MainPrograms},
                                                          {ProgType::Subroutine, NodeKind::Subroutines},
                                                          {ProgType::Interrupt, NodeKind::Interrupts}};
    static const std::map<FileType, NodeKind> others = {{FileType::ElementMonitor, NodeKind::MonitorTables},
                                                        {FileType::MonitorChart, NodeKind::MonitorCharts},
                                                        {FileType::VisualPanel, NodeKind::VisualPanels}};
    if (IsProgramFile(unit.FileType))
        return programs.contains(unit.ProgType) ? programs.at(unit.ProgType) : NodeKind::None;
    return others.contains(unit.FileType) ? others.at(unit.FileType) : NodeKind::None;
}

} // namespace

class CProjectTree::CCaptionDelegate : public QStyledItemDelegate
{
public:
    explicit CCaptionDelegate(CProjectTree& tree) : QStyledItemDelegate(&tree), m_tree(tree) {}

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // An auto-save refreshes the tree while the user is typing.
        if (!static_cast<QLineEdit*>(editor)->isModified())
            QStyledItemDelegate::setEditorData(editor, index);
    }

    // Leaves the model untouched, so the item shows its old text until a refresh brings the new
    // caption. The id is read when the edit ends, from the row as it is then.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // The cast holds because Qt's default editor for a string is a QLineEdit.
        emit m_tree.captionEdited(index.data(ValueRole).toInt(), static_cast<QLineEdit*>(editor)->text());
    }

private:
    CProjectTree& m_tree;
};

CProjectTree::CProjectTree()
{
    setObjectName("projectTree");
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    setIndentation(Indentation);
    // Only EditCaption starts an edit, which leaves the double click free to activate a node.
    setEditTriggers(NoEditTriggers);
    // setItemDelegate takes no ownership; the delegate is deleted with the tree, which is its
    // parent.
    setItemDelegate(new CCaptionDelegate(*this));
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CProjectTree::nodeActivated);
}

// The parent owns the new item. Kind and value are set before the item joins the tree, so nobody
// sees it there without them.
QTreeWidgetItem* CProjectTree::AddNode(QTreeWidgetItem& parent, tagNode node, const QString& text, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem({text});
    if (!icon.isNull())
        item->setIcon(0, icon);
    SetNode(*item, node);
    parent.addChild(item);
    return item;
}

// An item without these roles reads as 0 for both, which is the same as the default node that a
// null item gives.
tagNode CProjectTree::NodeOf(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    return {static_cast<NodeKind>(item->data(0, KindRole).toInt()), item->data(0, ValueRole).toInt()};
}

// Deletes all items first, so pointers to earlier ones are invalid afterwards. The tables with
// fixed ids become Unit nodes like any other unit and are found by the same lookup.
void CProjectTree::BuildProjectTree()
{
    clear();
    QTreeWidgetItem& root = *AddNode(*invisibleRootItem(), {NodeKind::Root}, tr("Project"), NamedIcon("application"));

    QTreeWidgetItem& programs = AddFolder(root, NodeKind::Folder, tr("Programs"));
    AddFolder(programs, NodeKind::MainPrograms, tr("Main Programs"));
    AddFolder(programs, NodeKind::Subroutines, tr("Subroutines"));
    AddFolder(programs, NodeKind::Interrupts, tr("Interrupt Routines"));
    AddTable(root, UnitId::GlobalVariables, FileType::GlobalVariables);
    AddTable(root, UnitId::DataBlock, FileType::DataBlock);

    QTreeWidgetItem& hardware = AddTable(root, UnitId::Hardware, FileType::Hardware);
    QTreeWidgetItem& settings = AddFolder(hardware, NodeKind::Settings, tr("PLC Settings"));
    for (int page = 0; page < CProjectSetSheet::PageCount; ++page) {
        AddNode(settings, {NodeKind::SettingsPage, page}, CProjectSetSheet::PageCaption(page),
                CProjectSetSheet::PageIcon(page));
    }
    AddFolder(hardware, NodeKind::ModuleList, tr("Modules"));

    QTreeWidgetItem& references = AddFolder(root, NodeKind::Folder, tr("References"));
    AddTable(references, UnitId::CrossReference, FileType::CrossReference);
    AddTable(references, UnitId::ElementUse, FileType::ElementUse);
    AddFolder(root, NodeKind::MonitorTables, tr("Monitor Tables"));
    AddFolder(root, NodeKind::MonitorCharts, tr("Monitor Charts"));
    AddFolder(root, NodeKind::VisualPanels, tr("Visual Panels"));
    // This must stay the second top-level item: ResetCatalogue takes index 1, and SetProjectName
    // takes index 0 for the root.
    AddNode(*invisibleRootItem(), {NodeKind::CatalogueGroup}, {}, NamedIcon("ld-instruction"));

    // ExpandNode finds only items that exist, so this comes after the building.
    for (const NodeKind kind : {NodeKind::Root, NodeKind::Settings, NodeKind::MainPrograms})
        ExpandNode(kind);
}

void CProjectTree::SetProjectName(const QString& name)
{
    // An empty name keeps the text that is there, at first "Project".
    if (!name.isEmpty())
        topLevelItem(0)->setText(0, name);
}

void CProjectTree::SyncUnitNodes(std::span<const tagFileProp> units)
{
    for (const NodeKind folder : {NodeKind::MainPrograms, NodeKind::Subroutines, NodeKind::Interrupts,
                                  NodeKind::MonitorTables, NodeKind::MonitorCharts, NodeKind::VisualPanels}) {
        std::vector<tagFileProp> members;
        std::ranges::copy_if(units, std::back_inserter(members),
                             [folder](const tagFileProp& unit) { return FolderOf(unit) == folder; });
        // Interrupt routines are listed by POUID, and equal ones keep the order of the project.
        // The other folders follow that order throughout.
        if (folder == NodeKind::Interrupts)
            std::ranges::stable_sort(members, {}, &tagFileProp::POUID);
        SyncFolder(folder, members);
    }
    // The folder of the programs has the kind Folder, as the one of the references has, so it is
    // reached through its child instead of by a lookup.
    FindNode({NodeKind::MainPrograms})->parent()->setExpanded(true);
    for (const NodeKind kind : {NodeKind::MonitorTables, NodeKind::MonitorCharts, NodeKind::VisualPanels})
        ExpandNode(kind);
}

/// The items are used again, so that the selection and an open edit outlive a refresh.
void CProjectTree::SyncFolder(NodeKind folder, std::span<const tagFileProp> units)
{
    QTreeWidgetItem& parent = *FindNode({folder});
    // Surplus rows go from the end. With five items and three units, rows 4 and 3 are deleted and
    // rows 0 to 2 are written anew below.
    while (parent.childCount() > std::ssize(units))
        delete parent.child(parent.childCount() - 1);
    int row = 0;
    for (const tagFileProp& unit : units) {
        QTreeWidgetItem& item = row < parent.childCount() ? *parent.child(row) : *AddNode(parent, {}, {});
        // A reused row may now stand for another unit, so its id is replaced along with text and
        // icon. The selection stays with the row, not with the unit.
        SetNode(item, {NodeKind::Unit, unit.id});
        item.setText(0, unit.Caption);
        item.setIcon(0, unit.Data->IsDataCrypted() ? NamedIcon("object-locked") : ItemIcon(unit));
        ++row;
    }
}

void CProjectTree::RefreshModuleNodes(std::span<const tagModule> modules)
{
    QTreeWidgetItem& list = *FindNode({NodeKind::ModuleList});
    while (list.childCount() > std::ssize(modules))
        delete list.child(list.childCount() - 1);
    for (int slot = 0; slot < std::ssize(modules); ++slot) {
        // Rows are added and removed only at the end, so the item in row n always carries slot n
        // and a reused one needs just its text.
        if (slot == list.childCount())
            AddNode(list, {NodeKind::Module, slot}, {}, NamedIcon("unit-hardware"));
        list.child(slot)->setText(0, modules[slot].TypeName);
    }
    list.setExpanded(true);
}

QTreeWidgetItem& CProjectTree::ResetCatalogue(const QString& title)
{
    QTreeWidgetItem& catalogue = *topLevelItem(1);
    // takeChildren detaches the items before they are deleted, and the top-level item itself stays
    // for the caller.
    qDeleteAll(catalogue.takeChildren());
    catalogue.setText(0, title);
    catalogue.setExpanded(true);
    return catalogue;
}

QTreeWidgetItem* CProjectTree::FindNode(tagNode node) const
{
    // Visits parents before their children, from top to bottom. Kind and value must both match,
    // and for folders the value is the default 0. The cast is needed because the iterator takes a
    // tree that is not const.
    for (QTreeWidgetItemIterator item(const_cast<CProjectTree*>(this)); *item; ++item) {
        if (NodeOf(*item) == node)
            return *item;
    }
    return nullptr;
}

void CProjectTree::SelectNode(tagNode node)
{
    if (QTreeWidgetItem* item = FindNode(node)) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

void CProjectTree::ExpandNode(NodeKind kind)
{
    if (QTreeWidgetItem* item = FindNode({kind}))
        item->setExpanded(true);
}

void CProjectTree::EditCaption(int unitId)
{
    if (QTreeWidgetItem* item = FindNode({NodeKind::Unit, unitId})) {
        // Items are not editable by default, and editItem does nothing for one without this flag.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        setCurrentItem(item);
        editItem(item);
    }
}

void CProjectTree::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // The selection spans the whole row, and longer texts can still be scrolled to.
    header()->setMinimumSectionSize(viewport()->width());
    resizeColumnToContents(0);
}

void CProjectTree::keyPressEvent(QKeyEvent* event)
{
    // While an edit is open, Enter is left to the base class and activates nothing. Key_Enter is
    // the one on the keypad.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState)
        emit nodeActivated();
    else
        QTreeWidget::keyPressEvent(event);
}
