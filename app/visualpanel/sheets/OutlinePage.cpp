/*
 * Shows one shape's outline settings as fields and writes them back into the brush it was given by
 * reference. The fields are built, filled from the brush and shown or hidden before their signals
 * are connected, so that filling them sets nothing off. After that a change in a field leads to
 * UpdatePreview, which stores the fields into a copy of the brush for the preview. The brush
 * itself changes only when Validate runs with checkOnly false, through the same Store.
 */
#include "app/visualpanel/sheets/OutlinePage.h"

#include "app/visualpanel/model/parts/ControlBrush.h"
#include "app/visualpanel/sheets/BrushPreviewCtrl.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/DashStyleComboBox.h"
#include "app/visualpanel/sheets/PageFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

/// A list of the numbers `first` to `last`, each with itself as data, showing `value` or else the first.
QComboBox* NumberList(const QString& objectName, int first, int last, int value)
{
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    for (int number = first; number <= last; ++number)
        list->addItem(QString::number(number), number);
    // Items lie in number order, so a number's index is its distance from the first: in a list of
    // 2 to 6, the value 4 is at index 2.
    list->setCurrentIndex(CControlBrush::Offered(value, first, last) - first);
    return list;
}

} // namespace

CDlgControlPenNT::CDlgControlPenNT(CDlgTabSheet& sheet, CControlBrush& brush, ObjectType objectType)
    : CDlgTabPage(sheet, tr("Outline")), m_brush(brush), m_objectType(objectType),
      m_noOutlineHint(CPageFields::PageHint("noOutlineHint", tr("The shape is drawn without an outline."))),
      m_outlineHint(CPageFields::PageHint("outlineHint", tr("The shape's outline is drawn as the preview shows."))),
      m_noOutline(new QCheckBox(tr("&No outline"))), m_color(new CXColorButton),
      m_width(NumberList("borderWidth", CControlBrush::SmallestWidth, CControlBrush::LargestWidth, brush.BorderWidth)),
      m_dash(new CDashStyleComboBox), m_corner(NumberList("cornerSize", CControlBrush::SmallestCorner,
                                                          CControlBrush::LargestCorner, brush.EllipseWidth)),
      m_vertices(new QCheckBox(tr("Mark the &vertices"))), m_pointColor(new CXColorButton),
      m_pointSize(
          NumberList("pointSize", CControlBrush::SmallestPointSize, CControlBrush::LargestPointSize, brush.PointSize)),
      m_preview(new CBrushPreviewCtrl)
{
    // Creates the labels, whose pointers have no value until then, so it must run before BuildBody
    // puts them into the layout.
    PrepareFields();
    QHBoxLayout* body = BuildBody();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_noOutline);
    layout->addWidget(m_noOutlineHint);
    layout->addWidget(m_outlineHint);
    layout->addLayout(body, 1);
    ShowBrush();
    ApplyVisibility();
    ConnectFields();
    // UpdatePreview does nothing until this is set, so the first preview is drawn once, from
    // fields that are complete.
    m_initialised = true;
    UpdatePreview();
}

void CDlgControlPenNT::PrepareFields()
{
    m_noOutline->setObjectName("noOutline");
    m_color->setObjectName("borderColor");
    m_vertices->setObjectName("useVertices");
    m_pointColor->setObjectName("pointColor");
    m_preview->setObjectName("preview");
    m_colorLabel = CPageFields::BuddyLabel(tr("&Colour:"), m_color);
    m_widthLabel = CPageFields::BuddyLabel(tr("&Width (pixels):"), m_width);
    m_dashLabel = CPageFields::BuddyLabel(tr("&Dashes:"), m_dash);
    m_cornerLabel = CPageFields::BuddyLabel(tr("C&orner size (pixels):"), m_corner);
    m_pointColorLabel = CPageFields::BuddyLabel(tr("Mark co&lour:"), m_pointColor);
    m_pointSizeLabel = CPageFields::BuddyLabel(tr("Mark &size (pixels):"), m_pointSize);
    m_previewLabel = new QLabel(tr("Preview:"));
}

/// A row for each field with its label; the vertices' check box takes a row of its own.
QGridLayout* CDlgControlPenNT::BuildFields()
{
    const std::pair<QLabel*, QWidget*> rows[] = {
        {m_colorLabel, m_color},         {m_widthLabel, m_width}, {m_dashLabel, m_dash},
        {m_cornerLabel, m_corner},       {nullptr, m_vertices},   {m_pointColorLabel, m_pointColor},
        {m_pointSizeLabel, m_pointSize},
    };
    auto* fields = new QGridLayout;
    int row = 0;
    for (const auto& [label, field] : rows) {
        if (label) {
            fields->addWidget(label, row, 0);
            fields->addWidget(field, row++, 1);
        } else {
            fields->addWidget(field, row++, 0, 1, 2);
        }
    }
    fields->setColumnStretch(1, 1);
    // After the loop `row` is 7, the first free row; as the only one that stretches, it takes the
    // spare height and keeps the fields together at the top.
    fields->setRowStretch(row, 1);
    m_color->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pointColor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return fields;
}

