/*
 * Tests the test helpers themselves: scripted answers to modal dialogs, and keyboard focus for a
 * shown window. Expectations are queued before the calls that open the dialogs, since those calls
 * block until answered.
 */
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>

TEST(DialogScript, AnswersNestedDialogsInOrder)
{
    const QTemporaryDir folder;
    CDialogScript dialogs;
    dialogs.Expect<QInputDialog>([](QInputDialog& dialog) {
        TypeOver(*dialog.findChild<QLineEdit*>(), "Motor 启动");
        // The question opens while the input dialog is still being handled, so its answer must
        // come from the next expectation.
        if (QMessageBox::question(&dialog, {}, "Keep the name?") == QMessageBox::Yes)
            dialog.accept();
    });
    dialogs.ExpectMessage("Keep", QMessageBox::Yes);
    dialogs.ExpectFileDialog(folder.filePath("a.txt"));

    EXPECT_EQ(QInputDialog::getText(nullptr, {}, "Name", QLineEdit::Normal, "old"), "Motor 启动");
    EXPECT_EQ(QFileDialog::getSaveFileName(), folder.filePath("a.txt"));
    EXPECT_EQ(dialogs.Messages(), QStringList{"Keep the name?"});
}

TEST(DialogScript, FailsInsteadOfHanging)
{
    EXPECT_NONFATAL_FAILURE(QMessageBox::warning(nullptr, {}, "Surprise"), "Surprise");
    // The temporary script ends within this statement, so its complaint about the missing message
    // falls inside the macro that expects it.
    EXPECT_NONFATAL_FAILURE(CDialogScript().ExpectMessage("Saved"), "never came");
}

TEST(Widgets, AWindowGetsTheKeyboard)
{
    QLineEdit edit;
    ShowAndActivate(edit);
    EXPECT_TRUE(WaitUntil([&] { return edit.hasFocus(); }));
    SaveScreenshot(edit, "support-edit");
}
