/*
 * Helpers for table views that depend on no particular grid: they pass commands to an open cell
 * editor or the view's command table, ask for a line number, and compare or shape cell texts.
 */
#include "app/framework/grid/TableFunctions.h"

#include "app/framework/dialogs/DlgGotoLine.h"
#include "app/services/Prompts.h"
#include "app/services/Windows.h"
#include "datamodel/core/units/CRTFileData.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>

bool RunInCellEditor(QWidget* editor, Command command)
{
    // Holds the only commands a line edit may be given here: at() throws for others. An editor of
    // another type, such as a drop-down list, takes no action, yet the result is still true.
    static const std::map<Command, std::function<void(QLineEdit*)>> operations = {
        {Command::Cut, &QLineEdit::cut},
        {Command::Copy, &QLineEdit::copy},
        {Command::Paste, &QLineEdit::paste},
        {Command::Clear, &QLineEdit::del},
        {Command::SelectAll, &QLineEdit::selectAll},
    };
    if (auto* text = qobject_cast<QLineEdit*>(editor))
        operations.at(command)(text);
    return editor != nullptr;
}

void AddFindCommands(CCommandTarget& view, IToolWindows& tools)
{
    view.AddCommand(Command::Find, [&tools] { tools.ShowFindReplaceDlg(FindPage::Find); });
    view.AddCommand(Command::Replace, [&tools] { tools.ShowFindReplaceDlg(FindPage::Replace); });
}

std::optional<int> AskForLine(QWidget& parent, IPrompts& prompts, int lineCount)
{
    CDlgGotoLine dialog(&parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int line = dialog.GetLineNumber();
    if (line >= 1 && line <= lineCount)
        return line;
    prompts.Warn(QCoreApplication::translate("TableFunctions", "There is no line %1. The table ends at line %2.")
                     .arg(line)
                     .arg(lineCount));
    return std::nullopt;
}

int CompareCellTexts(const QString& text, const QString& other, bool ascending)
{
    // The direction is left out on purpose: an empty text against "a" gives 1 - 0 = 1 either way,
    // and two empty texts give 0.
    if (text.isEmpty() || other.isEmpty())
        return int(text.isEmpty()) - int(other.isEmpty());
    return ascending ? text.compare(other) : other.compare(text);
}

QString UseCountText(const tagElemUse& use)
{
    return QString("%1/%2").arg(use.directCount).arg(use.passiveCount);
}

QString OneLineCellText(const QString& text, bool isName)
{
    static const QRegularExpression breaks("[\\t\\r\\n]+");
    // Trimming comes first, or a leading tab would make the first section empty: "\tA\tB" gives
    // "A". As a comment, "x\r\ny" becomes "x y".
    const QString line = isName ? text.trimmed().section(breaks, 0, 0) : QString(text).replace(breaks, " ");
    return line.trimmed();
}
