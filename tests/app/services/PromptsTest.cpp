/*
 * Opens real message boxes through the prompts and answers them from a script. A handler is queued
 * before the prompt is called, because the call does not return until its box is answered; the
 * handler then reads the box and presses a key or button.
 */
#include "app/services/Prompts.h"

#include "platform/Program.h"
#include "tests/support/DialogScript.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MessagePrompts, ABoxShowsTheProgramsNameOrTheTitleOfTheWindowItAppearsOver)
{
    QDialog dialog;
    dialog.setWindowTitle("Image Libraries");
    QWidget field(&dialog);
    CDialogScript dialogs;
    QStringList titles;
    for (int box = 0; box < 3; ++box)
        dialogs.Expect<QMessageBox>([&titles](QMessageBox& shown) {
            titles << shown.windowTitle();
            shown.accept();
        });
    // By default the box bears the program's name, even over a dialog with a title. With
    // Title::Window it takes the dialog's title, also for a plain field inside that dialog.
    CMessagePrompts(&dialog).ShowError("Program");
    CMessagePrompts(&dialog, CMessagePrompts::Title::Window).ShowError("Dialog");
    CMessagePrompts(&field, CMessagePrompts::Title::Window).Inform("Field");
    EXPECT_EQ(titles, QStringList({ProductName, "Image Libraries", "Image Libraries"}));
    EXPECT_TRUE(dialogs.Finished());
}

TEST(MessagePrompts, BeforeDiscardingOnlyADeliberateYesAnswersYes)
{
    const struct
    {
        const char* what;
        std::function<void(QMessageBox&)> answer;
        bool yes;
    } cases[] = {
        {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
    };
    for (const auto& [what, answer, yes] : cases) {
        CDialogScript dialogs;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        dialogs.Expect<QMessageBox>([&, answer](QMessageBox& box) {
            // The box is at hand only inside the handler, so its icon and buttons are copied out
            // for the checks below.
            icon = box.icon();
            buttons = box.standardButtons();
            answer(box);
        });
        EXPECT_EQ(CMessagePrompts().AskBeforeDiscarding("Delete state 3 and its picture?", PromptIcon::Warning), yes)
            << what;
        EXPECT_EQ(icon, QMessageBox::Warning) << what;
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << what;
        EXPECT_TRUE(dialogs.Finished()) << what;
    }
}

TEST(MessagePrompts, YesNoCancelAnswersYesOnReturnWhateverOrderTheDesktopGivesItsButtons)
{
    for (const auto& [key, answer] : {std::pair{Qt::Key_Return, Answer::Yes}, {Qt::Key_Escape, Answer::Cancel}}) {
        CDialogScript dialogs;
        bool yesIsDefault = false;
        dialogs.Expect<QMessageBox>([&, key](QMessageBox& box) {
            // Return answering Yes could also come from the button order, so the default button is
            // compared as well.
            yesIsDefault = box.defaultButton() == box.button(QMessageBox::Yes);
            QTest::keyClick(&box, key);
        });
        EXPECT_EQ(CMessagePrompts().AskYesNoCancel("Save the changes to the project Line 3?"), answer) << key;
        EXPECT_TRUE(yesIsDefault) << "chosen, not left to the first button in the tab order";
        EXPECT_TRUE(dialogs.Finished());
    }
}

} // namespace
