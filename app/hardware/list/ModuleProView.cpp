/*
 * Shows the project's modules as a list, one row each with its address ranges, and carries out the
 * commands that append, insert, delete and move them. A command first settles the input pending in
 * the open forms, then lets the editor change the modules, and last rewrites the rows and shows
 * the form of the module concerned. m_current is the index of the module shown; a click on another
 * row changes it only if the open forms accept their input. Selections made by the code itself
 * pass through SelectRow, which keeps them from being taken for such a click.
 */
#include "app/hardware/list/ModuleProView.h"

#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ModuleForm.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/services/commands/CommandRouter.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/records/SeriesTraits.h"
#include "datamodel/hardware/HDSetData.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScopedValueRollback>

#include "platform/Numbers.h"

namespace {

// A module's row is its index plus this, so the main module, index 0, stands in row 1. Tests for a
// row above FirstModuleRow keep commands off the main module.
constexpr int FirstModuleRow = 1;
constexpr int InitialRows = 50;
/// In twips, as the layout of the list was first drawn.
constexpr int ColumnTwips[] = {400, 1800, 1000, 1000, 1300, 900, 900};
// The model column's 1800 twips thus make 120 pixels.
constexpr int TwipsPerPixel = 15;
constexpr int ShownModuleRows = 5;

/// The keys of the list: they act on the selected module, as the commands of the same meaning do.
struct tagListKey
{
    int key;
    Qt::KeyboardModifiers modifiers;
    Command command;
};
constexpr tagListKey ListKeys[] = {
    {Qt::Key_Delete, Qt::NoModifier, Command::RemoveModule},
    {Qt::Key_Up, Qt::AltModifier, Command::MoveItemUp},
    {Qt::Key_Down, Qt::AltModifier, Command::MoveItemDown},
};

// The order must be that of the headers set in OnInitialUpdate.
enum Column { IndexColumn, NameColumn, XColumn, YColumn, UColumn, ADColumn, DAColumn, RemarkColumn };

// Both ends are octal: 'X', 16 and 8 give X20-X27. The count must be above 0, or the range would
// end before it starts.
QString Range(QChar letter, int first, int count)
{
    return QString("%1%2-%1%3").arg(letter).arg(first, 0, 8).arg(first + count - 1, 0, 8);
}

QString UBlocks(int first, int last)
{
    return QString("U%1.0-U%2.199").arg(first).arg(last);
}

QString CountText(int count)
{
    return count ? QString::number(count) : QString();
}

} // namespace

CModuleProView::CModuleProView(CQLHDSetDoc& document)
    : CGridFormView(document), CEditorView(document), m_editor(document.Services())
{
    setObjectName("moduleList");
    CVSFlexGrid& grid = Grid();
    grid.SetSelecting(CVSFlexGrid::Selecting::ByRow);
    connect(&grid, &CVSFlexGrid::gridRowColChanged, this, &CModuleProView::OnRowChanged);
    connect(&grid, &CVSFlexGrid::gridMouseUp, this, &CModuleProView::SelectCurrentRowAlone);
    AddCommands();
}

void CModuleProView::AddCommands()
{
    // The functions keep only the command number, and OfferedModel looks the model up anew at each
    // call. What can be added therefore follows the present main module without registering the
    // commands again.
    for (const ModuleFamily family : {ModuleFamily::IO, ModuleFamily::Special, ModuleFamily::Board}) {
        for (const tagModuleMenuRow& row : ModuleMenuRows(family)) {
            AddCommand(
                row.append, [this, command = row.append] { Append(command); },
                [this, command = row.append] { return IsOffline() && OfferedModel(command); });
            AddCommand(
                row.insert, [this, command = row.insert] { Insert(command); },
                [this, command = row.insert] {
                    return IsOffline() && SelectedRow() > FirstModuleRow && OfferedModel(command);
                });
        }
    }
    for (const Command remove : {Command::RemoveModule, Command::DeleteRows})
        AddCommand(
            remove, [this] { Delete(); }, [this] { return CanDelete(); });
    // The editor counts modules from 0, so the selected row less 1 is the module's index; the last
    // argument is the direction.
    AddCommand(
        Command::MoveItemDown, [this] { Move(1); },
        [this] { return IsOffline() && m_editor.CanMoveModule(SelectedRow() - 1, 1); });
    AddCommand(
        Command::MoveItemUp, [this] { Move(-1); },
        [this] { return IsOffline() && m_editor.CanMoveModule(SelectedRow() - 1, -1); });
}

