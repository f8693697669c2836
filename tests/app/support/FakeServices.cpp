/*
 * Acts as the shell around one feature by passing itself as nearly every service in `services`. It
 * answers from public fields that a test sets beforehand, and writes most requests as text into
 * `calls`. Open and OpenWindow both run through CreateWindow, Show and ActivateWindow; CloseWindow
 * undoes this. The windows lie in a map keyed by document, m_active names the current one, and the
 * data centre's local variables follow it. Edge writes and watch reads go on to the link library.
 */
#include "tests/app/support/FakeServices.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/panes/QLDockablePane.h"
#include "comm/link/CommInterface.h"
#include "compiler/DBParser.h"
#include "compiler/ILParser.h"
#include "datamodel/program/DrawingResources.h"
#include "datamodel/program/ladder/LDElement.h"
#include "datamodel/program/sfc/SFCElementBase.h"
#include "tests/support/Widgets.h"

#include <QSplitter>

namespace {

// Values pair with elements by position, and an empty list leaves names alone: X8 and Y0 with ON
// and OFF give "WriteElements X8=ON Y0=OFF", without values "FreeForcedElements X8 Y0". A list
// that is too short gives "Y0=", as value() returns an empty string past the end.
QString Describe(const char* call, const std::vector<__PLC_Element_struct>& elements, const QStringList& values)
{
    QString text = call;
    for (qsizetype index = 0; const __PLC_Element_struct& element : elements)
        text += ' ' + element.name + (values.isEmpty() ? "" : '=' + values.value(index++));
    return text;
}

} // namespace

// The parsers need dataCenter, which the base CTestProject has already built. A model number
// without a series makes value() throw.
CFakeServices::CFakeServices(quint16 mainModuleNo, IPrompts* user)
    : CTestProject(mainModuleNo),
      services{*this,    *this, *this, *this, *this, *this, *this, *this, *this, *this, user ? *user : prompts,
               commands, *this},
      m_series(g_FindModuleLib(mainModuleNo).value().Name), m_ilParser(std::make_unique<CILParser>(dataCenter)),
      m_dbParser(std::make_unique<CDBParser>(dataCenter))
{
    RegisterSettingDefaults();
    LoadDrawingResources(m_gdiItems);
    CSFCElementBase::SetGVTData(globals.get());
    // The router gets a function and not a fixed list, because m_active changes with each
    // activation. The view is named before its document, and without an active window there are no
    // targets.
    commands.SetActiveTargets([this] {
        return m_active ? CCommandRouter::Targets{m_active->GetMainView(), m_active} : CCommandRouter::Targets{};
    });
}

CFakeServices::~CFakeServices()
{
    // CloseWindow removes the entry, so the loop takes the first one again each time instead of
    // iterating. It runs here, while the project data and services that closing documents may use
    // still exist.
    while (!m_windows.empty())
        CloseWindow(*m_windows.begin()->first);
    // These pointers belong to the classes and not to single elements, so they would outlast this
    // object and point at freed data for the next test.
    CLDElement::SetGDIItems(nullptr);
    CSFCElementBase::SetGDIItems(nullptr);
    CSFCElementBase::SetGVTData(nullptr);
}

CMDIDocument& CFakeServices::Open(const tagFileProp& unit)
{
    // The shell adds the features' commands when it starts; here they come with the first window after registering.
    const std::vector<tagCommandInfo>& rows = registry.commands.Rows();
    // Only rows not yet handed over are added: after five rows at the first Open, three registered
    // later go in alone at the next. Adding them all again would report the first five as taken
    // twice.
    EXPECT_TRUE(commands.AddCommands(std::span(rows).subspan(m_addedCommands)).empty()) << "a command id taken twice";
    m_addedCommands = rows.size();
    // A file type without a registered editor makes at() throw. Only program files ask for the
    // local variable table.
    tagWindow& window = CreateWindow(registry.editors.at(unit.FileType)(), IsProgramFile(unit.FileType));
    // Number, title and data must be in the document before Show, which reads its local variables
    // and gives its views their initial update.
    window.editor.document->SetPOUID(unit.id);
    window.editor.document->SetTitle(unit.Caption);
    window.editor.document->SetFileData(unit.Data);
    return Show(window);
}

QWidget* CFakeServices::WindowOf(const CMDIDocument& document) const
{
    const auto found = m_windows.find(&document);
    return found == m_windows.end() ? nullptr : found->second.widget.get();
}

CFakeServices::tagWindow& CFakeServices::CreateWindow(tagEditor editor, bool withLocals)
{
    // The key is read before the editor is moved below. The document itself stays at its address,
    // as only the pointer to it moves, and map entries stay in place when others are added.
    tagWindow& window = m_windows[editor.document.get()];
    // The splitter becomes the parent of widgets that `editor` and `locals` own. tagWindow
    // declares it first, so it is destroyed last, when those children have already detached;
    // otherwise it would delete them a second time.
    window.widget = std::make_unique<QSplitter>(Qt::Vertical);
    window.editor = std::move(editor);
    auto& splitter = static_cast<QSplitter&>(*window.widget);
    if (withLocals && registry.localVariableView) {
        window.locals = registry.localVariableView(*window.editor.document);
        splitter.addWidget(&window.locals->Widget());
    }
    if (window.editor.view)
        splitter.addWidget(&window.editor.view->Widget());
    splitter.resize(1100, 640);
    // With both panes shown, the local variables on top get about 80 of the 640 pixels of height
    // and the editor below the rest.
    splitter.setSizes({80, 560});
    commands.InstallShortcuts(splitter);
    return window;
}

