/*
 * Feeds damaged, misleading and very costly pictures to the loader and the picture maker, and
 * checks that each is either refused with a fault or drawn at the size asked for. A picture is
 * first loaded into a state, and the state's type and bytes are then drawn. The last two tests
 * order work that is answered later, so they must run the event loop until the callback has come.
 */
#include "tests/support/HostilePictures.h"
#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"
#include "tests/support/HostileSvg.h"
#include "tests/support/Widgets.h"

namespace {

// The rectangle covers the whole picture in the colour of Qt::green, so the middle of any correct
// drawing has exactly that colour.
const QByteArray SmallSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                            R"(<rect width="40" height="30" fill="#00FF00"/></svg>)";

/// Drawn as an image object shows a state, at 300 by 300.
tagPictureAnswer ShownAt300(const CVisualPanelImageState& state)
{
    // With `fit` false the image is expected to be exactly 300 by 300, even for a picture of 40 by
    // 30.
    return g_fMakePicture({.kind = tagPictureOrder::Kind::Draw,
                           .mimeType = state.MimeType,
                           .data = state.StreamData,
                           .size = {300, 300},
                           .fit = false,
                           .key = {},
                           .keyOnlyWithoutAlpha = false});
}

// False covers a failed load, a missing image and a wrong colour alike; the point sampled is the
// middle of the 300 by 300 image.
bool DrawsGreen(const QByteArray& svg)
{
    CVisualPanelImageState state;
    if (!g_fLoadPictureIntoState(svg, state))
        return false;
    const QImage drawn = ShownAt300(state).image;
    return !drawn.isNull() && drawn.pixelColor(150, 150) == QColor(Qt::green);
}

} // namespace

TEST(HostilePictures, EachIsRefusedOrDrawnAndThePicturesAfterItDrawAsBefore)
{
    for (const auto& [name, bytes] : HostilePictures()) {
        CVisualPanelImageState state;
        PictureFault fault = PictureFault::None;
        const bool loaded = g_fLoadPictureIntoState(bytes, state, &fault);
        // The return value and the fault must agree: no fault if and only if the picture was
        // loaded. The same is asked of the drawing below, where a null image must come with a
        // fault.
        EXPECT_EQ(loaded, fault == PictureFault::None) << name;
        if (loaded) {
            const tagPictureAnswer shown = ShownAt300(state);
            EXPECT_EQ(shown.image.isNull(), shown.fault != PictureFault::None) << name;
            EXPECT_TRUE(shown.image.isNull() || shown.image.size() == QSize(300, 300)) << name;
        }
        // Repeated after every picture, so that a failure which spoils later work is reported with
        // the name of the picture that caused it.
        EXPECT_TRUE(DrawsGreen(SmallSvg)) << "after " << name;
    }
}

TEST(HostilePictures, ALyingHeaderIsDamagedAndAMakerThatFailsIsTooCostly)
{
    // Two cases take entries 0 and 9 of HostilePictures() by position, so a change to the order of
    // that list changes what they test.
    const std::tuple<const char*, QByteArray, PictureFault> cases[] = {
        {"a JPEG that claims 63749 x 516", JpegClaiming(63'749, 516), PictureFault::Damaged},
        {"a BMP that ends in its header", HostilePictures()[9].bytes, PictureFault::Damaged},
        {"an svgz beyond the inflation limit", InflatingSvgz(qsizetype{16} << 20), PictureFault::TooCostly},
        {"an SVG of 10 to the 11th copies", NestedUseSvg(11).chopped(1), PictureFault::OverBudget},
        {"a library that aborts", HostilePictures()[0].bytes, PictureFault::TooCostly},
        {"no picture", "junk", PictureFault::NotAPicture},
    };
    for (const auto& [what, bytes, expected] : cases) {
        CVisualPanelImageState state;
        PictureFault fault = PictureFault::None;
        EXPECT_FALSE(g_fLoadPictureIntoState(bytes, state, &fault)) << what;
        EXPECT_EQ(fault, expected) << what;
        // A refused picture must leave nothing behind: the state still equals a newly constructed
        // one.
        EXPECT_EQ(state, CVisualPanelImageState()) << what;
    }
}

TEST(HostilePictures, AGenuineLargePictureIsNotLost)
{
    // 7.8 kB for 8000 by 8000 pixels, more than a decoder may allocate at once at its own size; in full colour,
    // 256 MB at its own size, which the picture maker's memory would hardly hold beside its libraries.
    for (const bool fullColor : {false, true}) {
        CVisualPanelImageState state;
        ASSERT_TRUE(g_fLoadPictureIntoState(HugePng(8000, 8000, fullColor), state)) << fullColor;
        // The state keeps the picture's own size, although it is drawn at 300 by 300 below.
        EXPECT_EQ(state.SizeImage, QSize(8000, 8000));
        const QImage shown = ShownAt300(state).image;
        // Checked with ASSERT because the pixel read next must lie inside the image.
        ASSERT_EQ(shown.size(), QSize(300, 300)) << fullColor;
        EXPECT_EQ(shown.pixelColor(150, 150), QColor(Qt::black));
    }
}

TEST(HostilePictures, ALegitimateDrawingThatTakesSecondsIsFinishedOffTheWindowsThread)
{
    // A second or so on its own.
    const QByteArray blurred = BlurredSvg(3000);
    bool made = false;
    QImage drawn;
    g_fOrderPicture({.kind = tagPictureOrder::Kind::Draw,
                     .mimeType = "image/svg+xml",
                     .data = blurred,
                     .size = {tagPictureOrder::Natural, tagPictureOrder::Natural},
                     .fit = false,
                     .key = {},
                     .keyOnlyWithoutAlpha = false},
                    [&](const tagPictureAnswer& answer) {
                        made = true;
                        drawn = answer.image;
                    });
    // If the callback had already run, the picture would have been made while this thread waited.
    EXPECT_FALSE(made) << "the order returns at once";
    // The wait has its own deadline in place of WaitUntil's default, as this drawing is slow by
    // design.
    ASSERT_TRUE(WaitUntil([&] { return made; }, PictureDeadline));
    // Natural in both directions asks for the picture's own size, here 3000 by 3000.
    ASSERT_EQ(drawn.size(), QSize(3000, 3000));
    EXPECT_EQ(drawn.pixelColor(1500, 1500), QColor(Qt::blue));
}

TEST(HostilePictures, TheWindowsThreadLoadsAStateWithoutWaiting)
{
    std::optional<CVisualPanelImageState> loaded;
    // An empty optional means not answered yet, which differs from PictureFault::None, the answer
    // for success.
    std::optional<PictureFault> fault;
    g_fLoadPictureIntoStateLater(SmallSvg, [&](const CVisualPanelImageState* state, PictureFault why) {
        // The state is copied inside the callback, so the test does not depend on how long the
        // pointer stays valid. Null stands for a picture that was not loaded.
        loaded = state ? std::optional(*state) : std::nullopt;
        fault = why;
    });
    EXPECT_FALSE(fault) << "answered later, on this thread";
    ASSERT_TRUE(WaitUntil([&] { return fault.has_value(); }));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->MimeType, "image/svg+xml");
    EXPECT_EQ(loaded->SizeImage, QSize(40, 30));
    // The stored bytes are those of the file followed by one zero byte.
    EXPECT_EQ(loaded->StreamData, SmallSvg + QByteArray(1, '\0'));
}
