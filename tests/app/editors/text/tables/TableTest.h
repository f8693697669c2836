/*
 * Gives the table tests a shell with the table editors registered and a script that answers the
 * dialogs, and runs commands by way of the shell's command table, so a command that is not carried
 * out fails the test.
 */
#pragma once

#include "app/editors/text/tables/TableEditors.h"
#include "app/framework/dialogs/DlgGotoLine.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QLineEdit>

/// A project with the table editors, in which no message box may appear unexpected.
class CTableTest : public testing::Test
{
protected:
    CTableTest() { RegisterTableEditors(shell.registry, shell.services); }

    void Run(Command command) { ASSERT_TRUE(shell.commands.Execute(command)) << static_cast<int>(command); }
    bool IsEnabled(Command command) const { return shell.commands.Query(command).enabled; }

    void GotoLine(int line, const QString& expectedMessage = {})
    {
        // Both answers are queued before the command runs, since the dialog opens inside Run();
        // the message follows once the line is accepted.
        dialogs.Expect<CDlgGotoLine>([line](CDlgGotoLine& dialog) {
            TypeOver(*dialog.findChild<QLineEdit*>(), QString::number(line));
            dialog.accept();
        });
        if (!expectedMessage.isEmpty())
            dialogs.ExpectMessage(expectedMessage);
        Run(Command::GotoLine);
    }

    CFakeServices shell;
    CDialogScript dialogs;
};
