/*
 * Puts each picture of HostilePictures on one visual panel and checks that the program stays
 * usable while they are being made. The pictures go straight into a user library, and one
 * StaticImage per picture refers to its library entry by full name. A forced repaint starts the
 * work, a rectangle is drawn meanwhile, and at last SIGTERM ends the event loop, which must leave
 * a backup. The notices gathered on the way are checked at the end.
 */
#include "tests/support/HostilePictures.h"
#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/window/PanelCommands.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/Termination.h"
#include "tests/journeys/Journey.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <csignal>

namespace {

using HostilePanel = CJourney;

/// As a library carries it, whatever loading it into a state would have said of it.
void PutIntoState(const QByteArray& bytes, CVisualPanelImageState& state)
{
    // The type follows from the first bytes alone, and whatever is neither JPEG nor BMP counts as
    // SVG, even empty data.
    state.MimeType = bytes.startsWith("\xFF\xD8") ? "image/jpeg"
                     : bytes.startsWith("BM")     ? "image/bmp"
                                                  : "image/svg+xml";
    state.SizeImage = {300, 300};
    state.StreamData = bytes + '\0';
}

} // namespace

TEST_F(HostilePanel, APanelOfEveryHostilePictureOpensAnswersAndEndsOnOneTerminationWithItsBackup)
{
    CreateProject("Press", "Ladder");
    // The panel names the pictures it cannot draw as the maker gives up on them, whenever that is.
    QStringList notices;
    // A dialog that is no message box is noted by its title, so an unexpected one fails the check
    // of the notices at the end.
    dialogs.Otherwise([&notices](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        notices << (box ? box->text() : dialog.windowTitle());
        dialog.accept();
    });
    CVisualPanelImageLib& library =
        *g_fGetVisualPanelResourceManager(app.Services().module.GetDataCenter())->AddUserLibrary();
    CVisualPanelPane& pane = OpenPanel();
    int column = 0;
    for (const auto& [name, bytes] : HostilePictures()) {
        CVisualPanelImageInfo& image = *library.AddImage();
        PutIntoState(bytes, *image.AddState(0));
        // Six to a row, 70 apart: the eighth picture has column 7 and starts at (80, 80). Being 60
        // wide, neighbours keep a gap of 10.
        const QPoint at(10 + 70 * (column % 6), 10 + 70 * (column / 6));
        ++column;
        Draw(pane, PanelCommand::StaticImage, at, at + QPoint(60, 60));
        // Relies on Draw having appended its object last; the cast throws if that is of another
        // class.
        auto& shown = dynamic_cast<CStaticImage&>(*pane.Panel().Panel().GetObjects().back());
        shown.GetImage().ImageName = image.GetFullName();
    }
    // repaint() paints before it returns, so the count below is taken before the event loop runs
    // again.
    pane.Panel().repaint();
    ASSERT_GT(g_fPicturesBeingMade(), 0) << "the panel painted without waiting for its pictures";

    // Input while the picture maker still works on them.
    const size_t objects = pane.Panel().Panel().GetObjects().size();
    Draw(pane, PanelCommand::Rectangle, {20, 200}, {200, 260});
    EXPECT_EQ(pane.Panel().Panel().GetObjects().size(), objects + 1);
    EXPECT_GT(g_fPicturesBeingMade(), 0) << "the rectangle was drawn before the pictures were made";
    EXPECT_TRUE(app.Session().IsModified());
    SaveScreenshot(pane, "journey-hostile-pictures-being-made");
    // Without this wait the list could still be empty, and the loop at the end would check
    // nothing.
    Await("the first broken picture to be named", [&notices] { return !notices.isEmpty(); });

    // Ends Exec with -1 after ten seconds if the signal does not, so that the test cannot hang.
    QTimer giveUp;
    giveUp.callOnTimeout([] { QCoreApplication::exit(-1); });
    giveUp.start(std::chrono::seconds(10));
    // The timer fires only once events are processed, so the signal is raised inside Exec and not
    // before it.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(app.Exec(), TerminationExitCode);
    const QFileInfo project(app.Services().project.GetProjectFilePath());
    EXPECT_TRUE(QFileInfo::exists(project.dir().filePath("^" + project.fileName()))) << "the backup";
    for (const QString& notice : notices)
        EXPECT_THAT(notice.toStdString(), testing::HasSubstr("broken-picture mark"));
}
