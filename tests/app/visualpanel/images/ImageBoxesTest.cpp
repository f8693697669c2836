/*
 * Opens the message boxes of the image dialogs one after another and compares what each shows, and
 * what Return answers in it, with a table. The fixture owns the libraries, an image manager on one
 * of them and a separate image; the test adds a second library and further dialogs on these. Each
 * row holds a callback that ReturnToNextBox runs, after it has told the dialog script how to
 * answer. The rows share this state and carry out what Return confirms, so their order is part of
 * the test.
 */
#include "app/visualpanel/images/ImageInfoDialog.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/images/ImageStateIdDialog.h"
#include "app/visualpanel/images/LibraryNameDialog.h"
#include "app/visualpanel/images/PictureFile.h"

#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/Files.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// What a message box shows, and what Return answers in it.
struct tagBox
{
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton byReturn;

    bool operator==(const tagBox&) const = default;
};

// GoogleTest prints both sides of a failed EXPECT_EQ through this operator; without it a mismatch
// would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const tagBox& box)
{
    return out << box.title.toStdString() << ", icon " << box.icon << ", buttons " << box.buttons.toInt() << ", Return "
               << box.byReturn;
}

// A lone QMessageBox::Ok is an enumerator and has to be wrapped, while the two sets below become
// flags through the | operator.
constexpr auto OkOnly = QMessageBox::StandardButtons(QMessageBox::Ok);
constexpr auto OkCancel = QMessageBox::Ok | QMessageBox::Cancel;
constexpr auto YesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

/// The image manager on the project's library "UserLib1" with one image, and an image of two states, the first with
/// a picture.
struct ImageBoxes : testing::Test
{
    ImageBoxes()
    {
        // Turns to the project's libraries first, as these are the ones that can be edited.
        manager.ShowLibraries(false);
        manager.NewLibrary();
        manager.AddImage();
        EXPECT_TRUE(WriteFileSafely(folder.filePath("junk.flb"), "junk"));
        EXPECT_TRUE(g_fLoadPictureIntoState(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)",
            *image.AddState(0)));
        // This state gets no picture; it is there so that the id 1 is taken when the state id
        // dialog asks for it.
        image.AddState(1);
    }

    /// Answers the next box with Return, and tells what it showed.
    tagBox ReturnToNextBox(const std::function<void()>& open)
    {
        tagBox shown{};
        // Registered before open() runs, since the box is answered while that call is still under
        // way.
        dialogs.Expect<QMessageBox>([&shown](QMessageBox& box) {
            shown = {box.windowTitle(), box.icon(), box.standardButtons(), QMessageBox::NoButton};
            QTest::keyClick(&box, Qt::Key_Return);
            // The answer is known only after the key press, so the box is first recorded with
            // NoButton and completed here.
            shown.byReturn = box.standardButton(box.clickedButton());
        });
        open();
        EXPECT_TRUE(dialogs.Finished());
        return shown;
    }

    QTemporaryDir folder;
    CVisualPanelResourceManager libraries;
    CDialogScript dialogs;
    // Built on the libraries, so it is declared after them and destroyed before them.
    CDlgImageManagerNT manager{libraries, {}};
    CVisualPanelImageInfo image;
};

TEST_F(ImageBoxes, EachAsksUnderItsDialogsTitleWithItsOwnIconButtonsAndDefault)
{
    // Works on a library of its own, so that the name UserLib1 is one it can collide with.
    CDlgChangeLibraryName rename(*libraries.AddUserLibrary(), libraries);
    CDlgImageInfoNT info(image, false);
    CDlgImageStateID stateId(image, 0);
    const QString exported = folder.filePath("UserLib1.flb");

    const struct
    {
        const char* what;
        std::function<void()> open;
        tagBox box;
    } cases[] = {
        {"export fails",
         [&] { manager.ExportLibrary(folder.filePath("missing/x.flb")); },
         {"Image Libraries", QMessageBox::Critical, OkOnly, QMessageBox::Ok}},
        {"import of no library",
         [&] { manager.ImportLibrary(folder.filePath("junk.flb")); },
         {"Image Libraries", QMessageBox::Critical, OkOnly, QMessageBox::Ok}},
        {"deletion of images",
         [&] { manager.DeleteImages(); },
         {"Image Libraries", QMessageBox::Question, OkCancel, QMessageBox::Ok}},
        {"import of a taken name",
         [&] {
             // The export comes first so that the import meets its own name. Return then answers
             // Yes, and the copy comes in as UserLib1_1, which the next row deletes.
             manager.ExportLibrary(exported);
             manager.ImportLibrary(exported);
         },
         {"Image Libraries", QMessageBox::Question, YesNoCancel, QMessageBox::Yes}},
        {"deletion of a library",
         [&] { manager.DeleteLibrary(); },
         {"Image Libraries", QMessageBox::Question, OkCancel, QMessageBox::Ok}},
        {"taken library name",
         [&] {
             // Differs from UserLib1 in case alone, so the box appears only if names are compared
             // without regard to case.
             Child<QLineEdit>(rename, "libraryName").setText("userlib1");
             rename.accept();
         },
         {"Library Name", QMessageBox::NoIcon, OkOnly, QMessageBox::Ok}},
        {"renumbering",
         [&] { Child<QPushButton>(rename, "renumber").click(); },
         {"Library Name", QMessageBox::Warning, YesNoCancel, QMessageBox::No}},
        {"deletion of a state",
         [&] { info.DeleteState(); },
         {"Image", QMessageBox::Question, YesNoCancel, QMessageBox::No}},
        {"picture not saved",
         [&] { info.SavePicture(folder.filePath("missing/x.svg")); },
         {"Image", QMessageBox::Critical, OkOnly, QMessageBox::Ok}},
        {"taken state id",
         [&] {
             Child<QLineEdit>(stateId, "stateId").setText("1");
             stateId.accept();
         },
         {"State ID", QMessageBox::Information, OkOnly, QMessageBox::Ok}},
    };
    for (const auto& [what, open, box] : cases)
        EXPECT_EQ(ReturnToNextBox(open), box) << what;
    // UserLib1 itself is still there, empty: the deletion of a library went to the imported copy,
    // not to this one.
    EXPECT_EQ(libraries.GetLibrary("UserLib1", false)->GetCount(), 0) << "the images went after OK";
    EXPECT_FALSE(libraries.GetLibrary("UserLib1_1", false)) << "imported after Yes, and deleted after OK";
    EXPECT_TRUE(image.GetState(0)) << "the state stays after No";
}

} // namespace
