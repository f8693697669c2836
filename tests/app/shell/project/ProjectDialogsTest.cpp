/*
 * Operates the dialogs for new, uploaded, recovered, copied and password-protected projects with
 * simulated keys and mouse, and checks what they report. The fixture's helpers fill a field, press
 * Enter and list the Tab order, and they work on a dialog that has been shown and activated. A
 * message box has to be announced to the dialog script before the key press that brings it. A
 * refused Enter leaves the same dialog open, so one test can go through several wrong entries
 * before the one that is accepted.
 */
#include "app/shell/project/dialogs/DlgChooseBackupFile.h"
#include "app/shell/project/dialogs/DlgCrpyt.h"
#include "app/shell/project/dialogs/DlgProjectSaveAs.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "tests/app/shell/project/ProjectRig.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/Widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

class ProjectDialogs : public CProjectTest
{
protected:
    /// Presses Enter, and gives whether the dialog went; `message` is the box that this brings.
    bool Confirm(QDialog& dialog, const char* message = nullptr, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        // The box would appear while the key click below is still being handled, so its answer
        // must be waiting before the key is sent.
        if (message)
            dialogs.ExpectMessage(message, answer);
        // The key goes to whichever widget has the focus, so a dialog without one cannot be
        // confirmed this way.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        return !dialog.isVisible();
    }

    /// The widgets that Tab goes through from the first, by name or, for a button without one, by text.
    static QStringList TabOrder(QDialog& dialog)
    {
        QStringList order;
        QWidget* widget = &dialog;
        // The focus chain is a ring that leads back to the dialog, which ends the loop. Hidden,
        // disabled and click-only widgets are links of it too and are passed over, so before the
        // dialog is shown the list would be empty.
        while ((widget = widget->nextInFocusChain()) != &dialog) {
            if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            // Button texts carry the mark of their shortcut key, so "&Cancel" is listed as
            // "Cancel".
            order << (widget->objectName().isEmpty() && button ? button->text().remove('&') : widget->objectName());
        }
        return order;
    }

    static void Fill(QDialog& dialog, const char* field, const QString& text)
    {
        auto& edit = Child<QLineEdit>(dialog, field);
        // The focus stays on this field afterwards, so a following Confirm() presses Enter in it.
        edit.setFocus();
        edit.clear();
        TypeOver(edit, text);
    }
};

TEST_F(ProjectDialogs, ANewProjectNeedsAFreeValidNameAndGetsItsFolder)
{
    // These stored defaults must be in place before the dialog is constructed. They show up at the
    // end: "va1r" is matched to VA1R despite its case, and language 2 becomes the SFC editor.
    CConfigPersist::WriteValue("DefaultPLCModel", "va1r");
    CConfigPersist::WriteValue("DefaultLanguage", 2);
    CConfigPersist::WriteValue("RecentProjPath", folder.path());
    CProjectProperty dialog(ProjectMode::New, {});
    ShowAndActivate(dialog);
    EXPECT_EQ(TabOrder(dialog),
              QStringList({"name", "folder", "browse", "series", "model", "language", "description", "OK", "Cancel"}));
    EXPECT_FALSE(Confirm(dialog, "Enter a name"));
    for (const char* name : {"^a", ".a", "a?b"}) {
        Fill(dialog, "name", name);
        EXPECT_FALSE(Confirm(dialog, "cannot begin with"));
    }
    // The slash does not make this a new name: it is still taken for the project P that the folder
    // already holds.
    Fill(dialog, "name", "P/");
    EXPECT_FALSE(Confirm(dialog, "already exists"));
    Fill(dialog, "name", " Line 1.2 ");
    // `path` is a file, so no folder can be made below it, whatever the rights of the user.
    Fill(dialog, "folder", path + "/below a file");
    EXPECT_FALSE(Confirm(dialog, "cannot be created"));
    Fill(dialog, "folder", PathOf("a/b/c"));
    SaveScreenshot(dialog, "project-new");
    ASSERT_TRUE(Confirm(dialog));

    // The rig answers the session's question for properties from this member, so NewProject() gets
    // just what the dialog returned.
    app->properties = dialog.GetProperties();
    ASSERT_TRUE(app->session.NewProject());
    EXPECT_EQ(app->session.GetProjectFilePath(), PathOf("a/b/c/Line 1.2.qlpj"));
    EXPECT_EQ(app->session.GetMainModuleName(), "VA1R");
    EXPECT_EQ(app->Project().GetDefaultEditor(), DefaultEditor::SFC);
    EXPECT_EQ(CConfigPersist::ReadText("RecentProjPath"), PathOf("a/b/c/"));
}

