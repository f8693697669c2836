/*
 * Takes an instruction as text, has the document verify it and then inserts it at the cursor or
 * modifies what is there. Open fills and shows the line, Enter leads to OnOK, and the line closes
 * only once the document has accepted the instruction. The dialog button instead closes the line
 * and hands its text on by signal. Whether the comment field is hidden is the state of the second
 * row: "/" opens it for the first operand of the verified text, and a change of that text closes
 * it, so a comment cannot end up with another operand.
 */
#include "app/editors/ladder/view/DlgLDInsInput.h"

#include "app/editors/ladder/dialogs/OperandComments.h"
#include "app/editors/ladder/document/LDDoc.h"
#include "app/framework/completion/AccEditBox.h"
#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/DataCenter.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// Measured in average characters of the font; Place cuts the width down to that of the parent.
constexpr int WidthInCharacters = 52;
constexpr int Spacing = 3;

// Callers read the first operand after a true result, so the test for an empty operand list must
// stay.
bool TakesComment(const tagCompileResult& result)
{
    const bool isSimple = IsContactKind(result.Kind) || result.Kind == ElemKind::STL || result.Kind == ElemKind::Out;
    return isSimple && !result.Operands.isEmpty();
}

} // namespace

CDlgLDInsInput::CDlgLDInsInput(CLDDoc& document, QWidget* parent) : QFrame(parent), m_document(document)
{
    setObjectName("instructionInput");
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // Clicks that the line does not use stop here and do not reach the ladder beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    CreateFields();
    AddTextCommands();
    // An explicit hide keeps Qt from showing the line along with its parent. IsOpen reads this
    // same state.
    hide();

    connect(m_instruction, &QLineEdit::textChanged, this, &CDlgLDInsInput::OnChangeInsText);
    connect(m_dialogButton, &QToolButton::clicked, this, &CDlgLDInsInput::OnInsDialogButton);
    connect(m_commentButton, &QToolButton::clicked, this, [this] { ShowCommentPart(false); });
}