CMDIDocument& CFakeServices::Show(tagWindow& window)
{
    CMDIDocument& document = *window.editor.document;
    // The table gets its data before any view's initial update.
    if (window.locals)
        window.locals->SetLVTData(document.GetLVTData());
    for (CEditorView* view : document.GetViews())
        view->OnInitialUpdate();
    ActivateWindow(document);
    return document;
}

CILParser* CFakeServices::GetILParser()
{
    // The member has the base type, but the constructor fills it with a CILParser, so the downcast
    // holds.
    return verifiers ? static_cast<CILParser*>(m_ilParser.get()) : nullptr;
}

CDBParser* CFakeServices::GetDBParser()
{
    return verifiers ? static_cast<CDBParser*>(m_dbParser.get()) : nullptr;
}

std::optional<tagFileProp> CFakeServices::GetFileProp(int id) const
{
    // Two ids share one entry, so the answer to ElementUseOfCrossReference carries the id
    // CrossReference and not the one asked for.
    const int wanted = id == UnitId::ElementUseOfCrossReference ? UnitId::CrossReference : id;
    const auto found = std::ranges::find(files, wanted, &tagFileProp::id);
    return found == files.end() ? std::nullopt : std::optional(*found);
}

bool CFakeServices::IsFileNameUsed(const QString& caption) const
{
    // The whole caption counts but its case does not: "main" is taken when "MAIN" exists.
    return std::ranges::any_of(
        files, [&](const tagFileProp& unit) { return unit.Caption.compare(caption, Qt::CaseInsensitive) == 0; });
}

bool CFakeServices::Save()
{
    // The flag is read and cleared in one step, so two calls in a row record a single "Save".
    if (std::exchange(projectModified, false))
        calls << "Save";
    return true;
}

tagPOUCounts CFakeServices::GetPOUCounts() const
{
    // Counted from `files` at each call, so a unit added by InsertUnit shows at once.
    const auto count = [this](ProgType type) {
        return static_cast<int>(std::ranges::count(files, type, &tagFileProp::ProgType));
    };
    return {count(ProgType::Subroutine), count(ProgType::Interrupt), subroutineLimit, 16};
}

std::optional<int> CFakeServices::InsertUnit(const tagFileProp& unit)
{
    // As the project numbers them: a wizard's mark lies on top of the subroutine's number.
    constexpr int firstSubroutine = 32;
    constexpr int wizardMark = 256;
    tagFileProp inserted = unit;
    // POUID 3 gives 32 + 3 = 35, and so does 259, as 259 % 256 is 3; whichever comes second is
    // refused because the id exists.
    inserted.id = firstSubroutine + unit.POUID % wizardMark;
    if (unit.ProgType != ProgType::Subroutine || GetFileProp(inserted.id))
        return std::nullopt;
    // Inserting at the upper bound keeps `files` in order of id, and relies on that order being
    // there already.
    files.insert(std::ranges::upper_bound(files, inserted.id, {}, &tagFileProp::id), inserted);
    calls << QString("InsertUnit %1 %2").arg(inserted.id).arg(inserted.Caption);
    return inserted.id;
}

CMDIDocument* CFakeServices::OpenFileById(int id)
{
    calls << QString("OpenFileById %1").arg(id);
    // No window is opened, so the feature gets the answer of a failed opening.
    return nullptr;
}

bool CFakeServices::GotoPosition(const QString& caption, const tagUnitPosition& position)
{
    const auto describe = [](tagElemPosition cell) { return QString("%1,%2").arg(cell.Row).arg(cell.Column); };
    // One arg call fills all three places together, so a caption that contains "%2" is kept as it
    // is.
    calls << QString("GotoPosition %1 %2 %3").arg(caption, describe(position.cell), describe(position.chartCell));
    return true;
}

CMDIDocument& CFakeServices::OpenWindow(tagEditor editor)
{
    // The editor comes with its document set up by the caller; unlike Open, nothing here gives it
    // a number, title or data.
    return Show(CreateWindow(std::move(editor), true));
}

void CFakeServices::ActivateWindow(const CMDIDocument& document)
{
    // The old views are told while m_active still names their document, so IsActiveView still
    // holds for them. Activating the active document again takes its views through both calls.
    if (m_active) {
        for (CEditorView* view : m_active->GetViews())
            view->OnDeactivated();
    }
    tagWindow& window = m_windows.at(&document);
    m_active = window.editor.document.get();
    // A document without local variables leaves the previous table in the data centre.
    if (CLVTData* locals = m_active->GetLVTData())
        dataCenter.SetLVTData(locals);
    ShowAndActivate(*window.widget);
    if (window.editor.view)
        window.editor.view->Widget().setFocus();
    for (CEditorView* view : m_active->GetViews())
        view->OnActivated();
}