TEST_F(ProjectDialogs, AnotherSeriesForTheOpenProjectIsAskedAbout)
{
    CProjectProperty dialog(ProjectMode::Existing, app->session.GetProperties());
    ShowAndActivate(dialog);
    SaveScreenshot(dialog, "project-properties");
    EXPECT_EQ(dialog.GetProperties().mainModule.TypeName, "RI2D-4024M");
    EXPECT_EQ(dialog.GetProperties().defaultEditor, DefaultEditor::IL);

    Child<QComboBox>(dialog, "series").setCurrentText("VA1R");
    // Answering No keeps the dialog open with the new series still selected, so the next Enter
    // asks the same question again.
    EXPECT_FALSE(Confirm(dialog, "from RI2D to VA1R", QMessageBox::No));
    EXPECT_TRUE(Confirm(dialog, "from RI2D to VA1R", QMessageBox::Yes));
    EXPECT_TRUE(dialog.GetProperties().mainModule.TypeName.startsWith("VA1R"));
    EXPECT_EQ(dialog.GetProperties().path, path);
}

TEST_F(ProjectDialogs, ForAnUploadTheModelIsThePlcsOrElseTheUsersChoice)
{
    const tagProjectProperties preset{.library = {.Name = "RI2D"}, .defaultEditor = DefaultEditor::IL};
    const tagModule model = app->module.GetHDSetQueryer()->GetMainModule().back();
    CSimulatedPlc plc;
    // The simulated PLC reports the type number of the last model in the series' list, so a dialog
    // that merely took the first entry would fail where there are several.
    plc.State()->mainModule = model.TypeNo;
    {
        // The link lasts to the end of this block. The first dialog finds the PLC's model while
        // being constructed and locks the choice; the second one, made after the link has closed,
        // has nobody to ask and leaves the choice to the user.
        const COpenLink link(UdpConfigFor(plc));
        CProjectProperty dialog(ProjectMode::ForPlc, preset);
        EXPECT_EQ(dialog.GetProperties().mainModule.TypeName, model.TypeName);
        EXPECT_FALSE(Child<QComboBox>(dialog, "model").isEnabled());
    }
    CProjectProperty dialog(ProjectMode::ForPlc, preset);
    ShowAndActivate(dialog);
    SaveScreenshot(dialog, "project-upload-unknown-model");
    EXPECT_TRUE(Child<QComboBox>(dialog, "model").isEnabled());
}

TEST_F(ProjectDialogs, SaveAsCompletesTheNameAndAsksWithoutDeleting)
{
    CDlgProjectSaveAs dialog(folder.path());
    ShowAndActivate(dialog);
    Fill(dialog, "fileNameEdit", "^Q");
    EXPECT_FALSE(Confirm(dialog, "cannot begin with"));
    // An extension in capitals counts as present, so the result is "Q.QLPJ" and not "Q.QLPJ.qlpj".
    // The bare "P" below is completed to the existing project file.
    Fill(dialog, "fileNameEdit", "Q.QLPJ");
    EXPECT_EQ(dialog.GetPathName(), PathOf("Q.QLPJ"));
    SaveScreenshot(dialog, "project-save-as");
    Fill(dialog, "fileNameEdit", "P");
    EXPECT_FALSE(Confirm(dialog, "already exists", QMessageBox::No));
    EXPECT_TRUE(Confirm(dialog, "already exists", QMessageBox::Yes));
    EXPECT_EQ(dialog.GetPathName(), path);
    // Agreeing to replace the file only closes the dialog. The old project is still there, so it
    // is not lost if the save that follows fails.
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ProjectDialogs, AClickOrEnterChoosesTheFileToRecover)
{
    ASSERT_TRUE(app->Project().SaveTo(backup));
    CDlgChooseBackupFile dialog;
    dialog.SetFiles(path, {{backup, tagRecoveryCopy::Kind::AutoSaved}});
    ShowAndActivate(dialog);
    auto& button = Child<QAbstractButton>(dialog, "backupFile");
    auto& other = Child<QAbstractButton>(dialog, "projectFile");
    // Samples one pixel in the middle of the button, four rows above its bottom edge, where an
    // unlit button is white.
    const auto isLit = [&](QWidget& widget) {
        return widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() - 4) != Qt::white;
    };
    // The pointer's entering reaches the buttons through the display server, a little later.
    QTest::mouseMove(&other);
    EXPECT_TRUE(WaitUntil([&] { return isLit(other) && !isLit(button); }));
    QTest::mouseMove(&button);
    EXPECT_TRUE(WaitUntil([&] { return isLit(button) && !isLit(other); }));
    QTest::mousePress(&button, Qt::LeftButton);
    SaveScreenshot(dialog, "project-recovery");
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChoice(), backup);

    // The same dialog is shown a second time, so the choice made by the click must give way to the
    // one made with Enter.
    ShowAndActivate(dialog);
    Child<QAbstractButton>(dialog, "projectFile").setFocus();
    EXPECT_TRUE(Confirm(dialog));
    EXPECT_EQ(dialog.GetChoice(), "");
}

