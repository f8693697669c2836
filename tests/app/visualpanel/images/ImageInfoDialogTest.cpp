/*
 * Drives the dialog that edits one image, and checks its widgets together with the image states
 * behind them. The fixture holds a library with one image; a test gives it states, opens a dialog
 * on it and then looks at the image, at saved files or at child widgets found by name. Loading a
 * picture goes on after the call that starts it, so the tests use Load, which waits for its end.
 * Questions and messages are announced to the dialog script before the step that raises them.
 */
#include "app/visualpanel/images/ImageInfoDialog.h"

#include "app/framework/pictures/PictureCtrl.h"

#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "tests/support/DialogScript.h"
#include "tests/support/HostileSvg.h"
#include "tests/support/Widgets.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The tests call this again with the same arguments to get the bytes they expect, which relies on
// the encoder giving the same bytes for the same image.
QByteArray Png(QColor color, bool alpha)
{
    QImage image(24, 16, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray Svg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><circle cx="20" cy="15" r="10" fill="red"/></svg>)";

struct ImageInfo : testing::Test
{
    // A second call with the same name replaces the file, as the loop over damaged pictures does
    // with bad.png.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(WriteFileSafely(path, bytes));
        return path;
    }

    /// As the load button does, to the end of the reading.
    static void Load(CDlgImageInfoNT& dialog, const QString& path)
    {
        dialog.LoadPicture(path);
        // Without this wait a check could still see the picture from before. It also ends when the
        // file is refused or the dialog is read-only, as loading is then over or never began.
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsLoadingPicture(); }));
    }

    QTemporaryDir folder;
    CVisualPanelImageLib library;
    // Refers to the image inside the library, so the library has to be declared first.
    CVisualPanelImageInfo& image = *library.AddImage(0);
    CDialogScript dialogs;
};

TEST_F(ImageInfo, PicturesLoadIntoStatesAndSaveBackByteForByte)
{
    image.AddState(0);
    image.AddState(1);
    CDlgImageInfoNT dialog(image, false);
    // The suffix is dropped from the proposed name whatever its case: LAMP.PNG gives LAMP.
    Load(dialog, Write("LAMP.PNG", Png(Qt::green, false)));
    EXPECT_EQ(Child<QLineEdit>(dialog, "imageName").text(), "LAMP") << "the first state names the image";
    // A picture goes into the state that is current in the list, so the row is chosen before
    // loading.
    Child<QListWidget>(dialog, "states").setCurrentRow(1);
    Load(dialog, Write("other.svg", Svg));
    EXPECT_EQ(Child<QLineEdit>(dialog, "imageName").text(), "LAMP");
    EXPECT_EQ(Child<QLineEdit>(dialog, "bitsPerPixel").text(), "32");
    EXPECT_EQ(Child<QLineEdit>(dialog, "pictureSize").text(), "40 x 30");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "transparent").isHidden()) << "an SVG has alpha of its own";

    dialog.SavePicture(folder.filePath("saved.svg"));
    EXPECT_EQ(ReadWholeFile(folder.filePath("saved.svg"), FileBound::Picture), Svg);
    Child<QListWidget>(dialog, "states").setCurrentRow(0);
    dialog.SavePicture(folder.filePath("saved.png"));
    EXPECT_EQ(ReadWholeFile(folder.filePath("saved.png"), FileBound::Picture), Png(Qt::green, false));
    // The stored data is one byte longer than the file, for a closing zero, which saving leaves
    // out again.
    EXPECT_EQ(image.GetState(0)->StreamData.size(), Png(Qt::green, false).size() + 1);
    dialog.accept();
    EXPECT_EQ(image.Name, "LAMP");
}

