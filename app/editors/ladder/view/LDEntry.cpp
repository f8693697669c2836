/*
 * Turns typed characters, double entries and insert commands into elements of the ladder, either
 * through the floating input line or through a dialog that suits the kind of element. A letter
 * opens the input line and a slash asks for a comment line. When the input line asks for a dialog,
 * its text comes back through OpenEntryDialogForText. The insert commands and that text both pass
 * CheckPlacement before a dialog opens, and OpenDialog then picks the dialog from the table of
 * kinds.
 */
#include "app/editors/ladder/view/LDEntry.h"

#include "app/editors/ladder/dialogs/DlgLDAddElemComm.h"
#include "app/editors/ladder/dialogs/DlgLDCallIns.h"
#include "app/editors/ladder/dialogs/DlgLDComplexIns.h"
#include "app/editors/ladder/dialogs/DlgSimpleIns.h"
#include "app/editors/ladder/dialogs/LDDlgLDComment.h"
#include "app/editors/ladder/dialogs/OperandComments.h"
#include "app/editors/ladder/view/LDOperands.h"
#include "app/editors/ladder/view/LDView.h"
#include "catalogue/XMLInsQueryer.h"

namespace {

struct tagEntryDialog
{
    ElemKind kind;
    /// What the dialog starts with when the user has typed nothing.
    const char* mnemonic;
    const char* title;
};

// The titles are only marked for translation here; OpenDialog translates them with tr, so the
// context must remain CLDEntry. A kind without an entry is inserted with no dialog.
constexpr tagEntryDialog EntryDialogs[] = {
    {ElemKind::LD, "LD", QT_TRANSLATE_NOOP("CLDEntry", "Normally Open Contact")},
    {ElemKind::LDI, "LDI", QT_TRANSLATE_NOOP("CLDEntry", "Normally Closed Contact")},
    {ElemKind::LDP, "LDP", QT_TRANSLATE_NOOP("CLDEntry", "Rising-Edge Contact")},
    {ElemKind::LDF, "LDF", QT_TRANSLATE_NOOP("CLDEntry", "Falling-Edge Contact")},
    {ElemKind::OrContact, "OR", QT_TRANSLATE_NOOP("CLDEntry", "Parallel Contact")},
    {ElemKind::STL, "STL", QT_TRANSLATE_NOOP("CLDEntry", "Step Contact")},
    {ElemKind::Out, "OUT", QT_TRANSLATE_NOOP("CLDEntry", "Coil")},
    {ElemKind::EU, "EU", QT_TRANSLATE_NOOP("CLDEntry", "Rising Edge")},
    {ElemKind::ED, "ED", QT_TRANSLATE_NOOP("CLDEntry", "Falling Edge")},
    {ElemKind::Box, "", QT_TRANSLATE_NOOP("CLDEntry", "Instruction")},
    {ElemKind::Compare, "", QT_TRANSLATE_NOOP("CLDEntry", "Comparison")},
};

bool IsLatinLetter(QChar character)
{
    // The letter test drops the signs between "Z" and "a", such as "_", and the upper limit drops
    // letters like "ä".
    return character.isLetter() && character.unicode() <= u'z';
}

/// A quoted text keeps its case.
QString UpperCased(const QString& line)
{
    // Everything from the first quote on is kept: ld "Pump a" becomes LD "Pump a".
    const qsizetype quote = line.indexOf(u'"');
    return quote < 0 ? line.toUpper() : line.first(quote).toUpper() + line.sliced(quote);
}

// The forwarding reference accepts a temporary dialog, which lives until exec has returned.
template <typename Dialog>
void Run(Dialog&& dialog, const QString& caption)
{
    dialog.SetCaption(caption);
    dialog.exec();
}

} // namespace