TEST_F(ProjectDialogs, TheRecoveryQuestionShowsEveryCopyWithItsKind)
{
    using Kind = tagRecoveryCopy::Kind;
    const QString interrupted = PathOf(".P.qlpj.unsaved-Ab12Cd34");
    const QString kept = PathOf("P-0123456789abcdef.qlpj");
    ASSERT_TRUE(app->Project().SaveTo(backup));
    ASSERT_TRUE(QFile::copy(backup, interrupted) && QFile::copy(backup, kept));
    const struct
    {
        std::vector<tagRecoveryCopy> Copies;
        const char* English;
        const char* Chinese;
        const char* Screenshot;
    } cases[] = {
        {{{backup, Kind::AutoSaved}},
         "The auto-saved copy may hold changes",
         "自动保存的副本",
         "project-recovery-auto-saved"},
        {{{interrupted, Kind::InterruptedSave}},
         "A save was stopped before it ended",
         "保存在完成之前被中断",
         "project-recovery-interrupted"},
        {{{interrupted, Kind::InterruptedSave}, {kept, Kind::KeptElsewhere}, {backup, Kind::AutoSaved}},
         "could not be written beside the project",
         "无法写在工程旁边",
         "project-recovery-competing"},
    };
    // The translation is installed before each dialog is built, so its texts are in that language
    // from the start.
    for (const Language language : {Language::English, Language::Chinese}) {
        InstallTranslations(ProductName, language);
        for (const auto& offered : cases) {
            CDlgChooseBackupFile dialog;
            dialog.SetFiles(path, offered.Copies);
            ShowAndActivate(dialog);
            const QString text = Child<QLabel>(dialog, "explanation").text();
            EXPECT_TRUE(text.contains(language == Language::English ? offered.English : offered.Chinese)) << text;
            EXPECT_TRUE(text.contains("old_")) << text;
            // There is one button for each copy, one for the project file, and Cancel: three
            // buttons for a single copy, five for three copies.
            EXPECT_EQ(dialog.findChildren<QAbstractButton*>().size(), offered.Copies.size() + 2) << "and Cancel";
            SaveScreenshot(dialog, QString(offered.Screenshot) + (language == Language::Chinese ? "-zh" : ""));
        }
    }
    // The translation holds for the whole process, so English is put back for the message texts
    // that later tests expect.
    InstallTranslations(ProductName, Language::English);

    CDlgChooseBackupFile dialog;
    dialog.SetFiles(path, cases[2].Copies);
    ShowAndActivate(dialog);
    // The buttons follow the order given to SetFiles(): "backupFile" stands for the first copy and
    // "backupFile2" for the second, here the kept one.
    Click(Child<QAbstractButton>(dialog, "backupFile2"));
    EXPECT_EQ(dialog.GetChoice(), kept);
}

TEST_F(ProjectDialogs, OnlyTheExactPasswordIsAccepted)
{
    CDlgCrpyt dialog("Motor", "Sixteen letters!");
    ShowAndActivate(dialog);
    EXPECT_EQ(TabOrder(dialog), QStringList({"password", "OK", "Cancel"}));
    EXPECT_FALSE(Confirm(dialog, "Enter the password"));
    // This differs from the password in the case of its first letter alone, which is enough to be
    // refused.
    Fill(dialog, "password", "sixteen letters!");
    SaveScreenshot(dialog, "project-password");
    EXPECT_FALSE(Confirm(dialog, "wrong"));
    // The password has exactly 16 characters, and what is typed beyond the sixteenth does not
    // count, so the trailing "17" does no harm.
    Fill(dialog, "password", "Sixteen letters!17");
    EXPECT_TRUE(Confirm(dialog, "correct"));
}

} // namespace
