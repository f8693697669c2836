/*
 * Paints ladder and chart samples into off-screen images and checks single pixels of them; some of
 * the pictures also go to SaveScreenshot. The ladder fixture sets up a project and a ladder anew
 * for each test. A test then calls Measure, which sets the static grid sizes, before Draw, which
 * reads them for the image size and, through Corner, for positions. Live values come from Watch,
 * which has to run before the monitoring picture is drawn. The chart test works without the
 * fixture and switches a static debug status between its forms.
 */
#include "datamodel/core/GDIItems.h"
#include "datamodel/core/monitor/ForceTable.h"
#include "datamodel/program/DrawingResources.h"
#include "tests/datamodel/program/Samples.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/Widgets.h"

namespace {

const QRgb WatchColor = qRgb(0x00, 0x80, 0xFF);

QImage Sheet(QSize size, int scale, const std::function<void(QPainter&)>& draw)
{
    // The image holds size * scale real pixels, while the device pixel ratio lets the draw
    // function keep its unscaled coordinates. A 960 x 210 sheet at scale 2 has 1920 x 420 pixels.
    // The ratio has to be set before the painter opens the image.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents, so without this the tests that expect blank pixels
    // would read garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
}

class LadderDrawing : public testing::Test
{
protected:
    LadderDrawing()
    {
        project.globals->Define("X0", "Start", "Start button");
        project.globals->Define("X1", "Emergency_stop_chain", "Opens when any door of the cell is opened");
        project.globals->Define("X3", "", "直接输入的限位开关");
        project.globals->Define("Y0", "Motor", "Motor");
        project.globals->Define("D10", "Position", "Position in 0.01 mm");
        // This gives the local variable the address LM0, which row 6 of the sample uses.
        DeclareLocalBit(*ladder.GetLVTData(), "Ready", "Local bit");
        FillLadder(ladder, EveryLadderKind);
        // Row 7 is the last row of the sample, and its first element is LD SM0.
        ladder.GetElemByCoor(7, 0)->SetCommentFlag(true);
    }

    static void Measure(int textLines)
    {
        // The grid is derived from the ladder font, so the cells keep their proportions whatever
        // font the machine supplies. With one text line a cell is five font heights tall, with two
        // it is six.
        const QFontMetrics metrics(ItemsOrDefault(nullptr).GetFont(GDIFont::LD));
        CLDElement::m_nGridWidth = metrics.horizontalAdvance("[ FOLLOWAAA");
        CLDElement::m_nGridGraph = CLDElement::m_nGridBlank = metrics.height();
        CLDElement::m_nGridText = textLines * metrics.height();
        CLDElement::m_nGridHeight = CLDElement::m_nGridText + 4 * metrics.height();
        CLDElement::m_nLeftMargin = 24;
    }

    void Watch()
    {
        CSoftAddrMap values;
        for (const char* bit : {"X0", "X2", "S20"})
            values.Add({bit, "ON", DataType::Bool});
        values.Add({"X1", "OFF", DataType::Bool});
        values.Add({"D0", "1234", DataType::Int});
        // The lowest 32-bit number is also the longest text that a DInt can show, so it tests the
        // space beside an operand.
        values.Add({"D10", "-2147483648", DataType::DInt});
        values.Add({"D20", "70000", DataType::DInt});
        CForceTable forced;
        forced.AddSoftAddrToMap({"Y0", "ON", DataType::Bool});
        forced.AddSoftAddrToMap({"D20", "7", DataType::Int});
        for (const LDElementPtr& element : ladder.GetElements()) {
            // The operand list has to exist before the next call can fill it with live and forced
            // values.
            element->ReCreateAddrList({.Name = element->GetInstructionName(), .Operands = element->GetOperands()},
                                      project.dataCenter);
            element->GetAddrListFromMap(values, &forced);
        }
    }

    QImage Draw(LDViewMode mode, int scale = 1)
    {
        const QSize size(Corner({0, 8}).x() + 10, (ladder.GetMaxElemRow() + 1) * CLDElement::m_nGridHeight);
        return Sheet(size, scale, [&](QPainter& painter) {
            // The rail is two pixels wide and ends just before the left margin, where the wires of
            // column 0 begin.
            painter.fillRect(CLDElement::m_nLeftMargin - 2, 0, 2, size.height(), Qt::black);
            for (const LDElementPtr& element : ladder.GetElements())
                element->Draw(painter, mode, ladder.GetLVTData(), project.globals.get(), 0, 0);
        });
    }

    /// Where the wire enters the cell.
    static QPoint Corner(tagElemPosition cell)
    {
        // The wire runs through the middle of the graph band, which lies below the text band. With
        // a font height of 16 and one text line, a cell is 80 high, so the wire of row 1 is at y =
        // 80 + 16 + 8 = 104.
        return {CLDElement::m_nLeftMargin + cell.Column * CLDElement::m_nGridWidth,
                cell.Row * CLDElement::m_nGridHeight + CLDElement::m_nGridText + CLDElement::m_nGridGraph / 2};
    }