void CDlgLDInsInput::CreateFields()
{
    m_instruction = new CAccEditBox([this] { return m_document.Services().module.GetInsQueryer(); },
                                    [this](const QKeyEvent& key) { return BeginCommentEdit(key); }, this);
    m_instruction->setObjectName("instruction");
    // Setting the focus on the frame puts it in the instruction field; CLDEntry relies on this
    // when the line is already open.
    setFocusProxy(m_instruction);
    m_instruction->setAccessibleName(tr("Instruction"));
    m_instruction->setPlaceholderText(tr("Instruction, such as LD X0"));
    m_instruction->setToolTip(tr("Enter inserts the instruction. \"/\" adds a comment to a contact or coil."));

    m_dialogButton = new QToolButton(this);
    m_dialogButton->setObjectName("openDialog");
    m_dialogButton->setText(tr("Dialog..."));
    m_dialogButton->setToolTip(tr("Fill the instruction in with its dialog"));

    m_comment = new QLineEdit(this);
    m_comment->setObjectName("comment");
    m_comment->setAccessibleName(tr("Comment"));

    m_commentButton = new QToolButton(this);
    m_commentButton->setObjectName("closeComment");
    m_commentButton->setText(tr("Comment"));
    m_commentButton->setToolTip(tr("Leave the comment as it was"));
    m_commentButton->setCheckable(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout->setSpacing(Spacing);
    layout->addWidget(m_instruction, 0, 0);
    layout->addWidget(m_dialogButton, 0, 1);
    layout->addWidget(m_comment, 1, 0);
    layout->addWidget(m_commentButton, 1, 1);
    layout->setColumnStretch(0, 1);
    for (QToolButton* button : {m_dialogButton, m_commentButton})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

/// While the user types, the Edit menu is for the text and not for the ladder beneath.
void CDlgLDInsInput::AddTextCommands()
{
    const std::pair<Command, std::function<void(QLineEdit*)>> Commands[] = {
        {Command::Undo, &QLineEdit::undo},
        {Command::Redo, &QLineEdit::redo},
        {Command::Cut, &QLineEdit::cut},
        {Command::Copy, &QLineEdit::copy},
        {Command::Paste, &QLineEdit::paste},
        {Command::Clear, &QLineEdit::del},
        {Command::SelectAll, &QLineEdit::selectAll}};
    // The field is chosen when the command runs, not when it is registered. With the focus on one
    // of the buttons, the instruction field is meant.
    const auto field = [this]() -> QLineEdit* { return focusWidget() == m_comment ? m_comment : m_instruction; };
    for (const auto& [command, member] : Commands) {
        AddCommand(
            command, [field, edit = member] { edit(field()); }, [field] { return !field()->isReadOnly(); });
    }
}

void CDlgLDInsInput::Open(Mode mode, const QString& text)
{
    m_mode = mode;
    m_instruction->setText(text);
    // The line may still be hidden here, in which case this moves no focus and only hides the
    // second row and places the line.
    ShowCommentPart(false);
    show();
    FocusInstruction();
    m_instruction->UpdateCompletion();
}

void CDlgLDInsInput::Close()
{
    if (!IsOpen())
        return;
    // The focus moves before hiding, since Qt would otherwise pass it to some other widget. It is
    // left alone when it lies outside the line.
    if (isAncestorOf(window()->focusWidget()))
        parentWidget()->setFocus();
    hide();
}

void CDlgLDInsInput::PlaceAt(const QRect& cell)
{
    // The cell is kept because Place runs again whenever the comment row opens or closes and the
    // height changes.
    m_cell = cell;
    Place();
}

void CDlgLDInsInput::Place()
{
    // Brings the layout up to date after a row was shown or hidden, so that sizeHint gives the
    // present height.
    layout()->activate();
    const QSize room = parentWidget()->size();
    const QSize size(std::min(WidthInCharacters * fontMetrics().averageCharWidth(), room.width()), sizeHint().height());
    const int below = m_cell.y() + m_cell.height() + 1;
    const int top = below + size.height() <= room.height() ? below : m_cell.y() - size.height() - 1;
    // std::clamp needs an upper bound no smaller than the lower one. The width is already limited
    // to the parent, but the height is not, hence the std::max.
    setGeometry({{std::clamp(m_cell.x(), 0, room.width() - size.width()),
                  std::clamp(top, 0, std::max(0, room.height() - size.height()))},
                 size});
}

QString CDlgLDInsInput::GetLine() const
{
    return m_instruction->text().trimmed();
}

void CDlgLDInsInput::FocusInstruction()
{
    m_instruction->setFocus();
    // The next letter typed would replace a selection, such as the first letter that opened the
    // line.
    m_instruction->deselect();
}

// A key event arrives accepted, and neither ignore() nor the base class is called, so unused keys
// end here as well.
void CDlgLDInsInput::keyPressEvent(QKeyEvent* event)
{
    // No key goes on to the ladder.
    if (event->key() == Qt::Key_Escape)
        Close();
    else if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;
    else if (m_dialogButton->hasFocus())
        OnInsDialogButton();
    else
        OnOK();
}

bool CDlgLDInsInput::focusNextPrevChild(bool next)
{
    QWidgetList stops{m_instruction, m_dialogButton, m_comment, m_commentButton};
    stops.removeIf([](const QWidget* stop) { return stop->isHidden() || !stop->isEnabled(); });
    // A step back is a step forward by one less than the number of stops: from stop 0 of 2, 0 + 1
    // gives stop 1. A focus outside the list gives index -1, which can stay negative, so it is
    // raised to 0.
    const qsizetype index = stops.indexOf(focusWidget()) + (next ? 1 : stops.size() - 1);
    stops[std::max<qsizetype>(index, 0) % stops.size()]->setFocus(Qt::TabFocusReason);
    m_instruction->deselect();
    // Reports the move as done, which keeps Tab circling inside the line.
    return true;
}

void CDlgLDInsInput::OnChangeInsText()
{
    const CXMLInsQueryer* instructions = m_document.Services().module.GetInsQueryer();
    // Only the first word counts, in capitals: "ld x0" is looked up as "LD". An empty line leaves
    // the button as it was.
    if (instructions && !GetLine().isEmpty())
        m_dialogButton->setEnabled(instructions->IsLeftHalfInstruction(GetLine().section(' ', 0, 0).toUpper()));
    if (!m_comment->isHidden())
        ShowCommentPart(false);
}

void CDlgLDInsInput::OnInsDialogButton()
{
    const QString line = GetLine();
    if (line.isEmpty())
        return;
    // The text was read beforehand, and the line closes first so that the focus is back in the
    // view when the dialog opens.
    Close();
    emit dialogRequested(line);
}

void CDlgLDInsInput::ShowCommentPart(bool open)
{
    // The focus must leave the comment field before that field is hidden.
    if (!open && IsOpen())
        FocusInstruction();
    m_comment->setVisible(open);
    m_commentButton->setVisible(open);
    m_commentButton->setChecked(open);
    Place();
}

// Returns true for every slash, whether or not the comment row opens, and false for other keys.
bool CDlgLDInsInput::BeginCommentEdit(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Slash)
        return false;
    if (!m_comment->isHidden() || GetLine().isEmpty())
        return true;
    // A failed check below returns without a message, so a missing parser is reported here.
    if (!m_document.Services().module.GetILParser())
        m_document.Report(LDRefusal::NoVerifier);
    tagCompileResult result;
    if (!m_document.VerifyLine(GetLine(), result) || !TakesComment(result))
        return true;

    const QString& operand = result.Operands.front();
    const CGVTFileData* globals = m_document.Services().module.GetDataCenter().GetGVTData();
    m_comment->setText(globals ? OperandComment(operand, *globals) : QString());
    m_comment->setPlaceholderText(tr("Comment of %1").arg(operand));
    // OnOK reads this flag again and stores no comment for a system element.
    m_comment->setReadOnly(IsSystemElement(operand));
    ShowCommentPart(true);
    m_comment->setFocus();
    return true;
}

void CDlgLDInsInput::OnOK()
{
    // Read before the document is changed. The comment itself is stored only after the instruction
    // was accepted.
    const bool storesComment = !m_comment->isHidden() && !m_comment->isReadOnly();
    tagCompileResult result;
    if (GetLine().isEmpty()) {
        m_document.Services().prompts.Warn(tr("Type an instruction, such as LD X0, or press Esc to cancel."));
    } else if (!m_document.VerifyLine(GetLine(), result)) {
        m_document.ReportVerifyError(result);
    } else if (Enter(result)) {
        if (storesComment && TakesComment(result))
            StoreOperandComment(result.Operands.front(), m_comment->text(), m_document.Services());
        Close();
    }
    // After a refusal the line is still open with its text, ready to be corrected.
    if (IsOpen())
        FocusInstruction();
}

bool CDlgLDInsInput::Enter(const tagCompileResult& result)
{
    return m_mode == Mode::Modify ? m_document.ModifyAtCursor(result) : m_document.InsertAtCursor(result);
}
