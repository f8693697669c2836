#pragma once

#include "catalogue/records/FileProp.h"
#include "catalogue/records/Module.h"

#include <QTreeWidget>

#include <span>

enum class NodeKind {
    None,
    Root,
    /// Groups other nodes and has no commands.
    Folder,
    MainPrograms,
    Subroutines,
    Interrupts,
    MonitorTables,
    MonitorCharts,
    VisualPanels,
    Settings,
    ModuleList,
    /// The value is the unit's id.
    Unit,
    /// The value is the page's index.
    SettingsPage,
    /// The value is the module's slot.
    Module,
    /// The second top-level node and the groups below it.
    CatalogueGroup,
    Instruction,
    /// The value is the module's id in the catalogue.
    CatalogueModule,
};

/// What an item of the tree stands for.
struct tagNode
{
    NodeKind kind = NodeKind::None;
    int value = 0;

    bool operator==(const tagNode&) const = default;
};

/// The items of the project, and below them one more top-level item for a catalogue. It only shows and tells.
class CProjectTree : public QTreeWidget
{
    Q_OBJECT

public:
    CProjectTree();

    static QTreeWidgetItem* AddNode(QTreeWidgetItem& parent, tagNode node, const QString& text, const QIcon& icon = {});
    static tagNode NodeOf(const QTreeWidgetItem* item);

    bool IsBuilt() const { return topLevelItemCount() > 0; }
    /// Creates the items that every project has.
    void BuildProjectTree();
    void SetProjectName(const QString& name);
    void SyncUnitNodes(std::span<const tagFileProp> units);
    void RefreshModuleNodes(std::span<const tagModule> modules);
    /// Empties the second top-level item, for the caller to fill.
    QTreeWidgetItem& ResetCatalogue(const QString& title);

    /// The first item that stands for it; null when there is none.
    QTreeWidgetItem* FindNode(tagNode node) const;
    tagNode SelectedNode() const { return NodeOf(currentItem()); }
    void SelectNode(tagNode node);
    void ExpandNode(NodeKind kind);
    /// Lets the user type over the unit's caption; captionEdited tells the result.
    void EditCaption(int unitId);

signals:
    /// By a double click or the Enter key, on the selected item.
    void nodeActivated();
    /// The item keeps its text until the unit has the new one.
    void captionEdited(int unitId, const QString& caption);

private:
    class CCaptionDelegate;

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void SyncFolder(NodeKind folder, std::span<const tagFileProp> units);
};
