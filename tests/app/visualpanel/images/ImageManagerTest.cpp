/*
 * Drives the image manager over the shipped libraries and the project's own: its lists, view
 * modes, thumbnails, previews, import, export and edits. A test usually fills project libraries
 * directly, opens a dialog on a path such as User\UserLib1\0 and then checks child widgets found
 * by name or the libraries themselves. Thumbnails are made only once the window is shown, so
 * ShowThumbnails has to run before an icon is checked for its picture, and again after the view
 * mode, state or library changes. Message boxes and inner dialogs are announced to the dialog
 * script before the call that opens them.
 */
#include "app/visualpanel/images/ImageManagerDialog.h"

#include "app/framework/pictures/PictureCtrl.h"
#include "app/visualpanel/images/LibraryNameDialog.h"
#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

namespace {

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// The row has to belong to a tree, which tells the number of columns; the header item does too, so
// it can be read the same way.
QStringList Texts(const QTreeWidgetItem& row)
{
    QStringList texts;
    for (int column = 0; column < row.treeWidget()->columnCount(); ++column)
        texts << row.text(column);
    return texts;
}

using ViewMode = CDlgImageManagerNT::ViewMode;

/// 40 x 20 pixels, red; the file is 110 bytes long.
constexpr char RedSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                          R"(<rect width="40" height="20" fill="red"/></svg>)";

/// A picture without alpha, its left half in one colour and its right half in another.
QByteArray Png(QSize size, QRgb left, QRgb right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(right);
    // At a width of 40 the left colour takes the columns 0 to 19 and the right one 20 to 39. The
    // painter is a temporary and ends with this statement, which leaves the image free to be
    // saved.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), QColor(left));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void Load(CVisualPanelImageInfo& image, int state, const QByteArray& bytes)
{
    // In a helper a failed ASSERT leaves just the helper; the test is marked as failed but goes
    // on.
    ASSERT_TRUE(g_fLoadPictureIntoState(bytes, *image.AddState(state)));
}

QRgb Middle(const QIcon& icon, int extent)
{
    // For 100 this is the pixel at 50, 50. QIcon does not scale pixmaps up, so the icon must hold
    // one of at least this extent or the position lies outside the image.
    return icon.pixmap(extent).toImage().pixel(extent / 2, extent / 2);
}

/// Whether the icon shows nothing but keeps the room of a thumbnail of that size.
bool IsBlank(const QIcon& icon, int extent)
{
    const QImage image = icon.pixmap(extent).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)))
                return false;
        }
    }
    // An icon without a pixmap gives an empty image, which passes the loops unseen; the size tells
    // it from a transparent thumbnail.
    return image.size() == QSize(extent, extent);
}

/// Shows the dialog and waits until the thumbnails of the items in sight are there.
void ShowThumbnails(CDlgImageManagerNT& dialog)
{
    // On a dialog already visible show() changes nothing, so this may be called again after each
    // change that needs new thumbnails.
    dialog.show();
    ASSERT_TRUE(WaitUntil([&] { return !dialog.ArePicturesPending(); }));
}

/// The shipped libraries and the project's own, which start empty.
struct ImageManager : testing::Test
{
    /// A project library with "Valve", a red SVG as state 0, at index 0, and an image without states at index 3.
    CVisualPanelImageLib& ValveLibrary()
    {
        // The resource manager owns the library, and the returned reference is good as long as the
        // library is not deleted.
        CVisualPanelImageLib& library = *libraries.AddUserLibrary();
        CVisualPanelImageInfo& valve = *library.AddImage();
        valve.Name = "Valve";
        Load(valve, 0, RedSvg);
        // Leaves the indexes 1 and 2 free, so that a row and an index are not the same: row 1
        // holds image 3.
        library.AddImage(3);
        return library;
    }

    QTemporaryDir folder;
    // A test's dialogs are local variables and work on these libraries, so they are gone before
    // the fixture is.
    CVisualPanelResourceManager libraries;
    CDialogScript dialogs;
};

