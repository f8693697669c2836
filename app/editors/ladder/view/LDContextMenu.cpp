/*
 * Builds the context menu of a ladder afresh each time it is opened, from the selection and the
 * monitoring state of that moment. Monitoring decides between the online items and the editing
 * items; the search submenu follows in both cases, and the submenu of monitor tables only while
 * monitoring. Fixed items go through the command router, while the words and tables found at run
 * time become choices with their own actions.
 */
#include "app/editors/ladder/view/LDContextMenu.h"

#include "app/editors/ladder/view/LDOperands.h"
#include "app/editors/ladder/view/LDView.h"
#include "app/services/commands/CommandRouter.h"

#include <QMenu>

namespace {

using enum Command;

// QMenu takes a single ampersand as the mark of a shortcut letter, so "R&D" is passed as "R&&D" to
// show as "R&D".
QString WithoutMnemonic(QString text)
{
    return text.replace('&', "&&");
}

/// The one selected element, if it has operands.
LDElementPtr ElementWithOperands(const CLDSelection& selection)
{
    const LDElementPtr element = selection.ElementAtCursor();
    return element && !element->GetOperands().isEmpty() && !selection.SelectionHasSeveralElements() ? element : nullptr;
}

void AddEditItems(CLDView& view, QMenu& menu)
{
    const CCommandRouter& commands = view.Services().commands;
    QMenu& contacts = *menu.addMenu(CLDView::tr("Change Contact To"));
    commands.Fill(contacts,
                  {LadderMakeOpenContact, LadderMakeClosedContact, LadderMakeRisingContact, LadderMakeFallingContact});
    // The submenu stays in place but is disabled when the cursor is not on a contact.
    contacts.setEnabled(view.Selection().ContactAtCursor() != nullptr);

    const bool single = view.Selection().IsSingle();
    commands.Fill(menu, {LadderElementComment, Separator, Undo, Redo, Separator, Cut, Copy, Paste, PasteInsertingRows,
                         Clear, Separator, InsertRow, DeleteRows, LadderCommentLine, Separator,
                         single ? LadderShowComment : LadderShowComments,
                         single ? LadderHideComment : LadderHideComments, Separator});
}

void AddOnlineItems(CLDView& view, QMenu& menu)
{
    view.Services().commands.Fill(menu, {WriteOn, WriteOff, WriteRisingEdge, WriteFallingEdge, WriteValues, Separator,
                                         Force, FreeForce, FreeAllForces, ShowForces, Separator});
}

void AddOperandMenu(CLDView& view, QMenu& menu)
{
    QMenu& operands = *menu.addMenu(CLDView::tr("Find in Project"));
    operands.setObjectName("operandMenu");
    if (const LDElementPtr element = ElementWithOperands(view.Selection())) {
        std::vector<tagMenuChoice> words;
        // The label is escaped, but the search uses the plain word. The action holds its own copy,
        // because it runs after this function has returned.
        for (const QString& word : SearchableWords(*element))
            words.push_back({WithoutMnemonic(word), [&view, word] { view.Services().tools.FindInProject(word); }});
        CCommandRouter::AddChoices(operands, words, view);
    }
    // Without an element that has operands nothing was added, and the empty submenu is disabled.
    operands.setEnabled(!operands.isEmpty());
}

void AddTableMenu(CLDView& view, QMenu& menu)
{
    QMenu& tables = *menu.addMenu(CLDView::tr("Add to Monitor Table"));
    tables.setObjectName("tableMenu");
    std::vector<tagMenuChoice> choices;
    // Only monitor tables of the project are listed. The action keeps the id rather than the list
    // item, which is gone by the time the user chooses.
    for (const tagFileProp& item : view.Services().project.GetProjectFileList()) {
        if (item.FileType == FileType::ElementMonitor)
            choices.push_back({WithoutMnemonic(item.Caption),
                               [&view, id = item.id] { view.Online().AddToMonitorTable(id); },
                               view.Online().CanAddToMonitorTable()});
    }
    CCommandRouter::AddChoices(tables, choices, view);
    tables.setEnabled(!tables.isEmpty() && ElementWithOperands(view.Selection()));
}

} // namespace

void ShowLadderMenu(CLDView& view, QPoint position)
{
    // popup returns at once, so the menu cannot be a local object. It deletes itself on closing.
    auto* menu = new QMenu(&view);
    menu->setObjectName("ladderMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool monitoring = view.Online().IsMonitoring();
    if (monitoring)
        AddOnlineItems(view, *menu);
    else
        AddEditItems(view, *menu);
    AddOperandMenu(view, *menu);
    if (monitoring)
        AddTableMenu(view, *menu);
    menu->popup(position);
}
