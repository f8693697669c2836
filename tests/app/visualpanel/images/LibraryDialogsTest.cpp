/*
 * Drives the library dialogs without a user: text goes into child widgets found by name, accept()
 * or a click acts on it, and result() tells whether the dialog took it. Message boxes are
 * announced to a CDialogScript before the action that raises them, and Finished() checks the
 * script at the end. The Libraries fixture supplies two user libraries, and the last suite extends
 * it to take a screenshot of both dialogs in each language.
 */
#include "app/visualpanel/images/ImageStateIdDialog.h"
#include "app/visualpanel/images/LibraryNameDialog.h"

#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/Language.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

/// A project's libraries beside a system library "Lamps" on disk.
struct Libraries : testing::Test
{
    Libraries() : manager(systemFolder.path())
    {
        first = manager.AddUserLibrary();
        first->Name = "Mine";
        second = manager.AddUserLibrary();
        second->Name = "Pumps";
    }

    // Stands before the manager, whose constructor takes its path: members are built in this order
    // and destroyed in reverse.
    QTemporaryDir systemFolder;
    CVisualPanelResourceManager manager;
    CVisualPanelImageLib* first;
    CVisualPanelImageLib* second;
    CDialogScript dialogs;
};

TEST_F(Libraries, RenameRefusesAnEmptyNameOrOneThatAnotherUserLibraryHas)
{
    // Surrounding spaces do not count, so three of them make an empty name, and neither does case,
    // so "pUMPS" meets "Pumps". The library's own name is no clash: " mine " turns "Mine" into
    // "mine".
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"   ", false, "Mine"},
        {"pUMPS", false, "Mine"},
        {" mine ", true, "mine"},
        {"System", true, "System"},
    };
    for (const auto& [typed, accepted, name] : cases) {
        // An accepted case writes to the library, so each one starts again from the name that a
        // refusal must leave.
        first->Name = "Mine";
        CDlgChangeLibraryName dialog(*first, manager);
        Child<QLineEdit>(dialog, "libraryName").setText(typed);
        if (!accepted)
            dialogs.ExpectMessage("no other library");
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, accepted) << typed;
        EXPECT_EQ(first->Name, name) << typed;
    }
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(Libraries, RenumberAfterYesGivesTheImagesZeroOneTwo)
{
    // The name records the index an image started with, so it can be followed once the gaps are
    // closed.
    for (const int index : {2, 5, 9})
        first->AddImage(index)->Name = QString::number(index);
    CDlgChangeLibraryName dialog(*first, manager);
    dialogs.ExpectMessage("Number the images", QMessageBox::No);
    Child<QPushButton>(dialog, "renumber").click();
    EXPECT_TRUE(first->GetImage(9));
    dialogs.ExpectMessage("Number the images", QMessageBox::Yes);
    Child<QPushButton>(dialog, "renumber").click();
    for (const auto& [index, description] : {std::pair{0, "2"}, {1, "5"}, {2, "9"}}) {
        ASSERT_TRUE(first->GetImage(index));
        EXPECT_EQ(first->GetImage(index)->GetIndex(), index);
        EXPECT_EQ(first->GetImage(index)->Name, description);
    }
    EXPECT_EQ(first->GetCount(), 3);
}

TEST(StateId, ProposesTheLowestFreeIdAndRefusesTakenOrOutOfRangeOnes)
{
    CVisualPanelImageInfo image;
    for (const int id : {0, 1, 3})
        image.AddState(id);
    CDialogScript dialogs;
    {
        CDlgImageStateID dialog(image, CDlgImageStateID::NewState);
        EXPECT_EQ(Child<QLineEdit>(dialog, "stateId").text(), "2");
    }
    // A row holds the id being edited, the typed text and a part of the refusal, or null where the
    // text is accepted. A state may keep its own id, so 3 passes for state 3 while 1 is taken;
    // 32767 is the last id in range.
    const std::tuple<int, const char*, const char*> cases[] = {
        {3, "3", nullptr},    {CDlgImageStateID::NewState, "32767", nullptr},
        {3, "32768", "0 to"}, {3, "-1", "0 to"},
        {3, "", "0 to"},      {3, "1", "already has a state 1"},
        {3, " 7 ", nullptr},
    };
    for (const auto& [given, typed, refusal] : cases) {
        CDlgImageStateID dialog(image, given);
        Child<QLineEdit>(dialog, "stateId").setText(typed);
        if (refusal)
            dialogs.ExpectMessage(refusal);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, refusal == nullptr) << typed;
        if (!refusal) {
            EXPECT_EQ(dialog.GetStateID(), QString(typed).trimmed().toInt()) << typed;
        }
    }
    EXPECT_TRUE(dialogs.Finished());
}

class LibraryDialogLooks : public Libraries, public testing::WithParamInterface<Language>
{
public:
    LibraryDialogLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    ~LibraryDialogLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(LibraryDialogLooks, ShowTheirFields)
{
    const QString language = GetParam() == Language::Chinese ? "zh" : "en";
    CDlgChangeLibraryName rename(*first, manager);
    ShowAndActivate(rename);
    SaveScreenshot(rename, "library_name_" + language);
    CVisualPanelImageInfo image;
    CDlgImageStateID state(image, CDlgImageStateID::NewState);
    ShowAndActivate(state);
    SaveScreenshot(state, "image_state_id_" + language);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LibraryDialogLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
