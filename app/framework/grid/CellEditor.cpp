/*
 * Implements two in-place cell editors, a line edit and a drop-down list, each both a Qt widget
 * and a CCellEditor. Keys and focus changes that finish an edit run through End, which passes
 * m_cancelled and a Move to the handler given to Create. SetText clears that flag for the line
 * edit, so leaving keeps the text, but sets it for the list, which needs a choice, a known typed
 * text or Enter first. A list needs SetItems before SetText, which searches the items, and SetText
 * before TypeText, whose result it would overwrite.
 */
#include "app/framework/grid/CellEditor.h"

#include "app/framework/controls/ChoiceList.h"
#include "app/framework/controls/SingleLineEdit.h"
#include "app/framework/controls/TypedCharacter.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace ns_flexgrid {
namespace {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// Tab and Shift+Tab end the edit and go on to the next or the previous cell, as in a spreadsheet.
std::optional<CCellEditor::Move> TabMove(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier))
        return CCellEditor::Move::Previous;
    if (key.key() == Qt::Key_Tab && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return CCellEditor::Move::Next;
    return std::nullopt;
}

/// Claims the keys that the window's own commands would otherwise take from an editor.
bool ClaimEditingKey(QEvent& event)
{
    if (event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const auto standard = {QKeySequence::Delete, QKeySequence::SelectAll, QKeySequence::Copy,  QKeySequence::Paste,
                           QKeySequence::Cut,    QKeySequence::Undo,      QKeySequence::Cancel};
    if (!IsEnter(key) && std::ranges::none_of(standard, [&](auto sequence) { return key.matches(sequence); }))
        return false;
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
    // firing the shortcut; nothing is edited yet.
    event.accept();
    return true;
}

class CCellEditorText final : public CSingleLineEdit, public CCellEditor
{
public:
    using CSingleLineEdit::CSingleLineEdit;

    QWidget& Widget() override { return *this; }
    QString GetText() const override { return text(); }
    void SetItems(const QStringList&) override {}
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }

    void SetText(const QString& text) override
    {
        setText(text);
        m_cancelled = false;
    }

    void TypeText(const QString& text) override { SetText(text); }

    // The lower-case end is QLineEdit's and puts the cursor behind the text without marking any;
    // End would finish the edit.
    void Activate(bool all) override
    {
        setFocus();
        if (all)
            selectAll();
        else
            end(false);
    }

protected:
    // Tab has to be caught here, because QWidget::event would use it to change the focus before
    // keyPressEvent sees it.
    bool event(QEvent* event) override
    {
        if (const std::optional<Move> move = TabMove(*event)) {
            End(*move);
            return true;
        }
        return ClaimEditingKey(*event) || QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Esc keeps the text too; Undo is the way back.
        if (IsEnter(*event) || event->key() == Qt::Key_Escape)
            End();
        else if (event->key() == Qt::Key_Up)
            End(CCellEditor::Move::Up);
        else if (event->key() == Qt::Key_Down)
            End(CCellEditor::Move::Down);
        else
            CSingleLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // A popup such as the context menu takes the focus only for a while, so the edit goes on.
        if (event->reason() != Qt::PopupFocusReason)
            End();
    }
};

class CCellEditorDropDownList final : public CChoiceList, public CCellEditor
{
public:
    explicit CCellEditorDropDownList(QWidget* parent) : CChoiceList(parent)
    {
        constexpr int MostVisibleItems = 12;
        setMaxVisibleItems(MostVisibleItems);
        // A style's menu-like list would ignore that limit.
        setStyleSheet("QComboBox { combobox-popup: 0; }");
        // QComboBox emits activated when the user picks an item, even the one already shown, but
        // not for setCurrentIndex, so SetText does not set this off.
        connect(this, &QComboBox::activated, this, [this] { m_cancelled = false; });
    }

    QWidget& Widget() override { return *this; }
    QString GetText() const override { return currentText(); }
    void Activate(bool) override { setFocus(); }
    void SetReadOnly(bool) override {}

    void SetItems(const QStringList& items) override
    {
        clear();
        addItems(items);
    }

    void SetText(const QString& text) override
    {
        int index = findText(text, Qt::MatchFixedString);
        // Without a whole match, the first item that begins with the text is taken, whatever the
        // case: with Red, Blue and Bluish, "bl" gives index 1. Item 0 needs no test, since it is
        // the fallback anyway.
        for (int candidate = 1; index < 0 && candidate < count(); ++candidate) {
            if (itemText(candidate).startsWith(text, Qt::CaseInsensitive))
                index = candidate;
        }
        setCurrentIndex(std::max(index, 0));
        ForgetTyping();
        m_cancelled = true;
    }

    void TypeText(const QString& text) override
    {
        CChoiceList::TypeText(text);
        m_cancelled = TypedNothingKnown();
    }

protected:
    bool event(QEvent* event) override
    {
        if (const std::optional<Move> move = TabMove(*event); move && !view()->isVisible()) {
            End(*move);
            return true;
        }
        return ClaimEditingKey(*event) || QComboBox::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (view()->isVisible() || (!IsEnter(*event) && event->key() != Qt::Key_Escape)) {
            const bool typing = !view()->isVisible() && (TypedCharacter(*event) || event->key() == Qt::Key_Backspace);
            CChoiceList::keyPressEvent(event);
            if (typing)
                m_cancelled = TypedNothingKnown();
            return;
        }
        // A typed text that names no item must not store the one that happens to be shown.
        m_cancelled = !IsEnter(*event) || TypedNothingKnown();
        End();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QComboBox::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason && !view()->isVisible())
            End();
    }
};

} // namespace

CCellEditor* CCellEditor::Create(EditorKind kind, QWidget& parent, EndHandler onEnd)
{
    CCellEditor* editor = nullptr;
    if (kind == EditorKind::Text)
        editor = new CCellEditorText(&parent);
    else if (kind == EditorKind::DropDownList)
        editor = new CCellEditorDropDownList(&parent);
    else
        return nullptr;
    // The handler is set only after construction, so a constructor must not reach End: calling an
    // empty std::function throws.
    editor->m_onEnd = std::move(onEnd);
    editor->Widget().setObjectName(kind == EditorKind::Text ? "cellTextEditor" : "cellListEditor");
    editor->Widget().hide();
    return editor;
}

// One pixel more to the left and below makes the editor cover the grid lines around the cell.
// Without scrolling, a cell at left 100 and top 40, 50 wide and 20 high, gets x 99 to 149 and y 40
// to 60, where those lines run.
void CCellEditor::MoveToCell(const tagRect& cell)
{
    Widget().setGeometry(cell.left - 1, cell.top, cell.Width() + 1, cell.Height() + 1);
    Widget().show();
}

} // namespace ns_flexgrid