TEST_F(ImageManager, ShowsTheShippedLibrariesAndTakesTheChosenImage)
{
    // The path names the kind of library, the library and the index of the image. It opens Lamps,
    // the second in the list, with image 1 selected.
    CDlgImageManagerNT dialog(libraries, "System\\Lamps\\1");
    EXPECT_EQ(Texts(Child<QListWidget>(dialog, "libraries")),
              QStringList({"1. Indicators (images: 1)", "2. Lamps (images: 2)", "3. Switches (images: 2)"}));
    EXPECT_EQ(Child<QListWidget>(dialog, "libraries").currentRow(), 1);
    auto& images = Child<QListWidget>(dialog, "images");
    ASSERT_EQ(images.count(), 2);
    EXPECT_EQ(images.currentItem()->text(), "1 : Square lamp");
    ShowThumbnails(dialog);
    EXPECT_FALSE(IsBlank(images.item(0)->icon(), 100)) << "thumbnails are drawn";
    // Shipped libraries cannot be edited, so the button for a new one is not offered while they
    // are shown.
    EXPECT_TRUE(Child<QPushButton>(dialog, "newLibrary").isHidden());
    images.setCurrentRow(0);
    dialog.accept();
    // The result follows the row chosen last, not the path the dialog was opened with.
    EXPECT_EQ(dialog.GetSelectedName(), "System\\Lamps\\0");
}

