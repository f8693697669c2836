/*
 * Checks how help topics are found, either through a dialog's Qt meta-object or through a help
 * context that a view kind can map to.
 */
#include "app/framework/documents/FeatureHelp.h"

#include <QDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QWidget>

#include "tests/support/TestSupport.h"

TEST(FeatureHelp, ADialogTakesThePageOfItsClassOrOfTheNearestBaseThatHasOne)
{
    CFeatureHelp help;
    help.AddPageOfDialogs<QDialog>("dialogs.md");
    help.AddPageOfDialogs<QMessageBox>("messages.md");
    EXPECT_STREQ(help.TopicOfDialog(QDialog::staticMetaObject), "dialogs.md");
    EXPECT_STREQ(help.TopicOfDialog(QMessageBox::staticMetaObject), "messages.md");
    // QProgressDialog has no page, so the search climbs to its base QDialog. It never goes down:
    // QWidget lies above QDialog and gets null.
    EXPECT_STREQ(help.TopicOfDialog(QProgressDialog::staticMetaObject), "dialogs.md");
    EXPECT_EQ(help.TopicOfDialog(QWidget::staticMetaObject), nullptr);
}

TEST(FeatureHelp, WhatNoFeatureNamedHasNoPage)
{
    CFeatureHelp help;
    help.AddPages({{HelpContext::LadderEditor, "ladder.md"}, {HelpContext::SFCEditor, "sfc.md"}});
    help.AddViewPage(ViewKind::Hardware, HelpContext::HardwareConfiguration);
    EXPECT_STREQ(help.TopicOf(HelpContext::SFCEditor), "sfc.md");
    // A context without a page gives a null topic, whereas a view without a context gives nullopt.
    EXPECT_EQ(help.TopicOf(HelpContext::ILEditor), nullptr);
    EXPECT_EQ(help.ContextOf(ViewKind::Hardware), HelpContext::HardwareConfiguration);
    EXPECT_EQ(help.ContextOf(ViewKind::LD), std::nullopt);
}
