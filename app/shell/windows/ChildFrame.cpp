/*
 * Stacks up to two panes in a vertical splitter and owns the document and views behind them. The
 * constructor adds the views, Bind then gives the document its data, and InitializeViews must
 * follow, since it hands that data on to the views. For hardware the lower pane is a scroll area
 * whose form ShowModuleView exchanges. Release takes everything down in a fixed order, after which
 * the getters answer with null, -1 or ViewKind::Other.
 */
#include "app/shell/windows/ChildFrame.h"

#include "app/shell/windows/ItemIcons.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>

namespace {

constexpr int UpperViewHeight = 80;
constexpr int UpperTableRows = 3;

/// A table above the editor shows its header and three whole rows, in any font.
int UpperHeightOf(QWidget& view)
{
    auto* table = qobject_cast<QTableView*>(&view);
    if (!table)
        table = view.findChild<QTableView*>();
    if (!table)
        return UpperViewHeight;
    const int header = table->horizontalHeader()->isHidden() ? 0 : table->horizontalHeader()->sizeHint().height();
    // With a header of 24 pixels, rows of 20 and a frame of 1, the result is 24 + 60 + 2 = 86.
    return header + UpperTableRows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth();
}

} // namespace

CChildFrame::CChildFrame(tagEditor editor, FileType type, const CEditorRegistry& registry)
    : m_registry(registry), m_type(type), m_splitter(new QSplitter(Qt::Vertical)), m_editor(std::move(editor))
{
    setWidget(m_splitter);
    ShowTitle();
    connect(GetDocument(), &CMDIDocument::titleChanged, this, &CChildFrame::ShowTitle);

    // The local variables are added before the editor, because the order of adding decides which
    // pane is on top.
    if (IsProgramFile(type) && registry.localVariableView) {
        m_locals = registry.localVariableView(*m_editor.document);
        AddView(*m_locals);
    }
    if (m_editor.view)
        AddView(*m_editor.view);
}

void CChildFrame::ShowTitle()
{
    if (const CMDIDocument* document = GetDocument())
        setWindowTitle(document->GetTitle() + (document->IsModified() ? "*" : ""));
}

CChildFrame::~CChildFrame()
{
    Release();
}

void CChildFrame::AddView(CEditorView& view)
{
    AddPane(view.Widget());
}

void CChildFrame::AddPane(QWidget& pane)
{
    m_splitter->addWidget(&pane);
    // The settings below need both panes, so they wait for the second one. For hardware that is
    // when the first form arrives.
    if (m_splitter->count() < 2)
        return;
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, false);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    QWidget& upperView = *m_splitter->widget(0);
    // The module list asks for a few modules' rows and gives the form the rest, down to its minimum on a small
    // screen; the table of local variables keeps three whole rows in any font.
    if (m_type == FileType::Hardware) {
        upperView.setMinimumHeight(UpperViewHeight);
        upperView.setSizePolicy(upperView.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    } else {
        const int upper = UpperHeightOf(upperView);
        upperView.setMinimumHeight(std::min(UpperViewHeight, upper));
        // The lower pane gets the remaining height, but at least 1, since the splitter may still
        // be lower than the upper view wants.
        m_splitter->setSizes({upper, std::max(m_splitter->height() - upper, 1)});
    }
}

void CChildFrame::Bind(const tagFileProp& item)
{
    // The local variable keeps the old data alive to the end of this method, past the point where
    // the table switches to the new data. On the first call there is no old data, and the table is
    // left to InitializeViews.
    const std::shared_ptr<CProFileData> replaced = std::exchange(m_data, item.Data);
    CMDIDocument& document = *m_editor.document;
    document.SetPOUID(item.id);
    document.SetTitle(item.Caption);
    document.SetFileData(item.Data);
    if (m_locals && replaced)
        m_locals->SetLVTData(GetLVTData());
    setWindowIcon(ItemIcon(item));
}

void CChildFrame::InitializeViews()
{
    if (m_locals)
        m_locals->SetLVTData(GetLVTData());
    // A copy, since the module list may ask for a form.
    for (CEditorView* view : std::vector(GetDocument()->GetViews()))
        view->OnInitialUpdate();
    // A view may already have asked for a form during its initial update, and that choice is kept.
    if (m_type == FileType::Hardware && !m_moduleForm)
        ShowModuleView(0);
}

void CChildFrame::Release()
{
    // The form belongs to m_moduleForm, so it leaves the scroll area before it is deleted. Then
    // the views go before the document, and the document before its data. A second call finds only
    // null pointers, so the destructor can repeat it.
    if (m_formArea && m_moduleForm)
        m_formArea->takeWidget();
    m_moduleForm.reset();
    m_locals.reset();
    m_editor.view.reset();
    m_editor.document.reset();
    m_data.reset();
}

ViewKind CChildFrame::GetViewKind() const
{
    return m_editor.view ? m_editor.view->GetViewKind() : ViewKind::Other;
}

int CChildFrame::GetFileId() const
{
    return GetDocument() ? GetDocument()->GetPOUID() : -1;
}

CLVTData* CChildFrame::GetLVTData() const
{
    return GetDocument() ? GetDocument()->GetLVTData() : nullptr;
}

CEditorView* CChildFrame::GetWorkingView() const
{
    return m_moduleForm ? m_moduleForm.get() : m_editor.view.get();
}

CEditorView* CChildFrame::GetActiveView() const
{
    // Climbs from the widget that has the focus inside this frame, such as a cell editor, to the
    // nearest view around it. The table of local variables can be the answer too.
    for (QWidget* widget = focusWidget(); widget && widget != this; widget = widget->parentWidget()) {
        if (auto* view = dynamic_cast<CEditorView*>(widget))
            return view;
    }
    return GetWorkingView();
}

void CChildFrame::ActivateMainView()
{
    if (CEditorView* view = GetWorkingView())
        view->Widget().setFocus();
}

bool CChildFrame::SaveActiveDocument()
{
    return GetDocument() && (!GetDocument()->IsModified() || GetDocument()->DoFileSave());
}

bool CChildFrame::ShowModuleView(int moduleIndex)
{
    if (!ReplaceLowerView(moduleIndex))
        return false;
    // The focus goes to the module list rather than the new form.
    if (m_editor.view)
        m_editor.view->Widget().setFocus();
    return true;
}

bool CChildFrame::ReplaceLowerView(int moduleIndex)
{
    // Asked before the old form is touched, so that a refusal leaves it in place.
    const ModuleFormMaker makeForm =
        m_registry.moduleForm ? m_registry.moduleForm(*GetDocument(), moduleIndex) : nullptr;
    if (!makeForm)
        return false;
    if (m_moduleForm) {
        m_moduleForm->CommitCellEdit();
        m_moduleForm->Detach();
        QWidget* replaced = m_formArea->takeWidget();
        replaced->hide();
        // Gives up ownership without deleting. Otherwise the assignment below would delete the old
        // form at once, perhaps in the middle of its own handler.
        m_moduleForm.release();
        replaced->deleteLater();
    }
    m_moduleForm = makeForm();
    // Built before it is shown, so that the scroll area sees its whole size at once.
    m_moduleForm->OnInitialUpdate();
    if (!m_formArea) {
        m_formArea = new QScrollArea;
        m_formArea->setObjectName("moduleFormArea");
        m_formArea->setWidgetResizable(true);
        m_formArea->setFrameShape(QFrame::NoFrame);
        AddPane(*m_formArea);
    }
    m_formArea->setWidget(&m_moduleForm->Widget());
    return true;
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // A call of close() ends here too, so it only raises the signal and leaves the frame open.
    event->ignore();
    emit closeRequested();
}