TEST_F(ImageManager, ALibraryExportedAndImportedAgainGetsANameOfItsOwn)
{
    CDlgImageManagerNT dialog(libraries, {});
    // Connected before the first edit, as a spy counts only what is emitted after it is made.
    QSignalSpy changed(&dialog, &CDlgImageManagerNT::LibrariesChanged);
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    dialog.AddImage();
    CVisualPanelImageLib* library = libraries.GetLibrary("UserLib1", false);
    ASSERT_TRUE(library);
    // Goes straight into the data, so that the exported file has a picture to carry and the copy
    // can be compared with it.
    ASSERT_TRUE(g_fLoadPictureIntoState(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)",
        *library->GetImage(0)->AddState(0)));
    EXPECT_GE(changed.count(), 2) << "the caller hears of each edit";

    const QString exported = folder.filePath("UserLib1.flb");
    dialog.ExportLibrary(exported);
    // Yes imports the library beside the old one: as UserLib1 is taken, the copy becomes
    // UserLib1_1.
    dialogs.ExpectMessage("already has a library UserLib1", QMessageBox::Yes);
    dialog.ImportLibrary(exported);
    CVisualPanelImageLib* imported = libraries.GetLibrary("UserLib1_1", false);
    ASSERT_TRUE(imported);
    ASSERT_TRUE(imported->GetImage(0));
    EXPECT_EQ(*imported->GetImage(0)->GetState(0), *library->GetImage(0)->GetState(0));

    // No leads to a second box saying that nothing was imported, while Cancel below ends without
    // one. The two answers are registered in the order in which the boxes come.
    dialogs.ExpectMessage("already has a library UserLib1", QMessageBox::No);
    dialogs.ExpectMessage("was not imported");
    dialog.ImportLibrary(exported);
    dialogs.ExpectMessage("already has a library UserLib1", QMessageBox::Cancel);
    dialog.ImportLibrary(exported);
    EXPECT_EQ(libraries.GetLibraries().size(), 5u) << "three shipped, two of the project";
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageManager, ExportProposesTheLibraryOnTheDesktopUnderANameNotYetTaken)
{
    // A home of the test's own, so that the desktop is a folder it may write to.
    const QByteArray home = qgetenv("HOME");
    // A variable that is not set gives a null array, which the restoring code further down tells
    // from an empty value.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", folder.path().toLocal8Bit());
    // Qt looks in the configuration folder for a user's own desktop path; an empty folder here
    // leaves the default, Desktop under HOME.
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toLocal8Bit());
    const QString desktop = folder.filePath("Desktop");
    ASSERT_TRUE(QDir().mkpath(desktop));
    // Takes the name that would be proposed first, so the dialog has to find another.
    ASSERT_TRUE(WriteFileSafely(desktop + "/UserLib1.flb", "taken"));

    CDlgImageManagerNT dialog(libraries, {});
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    QString proposed;
    dialogs.Expect<QFileDialog>([&proposed](QFileDialog& files) {
        proposed = files.selectedFiles().value(0);
        files.reject();
    });
    Child<QPushButton>(dialog, "exportLibrary").click();
    // The environment belongs to the whole process, so it is put back before the results are
    // checked.
    qputenv("HOME", home);
    // A null value means the variable was not set, so it is removed and not set to an empty text.
    config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    EXPECT_TRUE(dialogs.Finished());
    // The number goes before the suffix: UserLib1.flb is taken, so UserLib1 (1).flb is proposed.
    EXPECT_EQ(proposed, desktop + "/UserLib1 (1).flb");
    EXPECT_EQ(ReadWholeFile(desktop + "/UserLib1.flb", FileBound::Picture), "taken") << "cancelled: nothing written";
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
        // A real export is the starting point for the damaged files, so that they fail for their
        // damage and not for being something else altogether.
        dialog.ExportLibrary(path);
        real = ReadWholeFile(path, FileBound::Picture).value();
    }
    QByteArray flipped = real;
    // An XOR with a value other than zero always changes the byte. The file keeps its length and
    // has one wrong byte in the middle, which the import has to notice.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5A);
    // The four cases are a file of another kind, a library cut in half, one with a changed byte
    // and an empty file. Each must bring the same message and leave the number of libraries as it
    // was.
    for (const QByteArray& junk : {QByteArray("junk"), real.left(real.size() / 2), flipped, QByteArray()}) {
        const QString path = folder.filePath("junk.flb");
        ASSERT_TRUE(WriteFileSafely(path, junk));
        dialogs.ExpectMessage("no image library that can be read");
        dialog.ImportLibrary(path);
        EXPECT_EQ(libraries.GetLibraries().size(), before);
    }
    dialogs.ExpectMessage("could not be exported");
    // The folders do not exist, so the file cannot be created.
    dialog.ExportLibrary(folder.filePath("missing/folder/x.flb"));
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageManager, RenamingMarksTheLibrariesChangedOnlyWhenSomethingChanged)
{
    CDlgImageManagerNT dialog(libraries, {});
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    // Made after NewLibrary, so the edit that creates the library is not counted.
    QSignalSpy changed(&dialog, &CDlgImageManagerNT::LibrariesChanged);

    dialogs.Expect<CDlgChangeLibraryName>([](CDlgChangeLibraryName& rename) {
        Child<QLineEdit>(rename, "libraryName").setText("Valves");
        rename.reject();
    });
    dialog.RenameLibrary();
    // Accepts the dialog without touching the name, which counts as no change.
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
    // The dialog opens at its start width, or at the width of the screen where that is narrower.
    EXPECT_EQ(dialog.width(), std::min(CDlgImageManagerNT::StartWidth, dialog.screen()->availableSize().width()));
    EXPECT_EQ(dialog.minimumSize(), QSize(840, 420));

    auto& state = Child<QComboBox>(dialog, "state");
    auto& images = Child<QListWidget>(dialog, "images");
    ShowThumbnails(dialog);
    // Kept as an image of its own, since the item gets a new icon when the state changes.
    const QImage first = images.item(0)->icon().pixmap(100).toImage();
    Child<QPushButton>(dialog, "showState3").click();
    EXPECT_EQ(state.currentIndex(), 3);
    // Another state needs other thumbnails; without waiting, the icon could still be the old one
    // or blank.
    ShowThumbnails(dialog);
    EXPECT_NE(images.item(0)->icon().pixmap(100).toImage(), first) << "the tank shows its fullest state";
    Child<QPushButton>(dialog, "showState0").click();
    EXPECT_EQ(state.currentIndex(), 0);

    // Asks for a list's menu as a right click on its first item would. The new library further
    // down has no images, so there item(0) is null and the request comes from a place without an
    // item.
    const auto menuOn = [&](QListWidget& list, const char* name) -> QMenu& {
        const QRect item = list.visualItemRect(list.item(0));
        emit list.customContextMenuRequested(item.center());
        return Child<QMenu>(dialog, name);
    };
    QMenu& imageMenu = menuOn(images, "imageMenu");
    EXPECT_TRUE(imageMenu.isVisible());
    QStringList enabled;
    // Disabled commands are noted as dashes: of the three, only the properties can be opened for a
    // shipped image.
    for (QAction* action : imageMenu.actions())
        enabled << (action->isEnabled() ? action->text() : "-");
    EXPECT_EQ(enabled, QStringList({"-", "-", "Image Pr&operties..."})) << "the program's images are read-only";
    imageMenu.close();
    EXPECT_FALSE(menuOn(Child<QListWidget>(dialog, "libraries"), "libraryMenu").isVisible())
        << "the program's libraries cannot be edited";

    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    QMenu& libraryMenu = menuOn(Child<QListWidget>(dialog, "libraries"), "libraryMenu");
    ASSERT_TRUE(libraryMenu.isVisible());
    // Triggers the command directly, without a click in the menu, which is why the menu has to be
    // closed by hand.
    libraryMenu.actions().front()->trigger();
    libraryMenu.close();
    // UserLib1 was made just above, so the next free name is UserLib2.
    EXPECT_TRUE(libraries.GetLibrary("UserLib2", false)) << "New made a second library";
    QMenu& addMenu = menuOn(images, "imageMenu");
    // The list was empty before this command, so the count of 1 is the image it added.
    addMenu.actions().front()->trigger();
    addMenu.close();
    EXPECT_EQ(images.count(), 1) << "Add Image";
}

