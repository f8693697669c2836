#pragma once

// What the commands of the ladder view and the chart view share.

#include "app/framework/documents/MDIDocument.h"
#include "app/framework/printing/Printing.h"

/// Narrows a rule to the times when the view's document may be changed.
template <typename View>
CCommandTarget::Rule WhenEditable(const View& view, CCommandTarget::Rule rule = {})
{
    return [&view, rule] { return view.Document().IsEditable() && (!rule || rule()); };
}

/// Narrows a rule to a unit that is not locked by its password.
CCommandTarget::Rule WhenUnlocked(const CEditorView& view, CCommandTarget::Rule rule = {});

/// Asks the user for one of that many rows, and gives it counted from 0. A refusal has been shown.
std::optional<int> AskForRow(CEditorView& view, int rowCount);

/// Print and its preview, with a Job that is made from the view's document.
template <typename Job, typename View>
void AddPrintJobCommands(View& view, const CCommandTarget::Rule& rule = {})
{
    const auto printWith = [&view](auto show) {
        return [&view, show] {
            Job job(view.Document());
            show(job, view.Document().GetTitle(), &view);
        };
    };
    view.AddCommand(Command::Print, printWith(ShowPrintDialog), WhenUnlocked(view, rule));
    view.AddCommand(Command::PrintPreview, printWith(ShowPrintPreview), WhenUnlocked(view, rule));
}