/// The fields, with the preview on their right.
QHBoxLayout* CDlgControlPenNT::BuildBody()
{
    QGridLayout* fields = BuildFields();
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(m_previewLabel);
    previewColumn->addWidget(m_preview);
    previewColumn->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(fields, 1);
    body->addSpacing(12);
    body->addLayout(previewColumn);
    return body;
}

// Fills the fields that the constructor's initialisers left empty; the three number lists were
// given the brush's values when they were made.
void CDlgControlPenNT::ShowBrush()
{
    m_noOutline->setChecked(!m_brush.UseOutline);
    m_color->SetColor(m_brush.BorderColor);
    m_dash->SetStyle(m_brush.Dash);
    // Reads the width from its list, which is already set: 1 passes false and 2 passes true.
    m_dash->FillStyles(m_width->currentData().toInt() > 1);
    m_dash->SetLineColor(m_brush.BorderColor);
    m_vertices->setChecked(m_brush.UseVertices);
    m_pointColor->SetColor(m_brush.PointColor);
}

void CDlgControlPenNT::ConnectFields()
{
    connect(m_color, &CXColorButton::ColorPicked, this, [this](tagColor color) {
        m_dash->SetLineColor(color);
        UpdatePreview();
    });
    connect(m_pointColor, &CXColorButton::ColorPicked, this, &CDlgControlPenNT::UpdatePreview);
    // QCheckBox::clicked does not follow from setChecked, so code that sets one of these boxes has
    // to make the two calls itself.
    for (QCheckBox* box : {m_noOutline, m_vertices}) {
        connect(box, &QCheckBox::clicked, this, [this] {
            ApplyVisibility();
            UpdatePreview();
        });
    }
    connect(m_width, &QComboBox::currentIndexChanged, this, &CDlgControlPenNT::WidthChanged);
    // The cast gives the braced list one element type, without which it could not be deduced.
    for (QComboBox* list : {static_cast<QComboBox*>(m_dash), m_corner, m_pointSize})
        connect(list, &QComboBox::currentIndexChanged, this, &CDlgControlPenNT::UpdatePreview);
}

void CDlgControlPenNT::ApplyVisibility()
{
    const bool outline = !m_noOutline->isChecked();
    // Marks need both an outline and the vertices' box. Ticking "No outline" hides the mark fields
    // but leaves their values, which Store still writes.
    const bool marks = outline && m_vertices->isChecked();
    m_noOutlineHint->setVisible(!outline);
    m_outlineHint->setVisible(outline);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_previewLabel, m_preview, m_colorLabel, m_color,
                                                           m_widthLabel, m_width, m_dashLabel, m_dash, m_vertices})
        widget->setVisible(outline);
    const bool corners = outline && m_objectType == ObjectType::Rectangle;
    m_cornerLabel->setVisible(corners);
    m_corner->setVisible(corners);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pointColorLabel, m_pointColor, m_pointSizeLabel, m_pointSize})
        widget->setVisible(marks);
}

void CDlgControlPenNT::WidthChanged()
{
    // Wider lines are always solid; the chosen dashes come back when the line is thin again.
    m_dash->GetStyle();
    // Refilling the list can change its index, which would run UpdatePreview on a half-filled
    // list; with the signals blocked, the preview is drawn once, below.
    QSignalBlocker quiet(m_dash);
    m_dash->FillStyles(m_width->currentData().toInt() > 1);
    UpdatePreview();
}

void CDlgControlPenNT::UpdatePreview()
{
    if (!m_initialised)
        return;
    // The copy keeps the brush under edit unchanged and carries along whatever members Store does
    // not set.
    CControlBrush shown = m_brush;
    Store(shown);
    m_preview->SetBrush(shown);
}

void CDlgControlPenNT::Store(CControlBrush& brush)
{
    brush.UseOutline = !m_noOutline->isChecked();
    brush.BorderColor = m_color->GetColor();
    brush.BorderWidth = m_width->currentData().toInt();
    // With no style selected the list has no data to read, and 0 is stored.
    brush.Dash = static_cast<DashStyle>(m_dash->currentIndex() < 0 ? 0 : m_dash->currentData().toInt());
    brush.EllipseWidth = m_corner->currentData().toInt();
    brush.UseVertices = m_vertices->isChecked();
    brush.PointColor = m_pointColor->GetColor();
    brush.PointSize = m_pointSize->currentData().toInt();
}

// Whatever the fields hold is accepted, so the check pass has nothing to do and both passes return
// true.
bool CDlgControlPenNT::Validate(bool checkOnly)
{
    if (!checkOnly)
        Store(m_brush);
    return true;
}
