#include "app/visualpanel/images/ImageManagerDialog.h"

#include "app/visualpanel/images/LibraryNameDialog.h"
#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

/// The shipped libraries and the project's own, which start empty.
struct ImageManager : testing::Test
{
    QTemporaryDir folder;
    CVisualPanelResourceManager libraries;
    CDialogScript dialogs;
};

TEST_F(ImageManager, ShowsTheShippedLibrariesAndTakesTheChosenImage)
{
    CDlgImageManagerNT dialog(libraries, "System\\Lamps\\1");
    EXPECT_EQ(Texts(Child<QListWidget>(dialog, "libraries")),
              QStringList({"1. Indicators (images: 1)", "2. Lamps (images: 2)", "3. Switches (images: 2)"}));
    EXPECT_EQ(Child<QListWidget>(dialog, "libraries").currentRow(), 1);
    auto& images = Child<QListWidget>(dialog, "images");
    ASSERT_EQ(images.count(), 2);
    EXPECT_EQ(images.currentItem()->text(), "1 : Square lamp");
    EXPECT_FALSE(images.item(0)->icon().isNull()) << "thumbnails are drawn";
    EXPECT_TRUE(Child<QPushButton>(dialog, "newLibrary").isHidden());
    images.setCurrentRow(0);
    dialog.accept();
    EXPECT_EQ(dialog.GetSelectedName(), "System\\Lamps\\0");
}

TEST_F(ImageManager, ALibraryExportedAndImportedAgainGetsANameOfItsOwn)
{
    CDlgImageManagerNT dialog(libraries, {});
    QSignalSpy changed(&dialog, &CDlgImageManagerNT::LibrariesChanged);
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    dialog.AddImage();
    CVisualPanelImageLib* library = libraries.GetLibrary("UserLib1", false);
    ASSERT_TRUE(library);
    ASSERT_TRUE(g_fLoadPictureIntoState(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)",
        *library->GetImage(0)->AddState(0)));
    EXPECT_GE(changed.count(), 2) << "the caller hears of each edit";

    const QString exported = folder.filePath("UserLib1.flb");
    dialog.ExportLibrary(exported);
    dialogs.ExpectMessage("already has a library UserLib1", QMessageBox::Yes);
    dialog.ImportLibrary(exported);
    CVisualPanelImageLib* imported = libraries.GetLibrary("UserLib1_1", false);
    ASSERT_TRUE(imported);
    ASSERT_TRUE(imported->GetImage(0));
    EXPECT_EQ(*imported->GetImage(0)->GetState(0), *library->GetImage(0)->GetState(0));

    dialogs.ExpectMessage("already has a library UserLib1", QMessageBox::No);
    dialogs.ExpectMessage("was not imported");
    dialog.ImportLibrary(exported);
    dialogs.ExpectMessage("already has a library UserLib1", QMessageBox::Cancel);
    dialog.ImportLibrary(exported);
    EXPECT_EQ(libraries.GetLibraries().size(), 5u) << "three shipped, two of the project";
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageManager, AFileThatIsNoLibraryOrAnUnwritableExportChangesNothing)
{
    CDlgImageManagerNT dialog(libraries, {});
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    const size_t before = libraries.GetLibraries().size();
    QByteArray real;
    {
        const QString path = folder.filePath("real.flb");
        dialog.ExportLibrary(path);
        real = ReadWholeFile(path, FileBound::Picture).value();
    }
    QByteArray flipped = real;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5A);
    for (const QByteArray& junk : {QByteArray("junk"), real.left(real.size() / 2), flipped, QByteArray()}) {
        const QString path = folder.filePath("junk.flb");
        ASSERT_TRUE(WriteFileSafely(path, junk));
        dialogs.ExpectMessage("no image library that can be read");
        dialog.ImportLibrary(path);
        EXPECT_EQ(libraries.GetLibraries().size(), before);
    }
    dialogs.ExpectMessage("could not be exported");
    dialog.ExportLibrary(folder.filePath("missing/folder/x.flb"));
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageManager, RenamingMarksTheLibrariesChangedOnlyWhenSomethingChanged)
{
    CDlgImageManagerNT dialog(libraries, {});
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    QSignalSpy changed(&dialog, &CDlgImageManagerNT::LibrariesChanged);

    dialogs.Expect<CDlgChangeLibraryName>([](CDlgChangeLibraryName& rename) {
        Child<QLineEdit>(rename, "libraryName").setText("Valves");
        rename.reject();
    });
    dialog.RenameLibrary();
    dialogs.Expect<CDlgChangeLibraryName>([](CDlgChangeLibraryName& rename) { rename.accept(); });
    dialog.RenameLibrary();
    EXPECT_EQ(changed.count(), 0) << "cancelled, or the same name";
    EXPECT_FALSE(libraries.GetLibrary("Valves", false));

    dialogs.Expect<CDlgChangeLibraryName>([](CDlgChangeLibraryName& rename) {
        Child<QLineEdit>(rename, "libraryName").setText("Valves");
        rename.accept();
    });
    dialog.RenameLibrary();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(libraries.GetLibrary("Valves", false));
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageManager, ChoosesTheShownStateByItsButtonsAndOffersItsCommandsOnTheRightButton)
{
    CDlgImageManagerNT dialog(libraries, "System\\Indicators\\0");
    ShowAndActivate(dialog);
    EXPECT_EQ(dialog.width(), std::min(CDlgImageManagerNT::StartWidth, dialog.screen()->availableSize().width()));
    EXPECT_EQ(dialog.minimumSize(), QSize(840, 420));

    auto& state = Child<QComboBox>(dialog, "state");
    auto& images = Child<QListWidget>(dialog, "images");
    const QImage first = images.item(0)->icon().pixmap(100).toImage();
    Child<QPushButton>(dialog, "showState3").click();
    EXPECT_EQ(state.currentIndex(), 3);
    EXPECT_NE(images.item(0)->icon().pixmap(100).toImage(), first) << "the tank shows its fullest state";
    Child<QPushButton>(dialog, "showState0").click();
    EXPECT_EQ(state.currentIndex(), 0);

    const auto menuOn = [&](QListWidget& list, const char* name) -> QMenu& {
        const QRect item = list.visualItemRect(list.item(0));
        emit list.customContextMenuRequested(item.center());
        return Child<QMenu>(dialog, name);
    };
    QMenu& imageMenu = menuOn(images, "imageMenu");
    EXPECT_TRUE(imageMenu.isVisible());
    QStringList enabled;
    for (QAction* action : imageMenu.actions())
        enabled << (action->isEnabled() ? action->text() : "-");
    EXPECT_EQ(enabled, QStringList({"-", "-", "Image &Properties..."})) << "the program's images are read-only";
    imageMenu.close();
    EXPECT_FALSE(menuOn(Child<QListWidget>(dialog, "libraries"), "libraryMenu").isVisible())
        << "the program's libraries cannot be edited";

    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    QMenu& libraryMenu = menuOn(Child<QListWidget>(dialog, "libraries"), "libraryMenu");
    ASSERT_TRUE(libraryMenu.isVisible());
    libraryMenu.actions().front()->trigger();
    libraryMenu.close();
    EXPECT_TRUE(libraries.GetLibrary("UserLib2", false)) << "New made a second library";
    QMenu& addMenu = menuOn(images, "imageMenu");
    addMenu.actions().front()->trigger();
    addMenu.close();
    EXPECT_EQ(images.count(), 1) << "Add Image";
}

