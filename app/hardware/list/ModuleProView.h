#pragma once

#include "app/framework/grid/GridFormView.h"
#include "app/framework/hardware/ModuleEditor.h"
#include "app/hardware/list/ModuleMenus.h"
#include "app/services/commands/CommandLayout.h"

class CQLHDSetDoc;

/// The list of the configured modules above the hardware editor's form: the main module first, then the expansion
/// modules and boards, each with the inputs, outputs and U words it takes. The row that the user selects gets its
/// form below. Module i is row i + 1.
///
/// It adds, inserts, moves and removes modules through CModuleEditor, the same operations as the project tree's.
class CModuleProView : public CGridFormView, public CEditorView
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 8;

    explicit CModuleProView(CQLHDSetDoc& document);

    ViewKind GetViewKind() const override { return ViewKind::Hardware; }
    void OnInitialUpdate() override;
    /// The modules changed elsewhere.
    void Refresh() override;
    /// Row `cell.Row` is selected and its module's form built anew.
    void GotoPosition(const tagUnitPosition& position) override;

    void FillGrid();
    /// The row of the last module, continuing the counters; selects it.
    void AddModuleRow();
    void SelectRow(int row);
    int CountUBlocks(int count) const { return m_editor.CountUBlocks(count); }
    /// Switches the form to the module of the selected row, unless a form keeps the user on a refused value.
    void ShowSelectedModuleView();
    int GetCurrentModuleIndex() const { return m_current; }

    QSize sizeHint() const override;

    // The commands of the list.
    void Append(Command command);
    /// Before the module of the selected row.
    void Insert(Command command);
    void Delete();
    void Move(int step);

private:
    /// A change of the list moves the modules under the shown form: what is typed there goes to its own module first,
    /// and a refused value keeps the list as it is.
    bool SettlePendingInput();
    /// After a change of the list the shown form's module index is stale: it writes nothing more.
    void DetachForms();
    struct tagCounters
    {
        int x = 0;
        int y = 0;
        int u = 0;
    };

    void AddCommands();
    void WriteRow(int index, bool fullRefill);
    int SelectedRow() const;
    std::vector<tagModule>& Modules() const;
    bool IsOffline() const;

    const std::vector<tagModule>& CatalogueModels(ModuleFamily family) const;
    /// Whether the main module takes a model of the catalogue. The context menu and the menu bar's commands offer the
    /// same models through it.
    bool Offers(ModuleFamily family, const tagModule& model) const;
    /// The catalogue's model of an append or insert command, where the main module takes it; else null.
    const tagModule* OfferedModel(Command command) const;
    /// After a change of the list itself: the form is made anew, whatever it held.
    void ShowModuleOfRow(int row);
    bool CanDelete() const;

    void OnRowChanged();
    /// The models that the main module takes, by family, to append and, below the main module, to insert; then
    /// the commands on the selected module.
    tagMenuEntry ContextMenu() const;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void OnGridMouseDown(Qt::MouseButton button, int row, int column) override;
    /// A mouse button pressed or released in the list leaves the current row the one row selected.
    void SelectCurrentRowAlone();
    bool OnGridKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool CanEdit() const override { return false; }
    bool IsReport() const override { return true; }

    CModuleEditor m_editor;
    tagCounters m_counters;
    int m_current = 0;
    bool m_followClickedRow = true;
    bool m_selecting = false;
    std::vector<tagModule> m_ioModules;
    std::vector<tagModule> m_specialModules;
    std::vector<tagModule> m_boards;
};
