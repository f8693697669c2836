/*
 * Lets the user edit a panel's settings on three pages that share one CVisualPanelCtx. Each page
 * copies the settings into its fields when it is built and writes them back only when Validate is
 * called with checkOnly false; without that call the panel stays as it was. The general page alone
 * can refuse, when a side is out of range, and it tests the sides before it writes anything. The
 * size takes another path than the rest: it goes to the `resize` callback and is not assigned
 * here.
 */
#include "app/visualpanel/sheets/PanelSheet.h"

#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/FontStyleButton.h"
#include "app/visualpanel/sheets/PageFields.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Numbers.h"

namespace {

// Radio buttons exclude each other when they share a parent, so the two of a pair have to be laid
// out in the same group box.
QRadioButton* Radio(const QString& objectName, const QString& text, bool checked)
{
    auto* radio = new QRadioButton(text);
    radio->setObjectName(objectName);
    radio->setChecked(checked);
    return radio;
}

QCheckBox* Check(const QString& objectName, const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(objectName);
    box->setChecked(checked);
    return box;
}

/// Colours, the caption font, selection and size.
class CDlgVisualPanelGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    // An InclusionMode other than 0 selects "wholly inside", so a value such as 2 shows like 1 and
    // is stored as 1 when the page is applied.
    CDlgVisualPanelGeneral(CDlgTabSheet& sheet, CVisualPanelCtx& panel, std::function<void(QSize)> resize)
        : CDlgTabPage(sheet, tr("General")), m_panel(panel), m_resize(std::move(resize)),
          m_back(CPageFields::ColorButton("backColor", panel.BackColor)),
          m_workSpace(CPageFields::ColorButton("workSpaceColor", panel.WorkSpaceColor)),
          m_selection(CPageFields::ColorButton("selectionBorderColor", panel.SelectionBorderColor)),
          m_textColor(CPageFields::ColorButton("extendedTextColor", panel.ExtendedTextColor)), m_fontName(new QLabel),
          m_font(new CFontStyleButton(m_fontName)),
          m_touching(Radio("inclusionTouching", tr("Objects that the frame &touches"), panel.InclusionMode == 0)),
          m_inside(Radio("inclusionInside", tr("Objects wholly &inside the frame"), panel.InclusionMode != 0)),
          m_width(new QLineEdit(QString::number(panel.sizeDocView.width()))),
          m_height(new QLineEdit(QString::number(panel.sizeDocView.height())))
    {
        m_font->SetFont(panel.ExtendedTextFont);
        m_fontName->setObjectName("extendedTextFontName");
        m_width->setObjectName("panelWidth");
        m_height->setObjectName("panelHeight");
        // The hint is built from the same limits that InRange tests, so the two cannot drift
        // apart.
        const QString range =
            tr("%1 to %2 pixels").arg(CDlgVisualPanel::SmallestSide).arg(CDlgVisualPanel::LargestSide);
        m_width->setToolTip(range);
        m_height->setToolTip(range);

        auto* colors = new QGroupBox(tr("Colours"));
        auto* colorForm = new QFormLayout(colors);
        colorForm->addRow(tr("&Background:"), m_back);
        colorForm->addRow(tr("&Work space:"), m_workSpace);
        colorForm->addRow(tr("Selection &frame:"), m_selection);

        auto* captions = new QGroupBox(tr("Object captions"));
        auto* captionForm = new QFormLayout(captions);
        auto* fontRow = new QHBoxLayout;
        fontRow->addWidget(m_fontName, 1);
        fontRow->addWidget(m_font);
        captionForm->addRow(tr("Font:"), fontRow);
        captionForm->addRow(tr("&Colour:"), m_textColor);

        auto* selecting = new QGroupBox(tr("Selecting with a frame takes"));
        auto* selectingLayout = new QVBoxLayout(selecting);
        selectingLayout->addWidget(m_touching);
        selectingLayout->addWidget(m_inside);

        auto* size = new QGroupBox(tr("Panel size"));
        auto* sizeForm = new QFormLayout(size);
        sizeForm->addRow(tr("W&idth (pixels):"), m_width);
        sizeForm->addRow(tr("&Height (pixels):"), m_height);

        auto* grid = new QGridLayout(this);
        grid->addWidget(colors, 0, 0);
        grid->addWidget(captions, 0, 1);
        grid->addWidget(selecting, 1, 0);
        grid->addWidget(size, 1, 1);
        // Row 2 holds nothing and takes the spare height, which keeps the four boxes together at
        // the top.
        grid->setRowStretch(2, 1);
    }