void CModuleProView::OnInitialUpdate()
{
    const CXMLHDSetQueryer* catalogue = GetDocument().Services().module.GetHDSetQueryer();
    // Without a catalogue nothing is filled in here, and Offers refuses every model.
    if (catalogue) {
        m_ioModules = catalogue->GetIOModule();
        m_specialModules = catalogue->GetSpecialModule();
        m_boards = catalogue->GetCardModule();
    }
    CVSFlexGrid& grid = Grid();
    grid.SetRows(InitialRows);
    grid.SetHeaders({tr("No."), tr("Model"), tr("Inputs (X)"), tr("Outputs (Y)"), tr("Analog words (U)"),
                     tr("Analog in"), tr("Analog out"), tr("Description")});
    for (int column = 0; column < static_cast<int>(std::size(ColumnTwips)); ++column)
        grid.SetColWidth(column, ColumnTwips[column] / TwipsPerPixel);
    // The longest model names, such as those of the boards, are wider than the usual column.
    constexpr int ModelColumn = 1;
    constexpr int CellPadding = 12;
    // The width starts at the usual 120 pixels and grows to the longest catalogue name plus
    // padding.
    int modelWidth = ColumnTwips[ModelColumn] / TwipsPerPixel;
    for (const auto* family : {&m_ioModules, &m_specialModules, &m_boards}) {
        for (const tagModule& model : *family)
            modelWidth = std::max(modelWidth, grid.fontMetrics().horizontalAdvance(model.TypeName) + CellPadding);
    }
    // Must follow the loop over ColumnTwips, which would otherwise set the model column back to
    // its usual width.
    grid.SetColWidth(ModelColumn, modelWidth);
    grid.horizontalHeader()->setStretchLastSection(true);
    FillGrid();
    SelectRow(m_current + FirstModuleRow);
}

QSize CModuleProView::sizeHint() const
{
    const int rowHeight = Grid().verticalHeader()->defaultSectionSize();
    // One row more than the modules shown leaves space for the headers. With rows of 20 pixels and
    // a frame of 1 the height is 6 * 20 + 2 + 4 = 126.
    return {CGridFormView::sizeHint().width(), (ShownModuleRows + 1) * rowHeight + 2 * Grid().frameWidth() + 4};
}

// This is the document's own list, not a copy. A reference to an element should not be kept across
// a call that adds or removes modules.
std::vector<tagModule>& CModuleProView::Modules() const
{
    return *static_cast<CQLHDSetDoc&>(GetDocument()).GetHDSetData()->GetHDsetProAddr();
}

bool CModuleProView::IsOffline() const
{
    return !GetDocument().Services().state.IsMonitoring();
}

void CModuleProView::Refresh()
{
    // Filling first matters: it clamps m_current to the modules that are left, and the selection
    // is taken from it.
    FillGrid();
    SelectRow(m_current + FirstModuleRow);
}

void CModuleProView::GotoPosition(const tagUnitPosition& position)
{
    // The project tree comes here after it has changed the modules: the form is made anew.
    SelectRow(position.cell.Row);
    ShowModuleOfRow(Grid().GetRow());
    // ShowModuleOfRow changes m_current only for an index within the list; otherwise this brings
    // the selection back to the module shown before.
    SelectRow(m_current + FirstModuleRow);
}