TEST_F(ImageManager, EachViewModeListsTheImagesAtItsOwnSizeAndChecksItsButton)
{
    ValveLibrary();
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\0");
    ShowAndActivate(dialog);
    auto& list = Child<QListWidget>(dialog, "images");
    auto& report = Child<QTreeWidget>(dialog, "imageReport");
    auto& bar = Child<QToolBar>(dialog, "viewModes");
    // Details is not in the table, as it shows the tree instead of the list; it is checked after
    // the loop.
    const struct
    {
        ViewMode mode;
        QListView::ViewMode style;
        QListView::Flow flow;
        int extent;
    } cases[] = {
        {ViewMode::Tiles, QListView::ListMode, QListView::LeftToRight, 48},
        {ViewMode::List, QListView::ListMode, QListView::TopToBottom, 21},
        {ViewMode::Thumbnails, QListView::IconMode, QListView::LeftToRight, 48},
        {ViewMode::SmallIcons, QListView::ListMode, QListView::LeftToRight, 21},
        {ViewMode::LargeThumbnails, QListView::IconMode, QListView::LeftToRight, 100},
    };
    for (const auto& [mode, style, flow, extent] : cases) {
        const int number = static_cast<int>(mode);
        // The actions are named by the number of their mode. The plain findChild is used because
        // the result may be null, as it is for small icons.
        auto* button = dialog.findChild<QAction*>(QString("viewMode%1").arg(number));
        if (mode == ViewMode::SmallIcons) {
            EXPECT_FALSE(button) << "small icons have no button";
            dialog.SetViewMode(mode);
        } else {
            Click(*bar.widgetForAction(button));
        }
        EXPECT_EQ(dialog.GetViewMode(), mode);
        EXPECT_TRUE(list.isVisible() && !report.isVisible()) << number;
        ShowThumbnails(dialog);
        EXPECT_EQ(list.viewMode(), style) << number;
        EXPECT_EQ(list.flow(), flow) << number;
        EXPECT_EQ(list.iconSize(), QSize(extent, extent)) << number;
        // A row shows the index and the name, or just the index where the image has no name.
        EXPECT_EQ(Texts(list), QStringList({"0 : Valve", "3"}));
        // The icon holds a single pixmap of exactly the size of the view, so the list never shows
        // a scaled one.
        EXPECT_EQ(list.item(0)->icon().availableSizes(), QList<QSize>{QSize(extent, extent)}) << number;
        EXPECT_TRUE(IsBlank(list.item(1)->icon(), extent)) << "an image without the state has no thumbnail";
        EXPECT_EQ(list.currentItem(), list.item(0)) << "the selection stays";
        // For small icons button is null and equals no action, so the loop then demands that no
        // button is checked.
        for (QAction* action : bar.actions())
            EXPECT_EQ(action->isChecked(), action == button) << number << " " << action->text().toStdString();
    }

    // The number 4 is the details mode, whose button swaps the list for the tree.
    Click(*bar.widgetForAction(&Child<QAction>(dialog, "viewMode4")));
    EXPECT_TRUE(report.isVisible() && !list.isVisible());
    ShowThumbnails(dialog);
    EXPECT_EQ(report.iconSize(), QSize(21, 21));
    ASSERT_EQ(report.topLevelItemCount(), 2);
    EXPECT_EQ(report.topLevelItem(0)->icon(0).availableSizes(), QList<QSize>{QSize(21, 21)});
    EXPECT_EQ(report.currentItem(), report.topLevelItem(0));
    EXPECT_TRUE(Child<QAction>(dialog, "viewMode4").isChecked());
}