// The viewport is the parent of the input line, so Qt deletes the line with it, and cell positions
// are given in viewport coordinates.
CLDEntry::CLDEntry(CLDView& view) : m_view(view), m_inputLine(new CDlgLDInsInput(view.Document(), view.viewport()))
{
    QObject::connect(m_inputLine, &CDlgLDInsInput::dialogRequested, &view,
                     [this](const QString& text) { OpenEntryDialogForText(text); });
}

void CLDEntry::OnCharacter(QChar character)
{
    if (!m_view.Document().IsEditable() || m_view.Selection().IsCommentRowAtCursor())
        return;
    // The typed letter becomes the first text of the line, so it is not lost.
    if (IsLatinLetter(character))
        OpenInstructionInput(CDlgLDInsInput::Mode::Insert, character);
    else if (character == u'/')
        InsertCommentLine();
}

void CLDEntry::EditElementAtCursor()
{
    const LDElementPtr element = m_view.Selection().ElementAtCursor();
    if (!m_view.Document().IsEditable() || m_view.Selection().IsWholeRows() || !element ||
        IsLineKind(element->GetType()) || m_inputLine->IsOpen())
        return;

    // The cursor goes to the element's own position first, because the changes that follow are
    // made at the cursor.
    m_view.SetCursorPos(element->GetPosition(), true);
    if (element->GetType() == ElemKind::Comment) {
        if (const std::optional<QString> text = AskForComment(element->GetText()))
            m_view.Document().ModifyAtCursor({.Kind = ElemKind::Comment, .Name = *text});
    } else if (element->IsCallIns()) {
        OpenCallDialog(element->GetWholeInstruction());
    } else {
        OpenInstructionInput(CDlgLDInsInput::Mode::Modify, element->GetWholeInstruction());
    }
}

void CLDEntry::OpenInstructionInput(CDlgLDInsInput::Mode mode, const QString& text)
{
    // A line that is already open keeps its text and mode and only gets the focus.
    if (m_inputLine->IsOpen()) {
        m_inputLine->setFocus();
        return;
    }
    m_view.RefreshCursor(true, true, false);
    // The cell must be known before Open, which places the line by it.
    PlaceInputLine();
    m_inputLine->Open(mode, text);
}

void CLDEntry::PlaceInputLine()
{
    m_inputLine->PlaceAt(m_view.DocToClient(m_view.GetCellRect(m_view.GetCursorPos())).ToQRect());
}

// With report off, refusals for a comment row stay silent. A document that is not editable is
// refused without a message in either case.
bool CLDEntry::CheckPlacement(ElemKind kind, bool report) const
{
    if (!m_view.Document().IsEditable())
        return false;
    if (m_view.Selection().IsCommentRowAtCursor()) {
        if (report)
            m_view.Services().prompts.Warn(tr("This row is a comment line. Move to another row, or insert one."));
        return false;
    }
    return m_view.Document().CheckPlacement(kind, m_view.GetCursorPos(),
                                            m_view.Services().environment.GetOverwriteMode(), report);
}

void CLDEntry::InsertElement(ElemKind kind)
{
    // Checked before the dialog opens, so the user does not fill one in for a place that cannot
    // take the element.
    if (CheckPlacement(kind, true))
        OpenDialog(kind, {});
}

void CLDEntry::InsertCall()
{
    if (CheckPlacement(ElemKind::Box, true))
        OpenCallDialog({});
}

void CLDEntry::OpenEntryDialogForText(const QString& text)
{
    const CXMLInsQueryer* instructions = m_view.Services().module.GetInsQueryer();
    const tagElemPosition cursor = m_view.GetCursorPos();
    if (!instructions || !m_view.Document().IsEditable() || m_view.Selection().IsCommentRowAtCursor() ||
        m_view.Document().IsInsideWideElement(cursor))
        return;

    const QString line = UpperCased(text.trimmed());
    const QString mnemonic = line.section(u' ', 0, 0);
    // For "ld x0" the line is "LD X0" and the name looked up is "LD". An unknown name opens the
    // general instruction dialog with the whole line, while a known name of kind None opens
    // nothing.
    const std::optional<ElemKind> kind = instructions->GetInsTypeByName(mnemonic);
    m_view.SetCursorPos(cursor, true);
    if (!kind)
        OpenDialog(ElemKind::Box, line);
    else if (*kind == ElemKind::None || !CheckPlacement(*kind, false))
        return;
    else if (mnemonic == u"CALL")
        OpenCallDialog({});
    else
        OpenDialog(*kind, line);
}