void CModuleProView::FillGrid()
{
    CVSFlexGrid& grid = Grid();
    const int count = static_cast<int>(Modules().size());
    grid.WriteManyCells([&] {
        grid.ClearCells();
        // Room for the headers, the modules and at least one empty row: 60 modules need 62 rows.
        // The grid grows here but is not made smaller.
        if (grid.GetRows() < count + 2)
            grid.SetRows(count + 2);
        // WriteRow adds to these counters, so a refill has to start from zero and write the rows
        // in module order.
        m_counters = {};
        for (int index = 0; index < count; ++index)
            WriteRow(index, true);
    });
    // With no modules at all the index becomes 0, not -1.
    m_current = std::clamp(m_current, 0, std::max(count - 1, 0));
}

// Writes only the row of the last module, which the editor must have added already. The counters
// still stand where the row before it left them, so its addresses follow on without a refill.
void CModuleProView::AddModuleRow()
{
    const int index = static_cast<int>(Modules().size()) - 1;
    if (index < 0)
        return;
    if (Grid().GetRows() < index + 3)
        Grid().SetRows(index + 3);
    WriteRow(index, false);
    SelectRow(index + FirstModuleRow);
    Grid().setFocus();
}

// Writes one row and moves the counters past the module, so each row depends on those written
// before it. Writing the same row twice would shift the addresses of the rows that follow.
void CModuleProView::WriteRow(int index, bool fullRefill)
{
    const tagModule& module = Modules()[index];
    CVSFlexGrid& grid = Grid();
    const int row = index + FirstModuleRow;
    grid.SetText(row, IndexColumn, QString::number(index));
    grid.SetText(row, NameColumn, module.TypeName);
    if (module.Xnum > 0) {
        grid.SetText(row, XColumn, Range(u'X', m_counters.x, module.Xnum));
        m_counters.x += module.Xnum;
    }
    // The next module starts at a multiple of 8: 14 inputs from 0 show as X0-X15, and the next
    // begin at 16, shown as X20.
    m_counters.x = (m_counters.x + 7) / 8 * 8;
    if (module.Ynum > 0) {
        grid.SetText(row, YColumn, Range(u'Y', m_counters.y, module.Ynum));
        m_counters.y += module.Ynum;
    }
    m_counters.y = (m_counters.y + 7) / 8 * 8;

    // A motion module takes a block of words even if it has no analog channels.
    const bool hasAnalog = module.AD != 0 || module.DA != 0 || module.Traits().setup == ModuleSetup::Motion;
    // A module appended counts as one of its own.
    switch (fullRefill ? module.Traits().blocks : ModuleBlocks::Own) {
    case ModuleBlocks::Own:
        if (hasAnalog) {
            grid.SetText(row, UColumn, UBlocks(m_counters.u, m_counters.u));
            m_counters.u += 1;
        }
        break;
    case ModuleBlocks::BuiltInPair:
        // The text is fixed at blocks 0 and 1, but the counter still moves on: from 0, the next
        // module with a block of its own shows U2.0-U2.199.
        grid.SetText(row, UColumn, UBlocks(0, 1));
        m_counters.u += 2;
        break;
    case ModuleBlocks::BuiltInOne:
        grid.SetText(row, UColumn, UBlocks(0, 0));
        m_counters.u += 1;
        break;
    case ModuleBlocks::None:
        break;
    }
    grid.SetText(row, ADColumn, CountText(module.AD));
    grid.SetText(row, DAColumn, CountText(module.DA));
    const CXMLHDSetQueryer* catalogue = GetDocument().Services().module.GetHDSetQueryer();
    grid.SetText(row, RemarkColumn, catalogue ? catalogue->ShownRemark(module) : module.Remark);
}

// While m_selecting is set, OnRowChanged returns at once; without it, selecting from code would
// check the forms and show a module again. The rollback restores the earlier value, so nested
// calls work too.
void CModuleProView::SelectRow(int row)
{
    const QScopedValueRollback selecting(m_selecting, true);
    Grid().Select(row, NameColumn);
}

int CModuleProView::SelectedRow() const
{
    return Grid().GetSelection().lastRow;
}