    bool Validate(bool checkOnly) override
    {
        // Both passes read and test the sides anew. The width comes first, so when both are wrong
        // the message is about the width.
        const int width = LeadingInt(m_width->text().trimmed());
        const int height = LeadingInt(m_height->text().trimmed());
        if (!InRange(width))
            return RefuseSide(*m_width, tr("The panel's width must be %1 to %2 pixels."));
        if (!InRange(height))
            return RefuseSide(*m_height, tr("The panel's height must be %1 to %2 pixels."));
        // Past this point the page refuses nothing, so its settings are written together or not at
        // all.
        if (checkOnly)
            return true;
        m_panel.BackColor = m_back->GetColor();
        m_panel.WorkSpaceColor = m_workSpace->GetColor();
        m_panel.ExtendedTextColor = m_textColor->GetColor();
        m_panel.ExtendedTextFont = m_font->GetFont();
        m_panel.SelectionBorderColor = m_selection->GetColor();
        m_panel.InclusionMode = m_inside->isChecked() ? 1 : 0;
        // Called only for a real change of size, since it makes the panel's window lay itself out
        // anew; a panel of 640 by 480 whose colour alone changed skips it. By then the other
        // settings of this page are already in the panel.
        if (QSize(width, height) != m_panel.sizeDocView)
            m_resize({width, height});
        return true;
    }

private:
    static bool InRange(int side)
    {
        // Both limits are themselves allowed.
        return side >= CDlgVisualPanel::SmallestSide && side <= CDlgVisualPanel::LargestSide;
    }

    // `message` must contain %1 and %2, which take the smallest and the largest side in that
    // order. The result of Refuse becomes that of Validate.
    bool RefuseSide(QLineEdit& field, const QString& message)
    {
        return Refuse(field, message.arg(CDlgVisualPanel::SmallestSide).arg(CDlgVisualPanel::LargestSide));
    }

    // Referred to, not copied: the panel must outlive the page.
    CVisualPanelCtx& m_panel;
    // Runs during the apply pass, so whatever it captured by reference must still exist then.
    std::function<void(QSize)> m_resize;
    CXColorButton* m_back;
    CXColorButton* m_workSpace;
    CXColorButton* m_selection;
    CXColorButton* m_textColor;
    // Has to be declared before m_font, whose initialiser is given this label; members are
    // initialised in the order of declaration.
    QLabel* m_fontName;
    CFontStyleButton* m_font;
    QRadioButton* m_touching;
    QRadioButton* m_inside;
    QLineEdit* m_width;
    QLineEdit* m_height;
};

/// What the editor shows around objects.
class CDlgVisualPanelObject : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgVisualPanelObject(CDlgTabSheet& sheet, CVisualPanelCtx& panel)
        : CDlgTabPage(sheet, tr("Objects")), m_panel(panel),
          m_names(Check("showObjectName", tr("Show object &names"), panel.ShowObjectName)),
          m_layers(Check("showLayerID", tr("Show &layer numbers"), panel.ShowLayerID)),
          m_frames(Check("showVirtualBorder", tr("Show object &frames"), panel.ShowVirtualBorder)),
          m_frameColorLabel(new QLabel(tr("Frame &colour:"))),
          m_frameColor(CPageFields::ColorButton("virtualBorderColor", panel.VirtualBorderColor))
    {
        m_frameColorLabel->setBuddy(m_frameColor);
        auto* colorRow = new QHBoxLayout;
        colorRow->addSpacing(20);
        colorRow->addWidget(m_frameColorLabel);
        colorRow->addWidget(m_frameColor);
        colorRow->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_names);
        layout->addWidget(m_layers);
        layout->addWidget(m_frames);
        layout->addLayout(colorRow);
        layout->addStretch();
        // QCheckBox::toggled is emitted only when the state changes, and the box was set before
        // this connection, so the starting state needs the call below.
        connect(m_frames, &QCheckBox::toggled, this, &CDlgVisualPanelObject::ShowFrameColor);
        ShowFrameColor(m_frames->isChecked());
    }

    // There is nothing to refuse here, so only the apply pass acts. The frame colour is stored
    // even while frames are off and its button is hidden, and is there when they are shown again.
    bool Validate(bool checkOnly) override
    {
        if (!checkOnly) {
            m_panel.ShowObjectName = m_names->isChecked();
            m_panel.ShowLayerID = m_layers->isChecked();
            m_panel.ShowVirtualBorder = m_frames->isChecked();
            m_panel.VirtualBorderColor = m_frameColor->GetColor();
        }
        return true;
    }

private:
    void ShowFrameColor(bool shown)
    {
        m_frameColorLabel->setVisible(shown);
        m_frameColor->setVisible(shown);
    }

    CVisualPanelCtx& m_panel;
    QCheckBox* m_names;
    QCheckBox* m_layers;
    QCheckBox* m_frames;
    QLabel* m_frameColorLabel;
    CXColorButton* m_frameColor;
};