void CLDEntry::OpenDialog(ElemKind kind, const QString& text)
{
    CLDDoc& document = m_view.Document();
    const auto* dialog = std::ranges::find(EntryDialogs, kind, &tagEntryDialog::kind);
    // An edge without an operand has nothing to ask for: "EU" is inserted at once, whereas "EU"
    // followed by a space and more text gets the dialog.
    const bool isBareEdge = (kind == ElemKind::EU || kind == ElemKind::ED) && !text.contains(u' ');
    if (dialog == std::end(EntryDialogs) || isBareEdge) {
        document.InsertAtCursor({.Kind = kind});
    } else if (kind == ElemKind::Box || kind == ElemKind::Compare) {
        const auto categories = kind == ElemKind::Box ? InstructionCategories::All : InstructionCategories::Comparisons;
        Run(CDlgLDComplexIns(document, categories, text, &m_view), tr(dialog->title));
    } else {
        // An empty text starts the dialog with the mnemonic of the table, such as "LDI" for a
        // normally closed contact.
        Run(CDlgSimpleIns(text.isEmpty() ? dialog->mnemonic : text, kind, document, &m_view), tr(dialog->title));
    }
}

void CLDEntry::OpenCallDialog(const QString& line)
{
    CDlgLDCallIns(m_view.Document(), line, &m_view).exec();
}

bool CLDEntry::HasRoomForCommentLine() const
{
    // Outside overwrite mode an occupied row is no obstacle; in overwrite mode the row must be
    // empty.
    return !m_view.Services().environment.GetOverwriteMode() ||
           !m_view.Document().RowHasElement(m_view.GetCursorPos().Row);
}

void CLDEntry::InsertCommentLine()
{
    const tagServices& services = m_view.Services();
    const int row = m_view.GetCursorPos().Row;
    if (!HasRoomForCommentLine())
        services.prompts.Warn(tr("A comment line needs an empty row. Insert a row, or leave overwrite mode."));
    else if (!services.environment.GetOverwriteMode() && row > 0 && m_view.Document().RowHasVerticalLine(row - 1))
        services.prompts.Warn(tr("A comment line here would cut a vertical line. Put it above or below the network."));
    else if (const std::optional<QString> text = AskForComment({}))
        m_view.Document().InsertCommentLine(*text);
}

std::optional<QString> CLDEntry::AskForComment(const QString& text)
{
    CLDDlgLDComment dialog(&m_view);
    dialog.SetComment(text);
    // An accepted empty comment is still a value; only a dialog that was not accepted gives
    // nullopt.
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetComment()) : std::nullopt;
}

bool CLDEntry::CanEditElementComments() const
{
    const LDElementPtr element = m_view.Selection().ElementAtCursor();
    // One address that is not a system element is enough. An element without addresses cannot be
    // edited either, since all_of is true for an empty list.
    return element && !element->GetCommentFlag() &&
           !std::ranges::all_of(GlobalAddresses(m_view.Document(), *element), IsSystemElement);
}

void CLDEntry::EditElementComments()
{
    CLDDoc& document = m_view.Document();
    const LDElementPtr element = m_view.Selection().ElementAtCursor();
    // The document is marked as modified only when the dialog was accepted.
    if (element &&
        CDlgLDAddElemComm(GlobalAddresses(document, *element), document, &m_view).exec() == QDialog::Accepted)
        document.SetModifiedFlag(true);
}