void CModuleProView::OnRowChanged()
{
    if (m_selecting)
        return;
    // The current row: when a click moves it, the selection follows only afterwards.
    const int row = Grid().GetRow();
    // A row without a model name holds no module, so the selection returns to the module shown.
    if (row >= 0 && Grid().GetText(row, NameColumn).isEmpty()) {
        SelectRow(m_current + FirstModuleRow);
        Grid().setFocus();
        return;
    }
    // The row of the module already shown is left alone, and its form is not shown anew.
    if (row != m_current + FirstModuleRow) {
        ShowSelectedModuleView();
        Grid().setFocus();
        // By now m_current is the new module if the change went through, or still the old one if a
        // form refused, in which case m_followClickedRow is false and the selection goes back.
        SelectRow(m_followClickedRow ? row : m_current + FirstModuleRow);
    }
}

void CModuleProView::ShowSelectedModuleView()
{
    // The loop runs over a copy of the view list, so a change to the list during a check cannot
    // upset it.
    for (CEditorView* view : std::vector(GetDocument().GetViews())) {
        auto* form = dynamic_cast<CModuleForm*>(view);
        // A form lets the change pass only if its pending input is accepted and nothing in it is
        // marked invalid. The first that fails keeps its module selected, and its mark is reset so
        // that the next attempt is judged afresh.
        if (!form || (form->CheckPendingInput() && form->IsInputValid()))
            continue;
        SelectRow(form->GetModuleIndex() + FirstModuleRow);
        form->SetInputValid(true);
        m_followClickedRow = false;
        return;
    }
    const int row = Grid().GetRow();
    if (Grid().GetText(row, NameColumn).isEmpty())
        return;
    ShowModuleOfRow(row);
}

void CModuleProView::ShowModuleOfRow(int row)
{
    // The index is read from the cell's text, not worked out from the row, so the row must be
    // written before this is called.
    const int index = LeadingInt(Grid().GetText(row, IndexColumn));
    if (index < 0 || index >= static_cast<int>(Modules().size()))
        return;
    m_current = index;
    GetDocument().Services().windows.ShowModuleView(index);
}

const std::vector<tagModule>& CModuleProView::CatalogueModels(ModuleFamily family) const
{
    return family == ModuleFamily::IO ? m_ioModules : family == ModuleFamily::Special ? m_specialModules : m_boards;
}

bool CModuleProView::Offers(ModuleFamily family, const tagModule& model) const
{
    const CXMLHDSetQueryer* catalogue = GetDocument().Services().module.GetHDSetQueryer();
    // A damaged project may hold no main module: there is nothing to offer then.
    if (!catalogue || Modules().empty())
        return false;
    // What can be added depends on the main module, the first of the list; the model itself
    // matters only for special modules and boards.
    const quint16 mainNo = Modules().front().TypeNo;
    if (family == ModuleFamily::IO)
        return catalogue->GetModulePro(mainNo).value_or(tagModulePro()).IOModSupport > 0;
    const tagSeriesTraits& series = SeriesTraitsOfMainModule(mainNo);
    if (!series.takesSpecialModulesAndBoards)
        return false;
    if (family == ModuleFamily::Special) {
        // Room means a difference above 1: 8 less 2 gives 6 and passes, 1 less 0 does not.
        // CanDelete uses the opposite test, so the two should change together.
        const tagProgLimit limits = catalogue->GetProgLimit(mainNo);
        // The catalogue lists the built-in functions among the special modules; none of them is added.
        return static_cast<unsigned>(limits.MaxSpecModule - limits.InterSpecModule) > 1 &&
               model.Traits().specialOrBoardId;
    }
    // Only the RS232 board can be refused here, in the hardware variants that the series names.
    return !(series.withoutRs232Board.Has(HardwareVariantOf(mainNo)) && model.TypeID == ModuleId::Rs232Board);
}