TEST_F(ImageInfo, ADamagedPictureOrAnUnwritableFileIsReportedAndChangesNothing)
{
    image.AddState(0);
    CDlgImageInfoNT dialog(image, false);
    Load(dialog, Write("good.png", Png(Qt::blue, false)));
    // A copy, not a reference, since the dialog changes the state in place and the comparisons
    // below need the old values.
    const CVisualPanelImageState before = *image.GetState(0);
    QByteArray damaged = Png(Qt::red, false);
    // The signature and header chunk of a PNG take 8 + 25 = 33 bytes, so 40 bytes still tell the
    // picture's size but hold no pixels.
    damaged.truncate(40);
    for (const QByteArray& junk : {QByteArray("junk"), damaged}) {
        dialogs.ExpectMessage("could not be loaded");
        Load(dialog, Write("bad.png", junk));
        EXPECT_EQ(*image.GetState(0), before);
    }
    // Refused for another reason than the files above: the number of elements to draw. The message
    // names both the file and the reason.
    dialogs.ExpectMessage("nested.svg could not be loaded: it has too many elements to draw");
    Load(dialog, Write("nested.svg", NestedUseSvg(11).chopped(1)));
    EXPECT_EQ(*image.GetState(0), before);
    dialogs.ExpectMessage("could not be saved");
    dialog.SavePicture(folder.filePath("no/such/folder/x.png"));
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageInfo, StatesAreAddedInOrderDeletedAndRenumbered)
{
    image.AddState(0);
    // The ids 0 and 2 leave a gap, so the state 1 added by the dialog has to land between them and
    // not at the end.
    image.AddState(2);
    CDlgImageInfoNT dialog(image, false);
    dialog.AddState(1);
    auto& states = Child<QListWidget>(dialog, "states");
    ASSERT_EQ(states.count(), 3);
    EXPECT_EQ(states.item(1)->text(), "State 1");
    EXPECT_EQ(dialog.GetCurrentStateID(), 1);

    dialogs.ExpectMessage("Delete state 1", QMessageBox::Yes);
    dialog.DeleteState();
    EXPECT_FALSE(image.GetState(1));
    // After the deletion the rows hold the states 0 and 2, so row 1, where state 1 was, now shows
    // state 2.
    EXPECT_EQ(dialog.GetCurrentStateID(), 2) << "the state at the same place is shown";

    // The script waits for any QDialog here; the id field is found by its object name.
    dialogs.Expect<QDialog>([](QDialog& ask) {
        Child<QLineEdit>(ask, "stateId").setText("7");
        ask.accept();
    });
    dialog.ChangeStateID();
    EXPECT_TRUE(image.GetState(7));
    EXPECT_FALSE(image.GetState(2));
    EXPECT_EQ(dialog.GetCurrentStateID(), 7);
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageInfo, ReadOnlyChangesNothing)
{
    image.AddState(0);
    CDlgImageInfoNT dialog(image, true);
    // Called directly, past the buttons, so the methods themselves have to refuse and not just the
    // hidden widgets.
    dialog.AddState(3);
    Load(dialog, Write("a.png", Png(Qt::red, false)));
    EXPECT_EQ(image.GetStates().size(), 1u);
    EXPECT_FALSE(image.GetState(0)->IsValid());
    EXPECT_TRUE(Child<QPushButton>(dialog, "loadPicture").isHidden());
}

TEST_F(ImageInfo, ReadOnlyStillSavesAPictureToAFile)
{
    const QByteArray png = Png(Qt::blue, false);
    image.Name = "Valve";
    image.AddState(0);
    image.AddState(3);
    // Puts the picture in without a dialog, because a read-only one loads nothing.
    ASSERT_TRUE(g_fLoadPictureIntoState(png, *image.GetState(3)));
    CDlgImageInfoNT dialog(image, true);
    Child<QListWidget>(dialog, "states").setCurrentRow(1);
    EXPECT_FALSE(Child<QPushButton>(dialog, "stateMenu").isHidden());

    // Emits the signal a right click would lead to, so no mouse position has to be worked out.
    emit Child<QListWidget>(dialog, "states").customContextMenuRequested({4, 4});
    auto& menu = Child<QMenu>(dialog, "stateCommands");
    ASSERT_TRUE(menu.isVisible()) << "the state list's menu opens read-only too";
    QStringList enabled;
    // A disabled command is noted as a dash, so one comparison covers the number, order and state
    // of the commands.
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator())
            enabled << (action->isEnabled() ? action->text() : "-");
    }
    EXPECT_EQ(enabled, QStringList({"-", "-", "&Save Picture...", "-"}));
    const QString path = folder.filePath("Valve_3.png");
    dialogs.Expect<QFileDialog>([&](QFileDialog& save) {
        // The proposal joins the image's name and the state's id: Valve and 3 give Valve_3.png.
        EXPECT_TRUE(save.selectedFiles().value(0).endsWith("Valve_3.png"));
        save.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog declares accept() protected, while it is public in QDialog, hence the cast.
        static_cast<QDialog&>(save).accept();
    });
    // The index counts separators too, unlike the list above; Save Picture is third either way.
    menu.actions().at(2)->trigger();
    menu.close();
    EXPECT_EQ(ReadWholeFile(path, FileBound::Picture), png);
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageInfo, TheLoadDialogStartsWithAllPictures)
{
    image.AddState(0);
    CDlgImageInfoNT dialog(image, false);
    dialogs.Expect<QFileDialog>([](QFileDialog& open) {
        const QStringList filters = open.nameFilters();
        // Checked before the index 7 is used below.
        ASSERT_GE(filters.size(), 8);
        EXPECT_TRUE(filters[7].startsWith("All pictures (*.png ")) << filters[7].toStdString();
        EXPECT_TRUE(filters[7].contains("*.svg"));
        EXPECT_EQ(open.selectedNameFilter(), filters[7]);
        open.reject();
    });
    Child<QPushButton>(dialog, "loadPicture").click();
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(ImageInfo, AClickOnThePictureTakesItsColourAsTheTransparentOneAndANewPictureKeepsIt)
{
    image.AddState(0);
    CDlgImageInfoNT dialog(image, false);
    Load(dialog, Write("red.png", Png(Qt::red, false)));
    ShowAndActivate(dialog);
    Child<QCheckBox>(dialog, "transparent").click();
    EXPECT_TRUE(image.GetState(0)->Transparent);
    auto& picture = Child<CPictureCtrl>(dialog, "picture");
    ASSERT_TRUE(WaitUntil([&] { return !picture.IsDrawing(); }));
    // A click takes the colour shown under the mouse, so the finished drawing has to be on the
    // control first.
    picture.repaint();
    QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.rect().center());
    EXPECT_EQ(image.GetState(0)->TransparentColor, tagColor::FromRgb(255, 0, 0));

    // The blue picture replaces data and size, but the red chosen from the old picture stays, even
    // though the new one has no red in it.
    Load(dialog, Write("blue.png", Png(Qt::blue, false)));
    const CVisualPanelImageState& state = *image.GetState(0);
    EXPECT_EQ(state.SizeImage, QSize(24, 16));
    EXPECT_EQ(state.StreamData.chopped(1), Png(Qt::blue, false));
    EXPECT_TRUE(state.Transparent) << "a new picture keeps the state's transparency";
    EXPECT_EQ(state.TransparentColor, tagColor::FromRgb(255, 0, 0));
    EXPECT_TRUE(Child<QCheckBox>(dialog, "transparent").isChecked());
}