void CFakeServices::CloseWindow(const CMDIDocument& document)
{
    CMDIDocument& closing = *m_windows.at(&document).editor.document;
    // The document hears of the closing while its window is still in the map, so it can still be
    // found there.
    closing.OnCloseDocument();
    if (m_active == &closing)
        m_active = nullptr;
    if (dataCenter.GetLVTData() == closing.GetLVTData())
        dataCenter.SetLVTData(nullptr);
    // The entry leaves the map before the window is destroyed, so destructors that call back find
    // a consistent map without it. No other window becomes active.
    m_windows.extract(&closing);
}

bool CFakeServices::IsPaneShowing(const CQLDockablePane& pane) const
{
    return !frameMinimized && pane.IsPaneShowing();
}

bool CFakeServices::ShowModuleView(int moduleIndex)
{
    calls << QString("ShowModuleView %1").arg(moduleIndex);
    return true;
}

void CFakeServices::InvalidateAllLDDocs()
{
    for (auto& [document, window] : m_windows)
        window.editor.document->SetUpdateFlag();
}

void CFakeServices::RelayoutAllLDDocs()
{
    for (auto& [document, window] : m_windows)
        window.editor.document->Relayout();
}

void CFakeServices::SetMonitorElements(const void* owner, const std::vector<_PLCElementTag>& elements)
{
    // An owner's new list replaces its old one, and an empty list removes the owner, so `watched`
    // holds only those that still watch something.
    if (elements.empty())
        watched.erase(owner);
    else
        watched[owner] = elements;
}

std::optional<QString> CFakeServices::GetMonitorValue(const _PLCElementTag& element) const
{
    // Name and type together form the key: a value set for a name under one type is not found
    // under another.
    const auto found = values.find({element.name, element.type});
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void CFakeServices::WriteElements(const __PLC_WriteElements_In_struct& request)
{
    calls << Describe("WriteElements", request.elements, request.values);
    lastWrite = request;
}

void CFakeServices::ForceElements(const __PLC_WriteElements_In_struct& request)
{
    calls << Describe("ForceElements", request.elements, request.values);
}

void CFakeServices::FreeForcedElements(const __PLC_FreeForceElements_In_struct& request)
{
    calls << Describe("FreeForcedElements", request.elements, {});
}

bool CFakeServices::VerifyPLCPassword()
{
    calls << "VerifyPLCPassword";
    // One flag decides both this and ConnectPLC.
    return connects;
}

__EnumCommResult CFakeServices::WriteElementEdge(const __PLC_WriteElementEdge_In_struct& request)
{
    calls << QString("WriteElementEdge %1 %2").arg(request.edge).arg(request.element.name);
    // The callback runs before the library call, so whatever it changes is in place when the
    // request goes out.
    if (whileWaiting)
        whileWaiting();
    return CCommInterface::PLC_WriteElementEdge(false, 0, 3, 500, nullptr, &request);
}

__EnumCommResult CFakeServices::ReadWatchElements(const std::vector<__PLC_Element_struct>& elements,
                                                  __PLC_ReadWatchElements_Out_struct& reply)
{
    if (whileWaiting)
        whileWaiting();
    const __PLC_WriteWatchElements_In_struct list{.elements = elements};
    const __EnumCommResult written = CCommInterface::PLC_WriteWatchElements(false, 0, 3, 500, nullptr, &list);
    // The list must reach the PLC before its values can be read. If writing it fails, that result
    // is returned and nothing is read into `reply`.
    return written == __EnumCommResult::Done ? CCommInterface::PLC_ReadWatchElements(false, 0, 3, 500, nullptr, &reply)
                                             : written;
}

void CFakeServices::ReportCommResult(__EnumCommResult result, const QString& operation, const QStringList& details)
{
    // Result 2 for "Upload" with the detail "X0" reads "ReportCommResult 2 Upload X0".
    calls
        << (QStringList{"ReportCommResult", QString::number(static_cast<int>(result)), operation} + details).join(' ');
}

void CFakeServices::ShowFindReplaceDlg(FindPage page)
{
    calls << QString("ShowFindReplaceDlg %1").arg(static_cast<int>(page));
}

void CFakeServices::ShowDebugMonitorDlg(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements)
{
    QString call = QString("ShowDebugMonitorDlg %1").arg(static_cast<int>(mode));
    for (const tagSoftAddr& element : elements)
        call += ' ' + element.Name;
    calls << call;
}

void CFakeServices::WinHelp(HelpContext context)
{
    calls << QString("WinHelp %1").arg(static_cast<int>(context));
}

void CFakeServices::ShowObjectStyleBar(bool show)
{
    // The flag is written as a number, 1 for true and 0 for false.
    calls << QString("ShowObjectStyleBar %1").arg(show);
}