TEST_F(ImageManager, TheDetailsShowTheShownStateOfEachImage)
{
    ValveLibrary();
    // Opens on image 3, which is in row 1, so a selection by row and one by index would give
    // different results.
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\3");
    ShowAndActivate(dialog);
    dialog.SetViewMode(ViewMode::Details);
    auto& report = Child<QTreeWidget>(dialog, "imageReport");
    EXPECT_EQ(Texts(*report.headerItem()),
              QStringList({"Index", "Name", "MIME Type", "Size (pixels)", "Bits per Pixel", "Data Size"}));
    QHeaderView& header = *report.header();
    EXPECT_EQ(header.sectionSize(0), 80);
    EXPECT_EQ(header.sectionSize(1), 120);
    // Both columns keep at least 80 pixels and grow where their heading needs more, for instance
    // in a wide font.
    for (const int column : {3, 4})
        EXPECT_GE(header.sectionSize(column), std::max(80, header.sectionSizeHint(column))) << "the header is whole";
    ShowThumbnails(dialog);
    EXPECT_GT(header.sectionSize(2), report.fontMetrics().horizontalAdvance("image/svg+xml")) << "the type is whole";
    EXPECT_TRUE(report.header()->stretchLastSection());
    ASSERT_EQ(report.topLevelItemCount(), 2);
    // The file is 110 bytes long and the stored data ends with one zero more, hence 111.
    EXPECT_EQ(Texts(*report.topLevelItem(0)),
              QStringList({"0", "Valve", "image/svg+xml", "40 x 20", "32", "111 bytes"}))
        << "the data keeps its closing zero";
    EXPECT_EQ(Texts(*report.topLevelItem(1)), QStringList({"3", "", "", "", "", ""}));
    EXPECT_EQ(report.currentItem(), report.topLevelItem(1));

    // Neither image has a state 1. The first row loses its figures and its thumbnail, but keeps
    // the index and name, which belong to the image and not to a state.
    dialog.SetState(1);
    ShowThumbnails(dialog);
    EXPECT_EQ(Texts(*report.topLevelItem(0)), QStringList({"0", "Valve", "", "", "", ""}));
    EXPECT_TRUE(IsBlank(report.topLevelItem(0)->icon(0), 21));
    EXPECT_EQ(report.currentItem(), report.topLevelItem(1)) << "the selection stays";
}

TEST_F(ImageManager, TheSelectedImageShowsItsStatesInOrderAndWithoutTheirTransparentColour)
{
    CVisualPanelImageLib& library = ValveLibrary();
    CVisualPanelImageInfo& valve = *library.GetImage(0);
    // State 3 is added before state 1, so the previews are in order only if they follow the ids
    // and not the order of adding.
    valve.AddState(3);
    Load(valve, 1, Png({40, 20}, qRgb(0, 0, 255), qRgb(0, 255, 0)));
    valve.GetState(1)->Transparent = true;
    // Green is the right half of the picture, so the left half has to stay visible and the right
    // one to vanish.
    valve.GetState(1)->TransparentColor = tagColor::FromRgb(0, 255, 0);
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\0");
    ShowAndActivate(dialog);

    // Brings a preview to its final look: the first grab makes the control paint and so start
    // drawing, the wait lets the drawing end, and the second grab paints the result.
    const auto preview = [&](int position) -> CPictureCtrl& {
        auto& control = Child<CPictureCtrl>(dialog, QString("statePreview%1").arg(position));
        control.grab();
        EXPECT_TRUE(WaitUntil([&] { return !control.IsDrawing(); }));
        control.grab();
        return control;
    };
    QStringList texts;
    for (int position = 0; position < CDlgImageManagerNT::PreviewCount; ++position)
        texts << preview(position).GetText();
    // Twelve previews, of which three have a state; the others must have no caption.
    EXPECT_EQ(texts, QStringList({"0", "1", "3", "", "", "", "", "", "", "", "", ""}));
    const QPoint middle = preview(0).rect().center();
    // The last preview has no state, so its middle gives the colour that an empty or transparent
    // place must show.
    const tagColor background = preview(11).GetPixel(middle.x(), middle.y());
    EXPECT_EQ(preview(0).GetPixel(middle.x(), middle.y()), tagColor::FromRgb(255, 0, 0));
    // The halves of the picture meet in the middle of the control, so five pixels to the left is
    // blue and five to the right is the green that is left out.
    EXPECT_EQ(preview(1).GetPixel(middle.x() - 5, middle.y()), tagColor::FromRgb(0, 0, 255));
    EXPECT_EQ(preview(1).GetPixel(middle.x() + 5, middle.y()), background) << "green is transparent";
    EXPECT_EQ(preview(2).GetPixel(middle.x(), middle.y()), background) << "state 3 has no picture";

    // Row 1 is image 3, so the previews of Valve have to be cleared.
    Child<QListWidget>(dialog, "images").setCurrentRow(1);
    EXPECT_EQ(preview(0).GetText(), "") << "image 3 has no states";
    EXPECT_EQ(preview(0).GetPixel(middle.x(), middle.y()), background);
}