/// The grid: shown as points or lines, its colour, and snapping.
class CDlgVisualPanelGrid : public CDlgTabPage
{
    Q_OBJECT

public:
    // The colour button is made with a default colour, because the one it shows depends on the
    // look and is set in the body. A GridVisualMode other than 0 counts as lines.
    CDlgVisualPanelGrid(CDlgTabSheet& sheet, CVisualPanelCtx& panel)
        : CDlgTabPage(sheet, tr("Grid")), m_panel(panel),
          m_show(Check("showGrid", tr("Show the &grid"), panel.ShowGrid)),
          m_points(Radio("gridPoints", tr("As &points"), panel.GridVisualMode == 0)),
          m_lines(Radio("gridLines", tr("As &lines"), panel.GridVisualMode != 0)),
          m_colorLabel(new QLabel(tr("Grid &colour:"))), m_color(CPageFields::ColorButton("gridColor", {})),
          m_snap(Check("snapToGrid", tr("&Snap objects to the grid"), panel.SnapToGrid)),
          m_snapStep(new QLineEdit(QString::number(10))), m_lineWidth(new QLineEdit(QString::number(2)))
    {
        m_color->SetColor(m_lines->isChecked() ? panel.GridColor : panel.GridPointColor);
        m_colorLabel->setBuddy(m_color);
        m_snapStep->setObjectName("snapStep");
        m_lineWidth->setObjectName("gridPointSize");
        // These two only inform: they hold fixed numbers, and Validate does not read them.
        for (QLineEdit* fixed : {m_snapStep, m_lineWidth}) {
            fixed->setReadOnly(true);
            fixed->setMaximumWidth(60);
        }

        auto* look = new QGroupBox(tr("Grid"));
        auto* lookLayout = new QGridLayout(look);
        lookLayout->addWidget(m_show, 0, 0, 1, 3);
        lookLayout->addWidget(m_points, 1, 0);
        lookLayout->addWidget(m_lines, 1, 1);
        lookLayout->addWidget(m_colorLabel, 2, 0);
        lookLayout->addWidget(m_color, 2, 1, Qt::AlignLeft);
        auto* snapping = new QGroupBox(tr("Snapping"));
        auto* snapForm = new QFormLayout(snapping);
        snapForm->addRow(m_snap);
        // The panel snaps to multiples of 10 pixels and draws its grid points 2 pixels square, every 20 pixels.
        snapForm->addRow(tr("Snaps to multiples of (pixels):"), m_snapStep);
        snapForm->addRow(tr("Grid point size (pixels):"), m_lineWidth);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(look);
        layout->addWidget(snapping);
        layout->addStretch();

        connect(m_show, &QCheckBox::toggled, this, &CDlgVisualPanelGrid::ShowGridControls);
        // Each look has a colour of its own: switching shows the stored one.
        connect(m_points, &QRadioButton::clicked, this, [this] { m_color->SetColor(m_panel.GridPointColor); });
        // Connected to clicked because toggled would come from both buttons at a switch, from the
        // one released as well as the one pressed.
        connect(m_lines, &QRadioButton::clicked, this, [this] { m_color->SetColor(m_panel.GridColor); });
        // Hides the look's controls when the grid starts switched off, a state for which no signal
        // comes.
        ShowGridControls(m_show->isChecked());
    }

    bool Validate(bool checkOnly) override
    {
        if (checkOnly)
            return true;
        m_panel.ShowGrid = m_show->isChecked();
        // Set before the colour, because the next line picks its target by the new mode: with
        // lines chosen the mode is 1, GridColor is written and GridPointColor keeps its value.
        m_panel.GridVisualMode = m_points->isChecked() ? 0 : 1;
        (m_panel.GridVisualMode == 0 ? m_panel.GridPointColor : m_panel.GridColor) = m_color->GetColor();
        m_panel.SnapToGrid = m_snap->isChecked();
        return true;
    }

private:
    void ShowGridControls(bool shown)
    {
        // Snapping is left alone: it can be set, and is stored, whether or not the grid shows.
        for (QWidget* widget : std::initializer_list<QWidget*>{m_points, m_lines, m_colorLabel, m_color})
            widget->setVisible(shown);
    }

    CVisualPanelCtx& m_panel;
    QCheckBox* m_show;
    QRadioButton* m_points;
    QRadioButton* m_lines;
    QLabel* m_colorLabel;
    CXColorButton* m_color;
    QCheckBox* m_snap;
    QLineEdit* m_snapStep;
    QLineEdit* m_lineWidth;
};

} // namespace

CDlgVisualPanel::CDlgVisualPanel(CVisualPanelCtx& panel, std::function<void(QSize)> resize, QWidget* parent)
    : CDlgTabSheet(nullptr, parent)
{
    setWindowTitle(tr("Panel Properties"));
    // The general page is the only one that needs `resize`; it is moved from here and must not be
    // used below.
    AddPage(std::make_unique<CDlgVisualPanelGeneral>(*this, panel, std::move(resize)));
    AddPage(std::make_unique<CDlgVisualPanelObject>(*this, panel));
    AddPage(std::make_unique<CDlgVisualPanelGrid>(*this, panel));
}

#include "PanelSheet.moc"