// Goes from the command to its menu row and family, then to the catalogue model of the same name,
// then asks Offers; null if any step fails. The pointer leads into this view's own catalogue
// lists, so it stays good while the project's modules change.
const tagModule* CModuleProView::OfferedModel(Command command) const
{
    ModuleFamily family{};
    const tagModuleMenuRow* row = FindModuleMenuRow(command, &family);
    if (!row)
        return nullptr;
    const std::vector<tagModule>& catalogue = CatalogueModels(family);
    const auto found = std::ranges::find(catalogue, QString(row->model), &tagModule::TypeName);
    if (found == catalogue.end() || !Offers(family, *found))
        return nullptr;
    return &*found;
}

// Must run before the modules change: a form knows its module by index, and after an insertion or
// removal that index may belong to another module. The first form that refuses stops the command.
bool CModuleProView::SettlePendingInput()
{
    for (CEditorView* view : std::vector(GetDocument().GetViews())) {
        if (auto* form = dynamic_cast<CModuleForm*>(view); form && !form->CheckPendingInput())
            return false;
    }
    return true;
}

// Called after the modules have been inserted, removed or moved, when the index held by an open
// form may name a different module. Append does without it, since a module added at the end shifts
// no other.
void CModuleProView::DetachForms()
{
    for (CEditorView* view : std::vector(GetDocument().GetViews())) {
        if (auto* form = dynamic_cast<CModuleForm*>(view))
            form->Detach();
    }
}

void CModuleProView::Append(Command command)
{
    const tagModule* model = OfferedModel(command);
    // The order counts: the editor's call comes last because it changes the project, and pending
    // input is settled just before it.
    if (!model || !IsOffline() || !SettlePendingInput() || !m_editor.AddModule(model->TypeID))
        return;
    AddModuleRow();
    // AddModuleRow has selected the new row, so this shows the new module.
    ShowModuleOfRow(SelectedRow());
}

void CModuleProView::Insert(Command command)
{
    const tagModule* model = OfferedModel(command);
    const int row = SelectedRow();
    if (!model || !IsOffline() || row <= FirstModuleRow || !SettlePendingInput() ||
        !m_editor.InsertModule(model->TypeID, row - 1))
        return;
    DetachForms();
    FillGrid();
    SelectRow(row);
    ShowModuleOfRow(row);
}

bool CModuleProView::CanDelete() const
{
    const int row = SelectedRow();
    // Refuses the main module and the empty rows below the last module: with 5 modules, rows 2 to
    // 5 pass. It also ensures that the list is not empty when front() is read.
    if (!IsOffline() || row <= FirstModuleRow || row > static_cast<int>(Modules().size()))
        return false;
    const quint16 mainNo = Modules().front().TypeNo;
    // In a series whose first module may be built in, the list keeps it whenever the main module has a function, or
    // has no room for another special module.
    if (row == FirstModuleRow + 1 && SeriesTraitsOfMainModule(mainNo).builtInFirstModule.Any()) {
        const tagProgLimit limits = GetDocument().Services().module.GetHDSetQueryer()->GetProgLimit(mainNo);
        if (HardwareVariantOf(mainNo) != 0 || static_cast<unsigned>(limits.MaxSpecModule - limits.InterSpecModule) <= 1)
            return false;
    }
    return true;
}

void CModuleProView::Delete()
{
    const int row = SelectedRow();
    if (!CanDelete() || !SettlePendingInput() || !m_editor.RemoveModule(row - 1))
        return;
    DetachForms();
    FillGrid();
    const int last = static_cast<int>(Modules().size());
    // The row now holds the module that came after the deleted one. If the last was deleted, the
    // new last is taken: row 5 of 5 modules gives row 4.
    SelectRow(std::min(row, last));
    ShowModuleOfRow(std::min(row, last));
}

void CModuleProView::Move(int step)
{
    const int row = SelectedRow();
    if (!IsOffline() || !m_editor.CanMoveModule(row - 1, step) || !SettlePendingInput())
        return;
    m_editor.MoveModule(row - 1, step);
    DetachForms();
    FillGrid();
    // The selection follows the module: from row 4, a step of -1 leads to row 3.
    SelectRow(row + step);
    ShowModuleOfRow(row + step);
}