TEST_F(ImageInfo, AStoredPictureThatCannotBeDrawnIsSaidSoWithoutItsFigures)
{
    // As a library may hold it: whole in its header, cut in its pixel data.
    CVisualPanelImageState& stored = *image.AddState(0);
    // Filled in by hand, since the dialog refuses to load a damaged picture.
    stored.MimeType = "image/png";
    stored.SizeImage = {24, 16};
    stored.PixelFormat = 24 << 8;
    // The end chunk of a PNG is 12 bytes long, so cutting 30 reaches into the chunk before it. The
    // zero is the closing one that stored data carries.
    stored.StreamData = Png(Qt::red, false).chopped(30) + '\0';
    CDlgImageInfoNT dialog(image, false);
    ShowAndActivate(dialog);
    const auto& fault = Child<QLabel>(dialog, "pictureFault");
    // The damage comes to light only when the picture is drawn, after the dialog is shown.
    ASSERT_TRUE(WaitUntil([&] { return fault.isVisible(); }));
    EXPECT_THAT(fault.text().toStdString(), testing::HasSubstr("damaged"));
    // The state does have a type and a size, set above, yet the fields stay empty as long as the
    // picture cannot be drawn.
    for (const char* field : {"mimeType", "pictureSize", "bitsPerPixel", "dataSize"})
        EXPECT_EQ(Child<QLineEdit>(dialog, field).text(), "") << field;

    Load(dialog, Write("good.png", Png(Qt::blue, false)));
    EXPECT_FALSE(fault.isVisible()) << "a picture that draws is not said to be broken";
    EXPECT_EQ(Child<QLineEdit>(dialog, "mimeType").text(), "image/png");
}

class ImageInfoLooks : public ImageInfo, public testing::WithParamInterface<Language>
{
public:
    // Runs before the test body, so the dialogs built there get their texts in the chosen
    // language.
    ImageInfoLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    // Translations hold for the whole program, and other tests look for English texts in message
    // boxes.
    ~ImageInfoLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(ImageInfoLooks, ShowsAStateWithItsPictureAndTransparency)
{
    library.Name = "Mine";
    image.AddState(0);
    image.AddState(1);
    CDlgImageInfoNT dialog(image, false);
    Load(dialog, Write("Valve.png", Png(Qt::darkCyan, false)));
    Child<QCheckBox>(dialog, "transparent").click();
    ShowAndActivate(dialog);
    ASSERT_TRUE(WaitUntil([&] { return !Child<CPictureCtrl>(dialog, "picture").IsDrawing(); }));
    const QString language = GetParam() == Language::Chinese ? "zh" : "en";
    // The language is part of the file name, so the two runs do not overwrite each other's
    // screenshots.
    SaveScreenshot(dialog, "image_info_" + language);
    dialog.reject();

    CDlgImageInfoNT readOnly(image, true);
    ShowAndActivate(readOnly);
    SaveScreenshot(readOnly, "image_info_read_only_" + language);
    readOnly.reject();

    // Written straight into the state, as loading would refuse a picture with this many elements.
    image.GetState(1)->MimeType = "image/svg+xml";
    image.GetState(1)->SizeImage = {40, 30};
    image.GetState(1)->StreamData = NestedUseSvg(11);
    CDlgImageInfoNT broken(image, true);
    Child<QListWidget>(broken, "states").setCurrentRow(1);
    ShowAndActivate(broken);
    ASSERT_TRUE(WaitUntil([&] { return Child<QLabel>(broken, "pictureFault").isVisible(); }));
    SaveScreenshot(broken, "image_info_broken_" + language);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ImageInfoLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