class ImageManagerLooks : public ImageManager, public testing::WithParamInterface<Language>
{
public:
    ImageManagerLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    ~ImageManagerLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(ImageManagerLooks, ShowsTheLibrariesOfBothKinds)
{
    const QString language = GetParam() == Language::Chinese ? "zh" : "en";
    CDlgImageManagerNT dialog(libraries, "System\\Switches\\0");
    ShowAndActivate(dialog);
    SaveScreenshot(dialog, "image_manager_system_" + language);
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    dialog.AddImage();
    SaveScreenshot(dialog, "image_manager_user_" + language);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ImageManagerLooks, testing::Values(Language::English, Language::Chinese));

} // namespace

namespace {

TEST_F(ImageManager, AnImageButtonHearsOfLibraryEditsEvenAfterCancel)
{
    int changes = 0;
    const CShapeButton::Chooser choose = g_fImageChooser(libraries, [&changes] { ++changes; });
    dialogs.Expect<CDlgImageManagerNT>([](CDlgImageManagerNT& manager) {
        manager.ShowLibraries(false);
        manager.NewLibrary();
        manager.reject();
    });
    EXPECT_EQ(choose("System\\Lamps\\0", nullptr), std::nullopt);
    EXPECT_EQ(changes, 1);
    dialogs.Expect<CDlgImageManagerNT>([](CDlgImageManagerNT& manager) { manager.accept(); });
    EXPECT_EQ(choose("System\\Lamps\\1", nullptr), QString("System\\Lamps\\1"));
    EXPECT_EQ(changes, 1);
}

} // namespace