void CModuleProView::OnGridMouseDown(Qt::MouseButton, int, int)
{
    SelectCurrentRowAlone();
}

void CModuleProView::SelectCurrentRowAlone()
{
    // A click selects its row after the row change has run: where the change was refused, the current row is still
    // that of the module shown, and the commands act on the selection.
    const int current = Grid().GetRow();
    const CVSFlexGrid::tagRange range = Grid().GetSelection();
    // Acts when the selection lies elsewhere or spans several rows; the header row, 0, is left
    // out.
    if (current > 0 && (range.firstRow != current || range.lastRow != current))
        SelectRow(current);
    Grid().setFocus();
}

bool CModuleProView::OnGridKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The modifiers must match exactly, so Shift+Delete does not count as Delete.
    const auto match = std::ranges::find_if(
        ListKeys, [&](const tagListKey& entry) { return entry.key == key && entry.modifiers == modifiers; });
    if (match == std::end(ListKeys))
        return false;
    // The key is the list's even where its command is refused now.
    ExecuteCommand(match->command);
    return true;
}

tagMenuEntry CModuleProView::ContextMenu() const
{
    tagMenuEntry append("appendMenu", QT_TRANSLATE_NOOP("Menu", "&Append Module"));
    tagMenuEntry insert("insertMenu", QT_TRANSLATE_NOOP("Menu", "&Insert Module"));
    const auto addFamily = [&](ModuleFamily family, const char* appendName, const char* insertName, const char* title) {
        tagMenuEntry appendFamily(appendName, title);
        tagMenuEntry insertFamily(insertName, title);
        for (const tagModule& model : CatalogueModels(family)) {
            // ModuleMenuRows returns a new span at each call, but they all view the same static
            // table, so the iterator found here stays valid and can be compared with the end of
            // another span.
            const auto row = std::ranges::find(ModuleMenuRows(family), model.TypeName,
                                               [](const tagModuleMenuRow& r) { return QString(r.model); });
            if (row == ModuleMenuRows(family).end() || !Offers(family, model))
                continue;
            appendFamily.entries.emplace_back(row->append);
            insertFamily.entries.emplace_back(row->insert);
        }
        // Both submenus receive the same models, so testing one is enough to leave out an empty
        // family.
        if (appendFamily.entries.empty())
            return;
        append.entries.push_back(std::move(appendFamily));
        insert.entries.push_back(std::move(insertFamily));
    };
    addFamily(ModuleFamily::IO, "appendIOModulesMenu", "insertIOModulesMenu", QT_TRANSLATE_NOOP("Menu", "I/O Modules"));
    addFamily(ModuleFamily::Special, "appendSpecialModulesMenu", "insertSpecialModulesMenu",
              QT_TRANSLATE_NOOP("Menu", "Special Modules"));
    addFamily(ModuleFamily::Board, "appendBoardsMenu", "insertBoardsMenu",
              QT_TRANSLATE_NOOP("Menu", "Communication Boards"));

    std::vector<tagMenuEntry> entries;
    if (!append.entries.empty())
        entries.push_back(std::move(append));
    // Inserting needs a selected row below the main module, as the insert commands themselves
    // require.
    if (!insert.entries.empty() && SelectedRow() > FirstModuleRow)
        entries.push_back(std::move(insert));
    for (const Command command :
         {Command::Separator, Command::RemoveModule, Command::MoveItemUp, Command::MoveItemDown})
        entries.emplace_back(command);
    return {nullptr, nullptr, std::move(entries)};
}

void CModuleProView::contextMenuEvent(QContextMenuEvent* event)
{
    // No menu appears while the PLC is being monitored, or for a list without modules.
    if (!IsOffline() || Modules().empty())
        return;
    GetDocument().Services().commands.ShowMenu(*this, event->globalPos(), ContextMenu(), {});
}