TEST_F(ImageManager, ThumbnailsOf33PixelsAndMoreNameTheirFormatInTheCorner)
{
    CVisualPanelImageLib& library = *libraries.AddUserLibrary();
    Load(*library.AddImage(), 0,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    // Has no red and no near-black pixels of its own, so the colour of the lettering can only come
    // from the badge.
    Load(*library.AddImage(), 0, Png({10, 10}, qRgb(0, 0, 255), qRgb(0, 255, 0)));
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\0");
    auto& list = Child<QListWidget>(dialog, "images");
    // Two sizes above the limit and one below it: 100 and 48 carry the badge, 21 does not.
    for (const auto& [mode, extent] :
         {std::pair{ViewMode::LargeThumbnails, 100}, {ViewMode::Tiles, 48}, {ViewMode::SmallIcons, 21}}) {
        dialog.SetViewMode(mode);
        ShowThumbnails(dialog);
        for (const auto& [row, svg] : {std::pair{0, true}, {1, false}}) {
            const QImage thumbnail = list.item(row)->icon().pixmap(extent).toImage();
            const QColor corner = thumbnail.pixelColor(1, 1);
            int red = 0, black = 0;
            for (int y = 0; y < 17; ++y) {
                // Left of the picture, which lies in the middle.
                for (int x = 0; x < (extent - 10) / 2; ++x) {
                    // The picture is 10 pixels wide and is not enlarged, so at 100 the columns 0
                    // to 44 are searched and at 48 the columns 0 to 18. This keeps the black
                    // square of the SVG out of the count.
                    const QColor pixel = thumbnail.pixelColor(x, y);
                    // The bounds leave some room, since smoothed edges of the letters are not in
                    // the full colour.
                    red += pixel.alpha() == 255 && pixel.red() > 200 && pixel.green() < 130 && pixel.blue() < 130;
                    black += pixel.alpha() == 255 && pixel.red() < 80 && pixel.green() < 80 && pixel.blue() < 80;
                }
            }
            if (extent < 33) {
                EXPECT_EQ(corner.alpha(), 0) << extent << " " << svg << ": no badge, and white lets the list show";
                EXPECT_EQ(red + black, 0) << extent << " " << svg;
                continue;
            }
            EXPECT_EQ(corner, QColor(237, 237, 237)) << extent << " " << svg << ": half light grey over white";
            // Compares two truth values: red has to be there for the SVG and must be missing for
            // the PNG. The next check is the reverse for black.
            EXPECT_EQ(red > 0, svg) << extent << ": SVG is written in red";
            EXPECT_EQ(black > 0, !svg) << extent << ": PNG is written in black";
        }
    }
}

TEST_F(ImageManager, AnImageAddedWhereOneWasDeletedShowsItsOwnPicture)
{
    // Several, since a new image comes to the memory of a deleted one only now and then.
    constexpr int Count = 8;
    CVisualPanelImageLib& library = *libraries.AddUserLibrary();
    for (int index = 0; index < Count; ++index)
        Load(*library.AddImage(), 0, Png({40, 40}, qRgb(255, 0, 0), qRgb(255, 0, 0)));
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\0");
    auto& list = Child<QListWidget>(dialog, "images");
    ShowThumbnails(dialog);
    ASSERT_EQ(Middle(list.item(0)->icon(), 100), qRgb(255, 0, 0));
    list.selectAll();
    dialogs.ExpectMessage("Delete the selected images", QMessageBox::Ok);
    // One question covers all the selected images, so a single answer is registered for the eight.
    dialog.DeleteImages();

    for (int index = 0; index < Count; ++index) {
        // The library is empty by now, so the new images take the indexes 0 to 7 again. Each gets
        // its picture before events are handled, and so before thumbnails are made.
        dialog.AddImage();
        Load(*library.GetImage(index), 0, Png({40, 40}, qRgb(0, 0, 255), qRgb(0, 0, 255)));
    }
    // A ninth image without a picture; the loop below stops before it.
    dialog.AddImage();
    ASSERT_EQ(list.count(), Count + 1);
    ShowThumbnails(dialog);
    // A red middle here would be the thumbnail of a deleted image, shown for a new one.
    for (int row = 0; row < Count; ++row)
        EXPECT_EQ(Middle(list.item(row)->icon(), 100), qRgb(0, 0, 255)) << row;
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageManager, OpensAtOnceAndMakesOnlyTheThumbnailsInSight)
{
    CVisualPanelImageLib& library = *libraries.AddUserLibrary();
    constexpr int Count = 300;
    const QByteArray red = Png({400, 300}, qRgb(255, 0, 0), qRgb(255, 0, 0));
    for (int index = 0; index < Count; ++index)
        Load(*library.AddImage(), 0, red);
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\0");
    auto& list = Child<QListWidget>(dialog, "images");
    ASSERT_EQ(list.count(), Count);
    // The blank icon already has the full size, so the items keep their places when the pictures
    // arrive.
    EXPECT_TRUE(IsBlank(list.item(0)->icon(), 100)) << "nothing is decoded before the window shows";

    ShowThumbnails(dialog);
    EXPECT_EQ(Middle(list.item(0)->icon(), 100), qRgb(255, 0, 0));
    // With 300 images the last one is far below the visible part, and nothing is made for it until
    // then.
    EXPECT_TRUE(IsBlank(list.item(Count - 1)->icon(), 100)) << "an item out of sight waits";
    list.scrollToBottom();
    ShowThumbnails(dialog);
    EXPECT_EQ(Middle(list.item(Count - 1)->icon(), 100), qRgb(255, 0, 0)) << "until it is scrolled to";
    // The new mode needs thumbnails of its own at 21 pixels, and image 0 has to get one although
    // the list stood at its end.
    dialog.SetViewMode(ViewMode::SmallIcons);
    ShowThumbnails(dialog);
    EXPECT_EQ(Middle(list.item(0)->icon(), 21), qRgb(255, 0, 0));
}

TEST_F(ImageManager, ThumbnailsOfALibraryLeftBehindNeverReachTheNextOne)
{
    CVisualPanelImageLib& reds = *libraries.AddUserLibrary();
    CVisualPanelImageLib& blues = *libraries.AddUserLibrary();
    // Large enough that the work is still going on when the dialog is closed or the library
    // changed; the blue pictures are small.
    const QByteArray red = Png({1600, 1200}, qRgb(255, 0, 0), qRgb(255, 0, 0));
    for (int index = 0; index < 12; ++index) {
        Load(*reds.AddImage(), 0, red);
        Load(*blues.AddImage(), 0, Png({40, 40}, qRgb(0, 0, 255), qRgb(0, 0, 255)));
    }
    {
        // Closes a dialog while its thumbnails are being made: the single round of events lets the
        // work begin, and the end of the block destroys the dialog before it is done.
        CDlgImageManagerNT closed(libraries, "User\\UserLib1\\0");
        closed.show();
        QCoreApplication::processEvents();
    }
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\0");
    dialog.show();
    QCoreApplication::processEvents();
    // If all were finished by now, the change of library would meet no late thumbnails and the
    // test would show nothing.
    ASSERT_TRUE(dialog.ArePicturesPending());
    // Row 1 is UserLib2, the library with the blue pictures.
    dialog.SelectLibrary(1);
    ShowThumbnails(dialog);
    auto& list = Child<QListWidget>(dialog, "images");
    for (int row = 0; row < list.count(); ++row) {
        // Items out of sight may still be blank; those that have a picture must have a blue one.
        if (!IsBlank(list.item(row)->icon(), 100)) {
            EXPECT_EQ(Middle(list.item(row)->icon(), 100), qRgb(0, 0, 255)) << row;
        }
    }
    // Makes sure that the loop above saw at least one picture.
    EXPECT_FALSE(IsBlank(list.item(0)->icon(), 100));
}

TEST_F(ImageManager, WithoutALibraryOrAfterDeletingImagesNothingIsOfferedOrShown)
{
    CVisualPanelImageLib& library = ValveLibrary();
    // Gives the second image a blue picture, which would be seen in the previews if the selection
    // moved on to it after the deletion.
    Load(*library.GetImage(3), 0, Png({40, 20}, qRgb(0, 0, 255), qRgb(0, 0, 255)));
    CDlgImageManagerNT dialog(libraries, "User\\UserLib1\\0");
    ShowAndActivate(dialog);
    auto& preview = Child<CPictureCtrl>(dialog, "statePreview0");
    ASSERT_EQ(preview.GetText(), "0");
    dialogs.ExpectMessage("Delete the selected images", QMessageBox::Ok);
    dialog.DeleteImages();
    EXPECT_EQ(Child<QListWidget>(dialog, "images").count(), 1);
    // The remaining image is not selected in place of the deleted one, so a second press of the
    // button cannot take it as well.
    EXPECT_TRUE(Child<QListWidget>(dialog, "images").selectedItems().isEmpty());
    preview.grab();
    EXPECT_EQ(preview.GetText(), "") << "the previews are cleared";
    EXPECT_NE(preview.GetPixel(preview.width() / 2, preview.height() / 2), tagColor::FromRgb(0, 0, 255));

    dialogs.ExpectMessage("Delete the library", QMessageBox::Ok);
    // This was the project's only library, so after it there is nothing to which an image could be
    // added.
    dialog.DeleteLibrary();
    for (const char* name : {"addImage", "deleteImages"})
        EXPECT_FALSE(Child<QPushButton>(dialog, name).isVisible()) << name;
    EXPECT_TRUE(Child<QPushButton>(dialog, "newLibrary").isVisible());
    EXPECT_FALSE(Child<QPushButton>(dialog, "deleteLibrary").isEnabled());
    // A new library is selected at once, which brings the image buttons back.
    dialog.NewLibrary();
    EXPECT_TRUE(Child<QPushButton>(dialog, "addImage").isVisible());
    EXPECT_TRUE(dialogs.Finished());
}

class ImageManagerLooks : public ImageManager, public testing::WithParamInterface<Language>
{
public:
    // The name is read in the initializer list, before the body replaces the theme.
    ImageManagerLooks() : m_theme(QIcon::themeName())
    {
        InstallTranslations("RERadovevuza", GetParam());
        QIcon::setThemeName("breeze");
    }
    // Language and icon theme belong to the whole program, so both are put back for the tests that
    // follow.
    ~ImageManagerLooks() override
    {
        InstallTranslations("RERadovevuza", Language::English);
        QIcon::setThemeName(m_theme);
    }

private:
    QString m_theme;
};

TEST_P(ImageManagerLooks, ShowsTheLibrariesOfBothKinds)
{
    const QString language = GetParam() == Language::Chinese ? "zh" : "en";
    CDlgImageManagerNT dialog(libraries, "System\\Switches\\0");
    ShowAndActivate(dialog);
    ShowThumbnails(dialog);
    SaveScreenshot(dialog, "image_manager_system_" + language);
    dialog.ShowLibraries(false);
    dialog.NewLibrary();
    dialog.AddImage();
    SaveScreenshot(dialog, "image_manager_user_" + language);
}

TEST_P(ImageManagerLooks, ShowsTheDetailsAndTheStatesOfAnImage)
{
    const QString language = GetParam() == Language::Chinese ? "zh" : "en";
    // Filled before the dialog opens; it is shown later, when the dialog turns to the project's
    // libraries.
    ValveLibrary();
    CDlgImageManagerNT dialog(libraries, "System\\Indicators\\0");
    ShowAndActivate(dialog);
    dialog.SetViewMode(ViewMode::Details);
    ShowThumbnails(dialog);
    SaveScreenshot(dialog, "image_manager_details_" + language);
    // From the shipped libraries to the project's, whose only one holds Valve and the image
    // without states.
    dialog.ShowLibraries(false);
    dialog.SetViewMode(ViewMode::Tiles);
    ShowThumbnails(dialog);
    SaveScreenshot(dialog, "image_manager_tiles_" + language);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ImageManagerLooks, testing::Values(Language::English, Language::Chinese));

} // namespace

namespace {

TEST_F(ImageManager, AnImageButtonHearsOfLibraryEditsEvenAfterCancel)
{
    int changes = 0;
    // The chooser opens the manager itself, so the scripts below act on a dialog that the test
    // never holds.
    const CShapeButton::Chooser choose = g_fImageChooser(libraries, [&changes] { ++changes; });
    dialogs.Expect<CDlgImageManagerNT>([](CDlgImageManagerNT& manager) {
        manager.ShowLibraries(false);
        manager.NewLibrary();
        // Cancelling gives up the choice of an image, but the new library stays and the caller
        // still has to hear of it.
        manager.reject();
    });
    EXPECT_EQ(choose("System\\Lamps\\0", nullptr), std::nullopt);
    EXPECT_EQ(changes, 1);
    dialogs.Expect<CDlgImageManagerNT>([](CDlgImageManagerNT& manager) { manager.accept(); });
    // Accepting without a choice gives back the path that was passed in, and as nothing was edited
    // the count stays at 1.
    EXPECT_EQ(choose("System\\Lamps\\1", nullptr), QString("System\\Lamps\\1"));
    EXPECT_EQ(changes, 1);
}

} // namespace