    CTestProject project;
    CLDFileData ladder;
};

} // namespace

TEST_F(LadderDrawing, WiresAreOnePixelAndMeetExactly)
{
    Measure(1);
    const QImage image = Draw(LDViewMode::Edit);
    SaveScreenshot(image, "ladder-edit");
    const auto ink = [&](QPoint point) { return 255 - qGray(image.pixel(point)); };
    // At each border between two cells, the last pixel of the left cell and the first of the right
    // one must be black, with white above and below. The loop starts at column 2 because a
    // vertical line hangs from the wire at column 1.
    for (int column = 2; column < 8; ++column) {
        for (const QPoint point : {Corner({1, column}) - QPoint(1, 0), Corner({1, column})})
            EXPECT_THAT((std::array{ink(point - QPoint(0, 1)), ink(point), ink(point + QPoint(0, 1))}),
                        testing::ElementsAre(0, 255, 0));
    }
    // The vertical lines of rows 1 and 2 must form one unbroken stroke down to the wire of row 3.
    // The two checks after the loop see that it stops there, and that the lone "|" in row 2 has no
    // wire to its right.
    for (QPoint point = Corner({1, 1}); point.y() <= Corner({3, 1}).y(); ++point.ry())
        ASSERT_EQ(ink(point), 255);
    EXPECT_EQ(ink(Corner({3, 1}) + QPoint(0, 1)), 0);
    EXPECT_EQ(ink(Corner({2, 1}) + QPoint(1, 0)), 0);
    EXPECT_TRUE(ladder.GetElemByCoor(1, 0)->GetCreateListFlg());

    Measure(2);
    SaveScreenshot(Draw(LDViewMode::Edit, 2), "ladder-symbols");
}

TEST_F(LadderDrawing, MonitoringColoursWhatConducts)
{
    Measure(1);
    Watch();
    const QImage image = Draw(LDViewMode::Monitor);
    SaveScreenshot(image, "ladder-monitor");
    // This point lies left of the middle of a cell and two pixels above the wire, so it hits the
    // symbol and not the wire itself.
    const QPoint inside(CLDElement::m_nGridWidth / 2 - 4, -2);
    // X0 is ON, X1 is OFF but read by an inverted contact, and Y0 is forced ON, so all three
    // conduct.
    for (const int column : {0, 1, 7})
        EXPECT_EQ(image.pixel(Corner({1, column}) + inside), WatchColor);
    // This is LDI M7. Watch supplies no value for M7, and an unknown value must not count as OFF,
    // which would make the inverted contact conduct.
    EXPECT_NE(image.pixel(Corner({3, 0}) + inside), WatchColor);
    EXPECT_NE(Draw(LDViewMode::Edit).pixel(Corner({1, 0}) + inside), WatchColor);
}

TEST(ChartDrawing, TheFlowIsUnbrokenInEveryForm)
{
    CSFCFileData chart;
    FillWithEveryChartKind(chart);
    const CSFCElemMap& elements = chart.GetSFCElemMap();
    const tagRect area{0, 0, 320, 210};
    // The three forms stand side by side, because the translations add up: DrawNormal at x = 0,
    // Draw without monitoring at 320 and with it at 640. The debug status is static, so it is
    // switched off again at the end, or it would leak into later drawings.
    const auto drawForms = [&](QPainter& painter) {
        elements.DrawNormal(painter, area);
        for (const bool monitoring : {false, true}) {
            painter.translate(area.Width(), 0);
            CSFCElementBase::SetDebugStatus(monitoring);
            elements.Draw(painter, area);
        }
        CSFCElementBase::SetDebugStatus(false);
    };
    for (const SFCElementPtr& element : elements.GetElemInArea({0, 20, 80, 140}))
        element->Select(true);
    elements.Lookup({5, 0})->SetSoftAddrProp({.Value = "ON", .ForceResult = EnumForceQueryResult::Forced});

    const QSize size(3 * area.Width(), area.Height());
    const QImage image = Sheet(size, 1, drawForms);
    SaveScreenshot(image, "chart");
    SaveScreenshot(Sheet(size, 2, drawForms), "chart-double");
    for (int form = 0; form < 3; ++form) {
        // Column 0 is occupied from row 1 to row 8. Checking the pixel rows on both sides of each
        // upper cell border shows a gap between neighbours in any of the forms.
        for (int row = 2; row <= 8; ++row) {
            const tagRect cell = CSFCElementBase::GetCellRect({row, 0}).Translated(form * area.Width(), 0);
            for (const int y : {cell.top - 1, cell.top})
                EXPECT_NE(image.pixel(cell.Center().x(), y), qRgb(255, 255, 255)) << row;
        }
    }
    // The forced step S20 is looked up in the third form, hence the shift by 2 * 320 pixels.
    EXPECT_EQ(image.pixel(elements.Lookup({5, 0})->GetRect().TopLeft() + QPoint(2 * area.Width() + 64, 16)),
              WatchColor);
}
