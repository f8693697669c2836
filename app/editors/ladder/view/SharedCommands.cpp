/*
 * Wraps command rules in a check for locked documents and turns a typed row number into an index
 * counted from 0.
 */
#include "app/editors/ladder/view/SharedCommands.h"

#include "app/framework/dialogs/DlgGotoLine.h"

CCommandTarget::Rule WhenUnlocked(const CEditorView& view, CCommandTarget::Rule rule)
{
    // The lock is looked up at each call, and an empty rule counts as fulfilled.
    return [&view, rule] { return !view.GetDocument().IsCrypted() && (!rule || rule()); };
}

std::optional<int> AskForRow(CEditorView& view, int rowCount)
{
    CDlgGotoLine dialog(&view.Widget());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Rows are typed from 1: 5 gives index 4.
    const int line = dialog.GetLineNumber();
    if (line >= 1 && line <= rowCount)
        return line - 1;
    view.GetDocument().Services().prompts.Warn(
        QCoreApplication::translate("CLDView", "There is no row %1. Enter a row from 1 to %2.")
            .arg(line)
            .arg(rowCount));
    return {};
}
