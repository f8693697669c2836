/*
 * Checks the dialogs that set, ask for and verify passwords by filling in their fields and
 * accepting them. Where a dialog is expected to answer with a message box or to run modally, the
 * script object has to be told beforehand, because the call blocks until the box is closed. The
 * stored passwords are read back from the project block, the shell and the hardware data, which
 * shows both where each kind goes and that a refused entry changes nothing.
 */
#include "app/framework/passwords/DlgPassCode.h"
#include "app/framework/passwords/DlgSetPassCode.h"
#include "app/framework/passwords/DlgVerify.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

namespace {

class SetPassword : public testing::Test
{
protected:
    // The dialog works on the fixture's own block, shell and hardware data, so a test reads the
    // results there once the dialog has accepted.
    std::unique_ptr<CDlgSetPassCode> Open(PasswordKind kind)
    {
        auto dialog = std::make_unique<CDlgSetPassCode>(block, kind, shell, Hardware());
        ShowAndActivate(*dialog);
        return dialog;
    }

    // Returns whether the dialog closed, which means that the entry was accepted. The old password
    // is put in with setText, which also works on a disabled field, while the other two are typed.
    static bool Enter(QDialog& dialog, const QString& old, const QString& password, const QString& repeated)
    {
        Child<QLineEdit>(dialog, "oldPassword").setText(old);
        TypeOver(Child<QLineEdit>(dialog, "newPassword"), password);
        TypeOver(Child<QLineEdit>(dialog, "confirmation"), repeated);
        dialog.accept();
        return !dialog.isVisible();
    }

    CHDSetData& Hardware() { return *shell.dataCenter.GetHDSetDataPtr(); }

    CFakeServices shell;
    tagProjectSet block;
    CDialogScript dialogs;
};

TEST_F(SetPassword, StoresEachKindInItsPlace)
{
    // The project password here has 16 characters, twice the 8 at which the protection password is
    // cut off in the next test.
    const std::pair<PasswordKind, QString> passwords[] = {{PasswordKind::Download, "down 123"},
                                                          {PasswordKind::Upload, "up"},
                                                          {PasswordKind::Monitor, "mon"},
                                                          {PasswordKind::Project, "sixteen letters1"},
                                                          {PasswordKind::Protection, "safe"}};
    for (const auto& [kind, password] : passwords) {
        const auto dialog = Open(kind);
        EXPECT_TRUE(dialog->windowTitle().startsWith("Set "));
        // Nothing is stored yet, so there is no old password to ask for and the title says Set
        // instead of Change.
        EXPECT_FALSE(Child<QLineEdit>(*dialog, "oldPassword").isEnabled());
        EXPECT_TRUE(Enter(*dialog, {}, password, password));
    }
    // All the places are compared at once, so a password that landed in another kind's place would
    // show.
    EXPECT_EQ(QStringList({block.DownloadPw, block.UploadPw, block.monitPw, shell.projectPassword,
                           Hardware().GetProjSafePassWord()}),
              QStringList({"down 123", "up", "mon", "sixteen letters1", "safe"}));
}

TEST_F(SetPassword, RefusesBadEntriesAndStoresNothing)
{
    Hardware().SetProjSafePassWord("Old");
    const auto dialog = Open(PasswordKind::Protection);
    EXPECT_EQ(dialog->windowTitle(), "Change Protection Password");
    // One dialog serves all the cases, since each refusal leaves it open with the focus on the
    // field at fault. The first and last cases differ just in case, so both comparisons must
    // respect it.
    const struct
    {
        QString old, password, repeated, message, focus;
    } cases[] = {{"old", "a", "a", "current one", "oldPassword"},
                 {"Old", "123456789", "123456789", "at most 8", "newPassword"},
                 {"Old", "a_b", "a_b", "only the letters", "newPassword"},
                 {"Old", "é", "é", "only the letters", "newPassword"},
                 {"Old", "abc", "abC", "repeated", "confirmation"}};
    for (const auto& entry : cases) {
        dialogs.ExpectMessage(entry.message);
        EXPECT_FALSE(Enter(*dialog, entry.old, entry.password, entry.repeated));
        EXPECT_EQ(dialog->focusWidget()->objectName(), entry.focus);
    }
    EXPECT_EQ(Hardware().GetProjSafePassWord(), "Old");
    SaveScreenshot(*dialog, "password-set");
}

TEST_F(SetPassword, ClearsOnlyAfterAQuestion)
{
    block.DownloadPw = "secret";
    const auto dialog = Open(PasswordKind::Download);
    // Cancelling the question keeps both the dialog and the old password; the same entry is then
    // confirmed and clears it.
    dialogs.ExpectMessage("empty", QMessageBox::Cancel);
    EXPECT_FALSE(Enter(*dialog, "secret", {}, {}));
    EXPECT_EQ(block.DownloadPw, "secret");
    dialogs.ExpectMessage("empty");
    EXPECT_TRUE(Enter(*dialog, "secret", {}, {}));
    EXPECT_EQ(block.DownloadPw, "");
}

TEST(AskPassword, TakesEightMaskedCharacters)
{
    CDialogScript dialogs;
    // Registered before Ask, which returns only after this handler has accepted the dialog.
    dialogs.Expect<CDlgPassCode>([](CDlgPassCode& dialog) {
        auto& edit = Child<QLineEdit>(dialog, "password");
        // Nine characters are typed but the field takes eight, so the last one is missing from the
        // result.
        TypeOver(edit, "123456789");
        EXPECT_FALSE(edit.displayText().contains('1'));
        SaveScreenshot(dialog, "password-ask");
        dialog.accept();
    });
    EXPECT_EQ(CDlgPassCode::Ask("Download", nullptr), "12345678");
}

TEST(Verify, StaysOpenUntilTheCodeIsRetyped)
{
    CDialogScript dialogs;
    CDlgVerify dialog;
    ShowAndActivate(dialog);
    const QString code = Child<QLabel>(dialog, "code").text();
    EXPECT_EQ(code.size(), 4);

    // A trailing space is enough to be refused: the typed code is not trimmed before it is
    // compared.
    TypeOver(Child<QLineEdit>(dialog, "typedCode"), code + ' ');
    dialogs.ExpectMessage("not the one shown");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    SaveScreenshot(dialog, "password-verify");

    TypeOver(Child<QLineEdit>(dialog, "typedCode"), code);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
