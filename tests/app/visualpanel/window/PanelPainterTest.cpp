/*
 * Paints the edit-mode grid for several views and panel sizes, finds its lines in the picture by
 * their colour and compares them with the expected ones. The expected lines are given in panel
 * coordinates and shifted by the view's corner before they are compared.
 */
#include "app/visualpanel/window/PanelPainter.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "tests/app/visualpanel/support/FakeContainer.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

/// The columns and rows of the picture that the grid's lines take.
std::pair<std::vector<int>, std::vector<int>> GridLines(const QImage& picture, tagColor grid)
{
    std::pair<std::vector<int>, std::vector<int>> lines;
    // Above the first row and left of the first column, where the lines of the other way do not cross.
    const auto marked = [&](auto pixelAt) {
        // One hit among pixels 1 to 9 marks the whole line, so a line with gaps is found too. The
        // first crossing line lies at 20 in every case, well beyond these pixels.
        for (int along = 1; along < 10; ++along) {
            if (pixelAt(along) == grid.ToQColor())
                return true;
        }
        return false;
    };
    for (int x = 0; x < picture.width(); ++x) {
        if (marked([&](int y) { return picture.pixelColor(x, y); }))
            lines.first.push_back(x);
    }
    for (int y = 0; y < picture.height(); ++y) {
        if (marked([&](int x) { return picture.pixelColor(x, y); }))
            lines.second.push_back(y);
    }
    return lines;
}

TEST(PanelPainter, TheGridDrawsTheLinesThatTheViewShowsAndNoneBeyondThePanel)
{
    // The second view starts on grid lines, 20 and 40, and neither is expected. The third panel
    // ends at 50 × 45, so its lines stop at 40 although the view goes on to 100. The last panel is
    // as large as an int allows, where counting up to its edge must not overflow. A column on the
    // view's right edge is expected, a row on its bottom edge is not: 100 appears only among the
    // columns.
    struct tagCase
    {
        tagRect view;
        QSize panel;
        std::vector<int> columns;
        std::vector<int> rows;
    } cases[] = {
        {{0, 0, 100, 70}, {800, 600}, {20, 40, 60, 80, 100}, {20, 40, 60}},
        {{20, 40, 120, 110}, {800, 600}, {40, 60, 80, 100, 120}, {60, 80, 100}},
        {{0, 0, 100, 100}, {50, 45}, {20, 40}, {20, 40}},
        {{0, 0, 100, 100}, {INT_MAX, INT_MAX}, {20, 40, 60, 80, 100}, {20, 40, 60, 80}},
    };
    for (const tagCase& c : cases) {
        CFakeContainer container;
        CVisualPanelCtx panel(&container);
        panel.sizeDocView = c.panel;
        panel.viewRect = c.view;
        panel.GridColor = tagColor{0x0000FF};
        // With one colour inside and outside the panel, its edge makes no difference to the
        // picture.
        panel.BackColor = panel.WorkSpaceColor;
        // Larger than every view, which leaves room where a line drawn too far would be found.
        CPanelCanvas canvas({130, 130});
        CPanelPainter painter(panel, *canvas.renderer);
        const QImage picture = canvas.Draw([&] {
            // Panel pixels at the picture's origin, as the window maps its view.
            canvas.renderer->SetViewport(0, 0, c.view.Width(), c.view.Height());
            // The order is left, right, bottom, top. With a viewport of the view's own size, one
            // panel unit is one pixel.
            canvas.renderer->SetWindow(c.view.left, c.view.right, c.view.bottom, c.view.top);
            painter.PaintEditMode(c.view, {}, false, {});
        });
        const auto [columns, rows] = GridLines(picture, panel.GridColor);
        std::vector<int> expectedColumns;
        // In the view that starts at 20, the column at 40 is looked for at 20 in the picture.
        for (int x : c.columns)
            expectedColumns.push_back(x - c.view.left);
        std::vector<int> expectedRows;
        for (int y : c.rows)
            expectedRows.push_back(y - c.view.top);
        EXPECT_EQ(columns, expectedColumns) << c.view.left << "," << c.panel.width();
        EXPECT_EQ(rows, expectedRows) << c.view.top << "," << c.panel.height();
    }
}

} // namespace
