/*
 * Edits a brush: the fill with its pattern and colours, and a partial fill that follows a PLC
 * value. The constructor loads the widgets from the brush, lays them out and connects them; two
 * tick boxes decide through ApplyVisibility what is seen. A number box is brought into the range
 * of the element's type when it loses the focus. Validate checks the entries before it writes the
 * first of them, so a refusal leaves the brush as it was.
 */
#include "app/visualpanel/sheets/FillPage.h"

#include "app/visualpanel/model/parts/ControlBrush.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "app/visualpanel/sheets/PatternStyleComboBox.h"
#include "datamodel/core/TextFunctions.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int NumberPrecision = 15;
constexpr DataTypes WordTypes = DataType::Word | DataType::Int | DataType::DWord | DataType::DInt | DataType::Real;

QString NumberText(double value)
{
    return FormatLooksBestNumber(NumberPrecision, value);
}

QLineEdit* NumberBox(const QString& objectName, double value)
{
    auto* box = new QLineEdit(NumberText(value));
    box->setObjectName(objectName);
    return box;
}

} // namespace

CDlgControlBrushNT::CDlgControlBrushNT(CDlgTabSheet& sheet, CControlBrush& brush, ObjectType objectType)
    : CDlgTabPage(sheet, tr("Fill")), m_brush(brush), m_objectType(objectType),
      m_noFillHint(CPageFields::PageHint("noFillHint", tr("The shape is drawn without an interior."))),
      m_fillHint(CPageFields::PageHint("fillHint", tr("The whole interior is filled with the pattern."))),
      m_partialHint(CPageFields::PageHint("partialHint",
                                          tr("The interior is filled in part, after the value of a PLC word: empty at "
                                             "the lowest value, full at the highest."))),
      m_noFill(new QCheckBox(tr("&No fill"))), m_pattern(new CPatternStyleComboBox),
      m_fore(CPageFields::ColorButton("foreColor", brush.ForeColor)),
      m_back(CPageFields::ColorButton("backColor", brush.BackColor)),
      m_partial(new QCheckBox(tr("Fill in pa&rt after a PLC word"))), m_direction(new QComboBox),
      m_element(CreateElementControl("fillElement", true, WordTypes, brush.ReadElementTag)),
      m_plcMin(NumberBox("plcMin", brush.PLCMin)), m_plcMax(NumberBox("plcMax", brush.PLCMax)),
      m_limitLow(NumberBox("limitLow", brush.LimitPLCLow)), m_limitHigh(NumberBox("limitHigh", brush.LimitPLCHigh)),
      m_alarmLow(CPageFields::ColorButton("alarmColorLow", brush.AlarmColorLow)),
      m_alarmHigh(CPageFields::ColorButton("alarmColorHigh", brush.AlarmColorHigh))
{
    // The order matters: ShowBrush looks up the direction among the items that PrepareFields adds,
    // and BuildLook and BuildPartialGroup create the labels and the group that the layout and
    // ApplyVisibility use.
    PrepareFields();
    ShowBrush();
    QFormLayout* look = BuildLook();
    BuildPartialGroup();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_noFill);
    layout->addWidget(m_noFillHint);
    layout->addWidget(m_fillHint);
    layout->addWidget(m_partialHint);
    layout->addLayout(look);
    layout->addWidget(m_partial);
    layout->addWidget(m_partialGroup);
    layout->addStretch();
    ConnectFields();
    // setChecked does not send clicked, so the first visibility is applied by hand. It comes last,
    // when the widgets have a parent: setVisible(true) on a widget without one would open it as a
    // window.
    ApplyVisibility();
}

void CDlgControlBrushNT::PrepareFields()
{
    m_noFill->setObjectName("noFill");
    m_partial->setObjectName("partialFill");
    m_direction->setObjectName("fillDirection");
    const std::pair<FillDirection, QString> directions[] = {
        {FillDirection::Up, tr("Bottom to top")},
        {FillDirection::Down, tr("Top to bottom")},
        {FillDirection::Left, tr("Right to left")},
        {FillDirection::Right, tr("Left to right")},
    };
    // The direction travels as item data, so the order and the wording of the list can change
    // without changing what is stored.
    for (const auto& [direction, text] : directions)
        m_direction->addItem(text, static_cast<int>(direction));
}

void CDlgControlBrushNT::ShowBrush()
{
    m_noFill->setChecked(!m_brush.UseInterior);
    m_pattern->SetForeColor(m_brush.ForeColor);
    m_pattern->SetBackColor(m_brush.BackColor);
    // The limit is applied while the number is still unsigned. A stored 4294967295 becomes
    // PatternCount; cast to int first, it would turn into -1 and slip under the limit.
    m_pattern->SetPattern(
        static_cast<int>(std::min<quint32>(m_brush.PatternStyle, CPatternStyleComboBox::PatternCount)));
    m_pattern->FillPatterns();
    m_partial->setChecked(m_brush.UsePartialFilling);
    // A direction that is not in the list gives -1 and is shown as the first item, bottom to top,
    // which Validate then stores.
    const int direction = m_direction->findData(static_cast<int>(m_brush.Direction));
    m_direction->setCurrentIndex(direction < 0 ? 0 : direction);
}

QFormLayout* CDlgControlBrushNT::BuildLook()
{
    m_patternLabel = CPageFields::BuddyLabel(tr("&Pattern:"), m_pattern);
    m_foreLabel = CPageFields::BuddyLabel(tr("&Foreground:"), m_fore);
    m_backLabel = CPageFields::BuddyLabel(tr("&Background:"), m_back);
    auto* look = new QFormLayout;
    look->addRow(m_patternLabel, m_pattern);
    look->addRow(m_foreLabel, m_fore);
    look->addRow(m_backLabel, m_back);
    for (CXColorButton* button : {m_fore, m_back, m_alarmLow, m_alarmHigh})
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return look;
}

void CDlgControlBrushNT::BuildPartialGroup()
{
    auto* partial = new QGroupBox(tr("Partial fill"));
    partial->setObjectName("partialGroup");
    m_partialGroup = partial;
    auto* partialForm = new QGridLayout(partial);
    // Each entry puts its label at the given column and its field one column further right. The
    // element and the direction span columns 1 to 3; the other fields stand in pairs, with labels
    // in columns 0 and 2.
    const struct tagField
    {
        QString text;
        QWidget* field;
        int row;
        int column;
        int span = 1;
    } fields[] = {
        {tr("&Element:"), m_element, 0, 0, 3},    {tr("&Direction:"), m_direction, 1, 0, 3},
        {tr("E&mpty at:"), m_plcMin, 2, 0},       {tr("F&ull at:"), m_plcMax, 2, 2},
        {tr("&Low limit:"), m_limitLow, 3, 0},    {tr("&High limit:"), m_limitHigh, 3, 2},
        {tr("Colour belo&w:"), m_alarmLow, 4, 0}, {tr("Colour ab&ove:"), m_alarmHigh, 4, 2},
    };
    for (const tagField& field : fields) {
        // The element's comment lies below its name: its label stays with the name.
        partialForm->addWidget(CPageFields::BuddyLabel(field.text, field.field), field.row, field.column,
                               field.field == m_element ? Qt::AlignTop : Qt::Alignment());
        partialForm->addWidget(field.field, field.row, field.column + 1, 1, field.span);
    }
    partialForm->setColumnStretch(1, 1);
    partialForm->setColumnStretch(3, 1);
    m_direction->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CDlgControlBrushNT::ConnectFields()
{
    connect(m_fore, &CXColorButton::ColorPicked, m_pattern, &CPatternStyleComboBox::SetForeColor);
    connect(m_back, &CXColorButton::ColorPicked, m_pattern, &CPatternStyleComboBox::SetBackColor);
    connect(m_noFill, &QCheckBox::clicked, this, &CDlgControlBrushNT::ApplyVisibility);
    connect(m_partial, &QCheckBox::clicked, this, &CDlgControlBrushNT::ApplyVisibility);
    for (QLineEdit* box : {m_plcMin, m_plcMax, m_limitLow, m_limitHigh})
        box->installEventFilter(this);
}

std::pair<double, double> CDlgControlBrushNT::RangeOf(DataType type)
{
    switch (type) {
    case DataType::Word:
        return {0, 65535};
    case DataType::Int:
        return {-32768, 32767};
    case DataType::DWord:
        return {0, 4294967295.0};
    case DataType::DInt:
        return {-2147483648.0, 2147483647};
    case DataType::Real:
        // The lowest float is the negated maximum: min() of numeric_limits is the smallest
        // positive normal value, not the most negative one.
        return {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    default:
        return {0, 0};
    }
}

void CDlgControlBrushNT::ApplyVisibility()
{
    // Without a fill the partial tick is ignored but not cleared, so it counts again when the fill
    // comes back. Exactly one of the three hints shows at a time: no fill, whole fill or partial
    // fill.
    const bool interior = !m_noFill->isChecked();
    const bool partial = interior && m_partial->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_patternLabel, m_pattern, m_foreLabel, m_fore, m_backLabel,
                                                           m_back, m_partial})
        widget->setVisible(interior);
    m_noFillHint->setVisible(!interior);
    m_fillHint->setVisible(interior && !partial);
    m_partialHint->setVisible(partial);
    m_partialGroup->setVisible(partial);
}

bool CDlgControlBrushNT::eventFilter(QObject* watched, QEvent* event)
{
    // Clamping waits for the loss of focus, so that a half-typed number is left alone. The event
    // goes on to the base class instead of being swallowed here.
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* box : {m_plcMin, m_plcMax, m_limitLow, m_limitHigh}) {
            if (watched == box)
                ClampNumber(*box);
        }
    }
    return CDlgTabPage::eventFilter(watched, event);
}

void CDlgControlBrushNT::ClampNumber(QLineEdit& box)
{
    // The range follows the type chosen at this moment: with WORD, 70000 becomes 65535 and -5
    // becomes 0; with INT, 70000 becomes 32767.
    const auto [lowest, highest] = RangeOf(m_element->GetDataType());
    const QString text = NumberText(std::clamp(LeadingDouble(box.text()), lowest, highest));
    // setText would clear the undo history and move the cursor, so a number that is already in
    // range and in the usual form is not written again.
    if (text == box.text())
        return;
    box.setText(text);
    box.end(false);
}

bool CDlgControlBrushNT::Validate(bool checkOnly)
{
    const bool interior = !m_noFill->isChecked();
    const bool partial = m_partial->isChecked();
    // The numbers are read even while the partial fill is off, because they are stored in that
    // case too, without the comparisons below.
    const double plcMin = LeadingDouble(m_plcMin->text());
    const double plcMax = LeadingDouble(m_plcMax->text());
    const double limitLow = LeadingDouble(m_limitLow->text());
    const double limitHigh = LeadingDouble(m_limitHigh->text());
    // Stays empty unless both the fill and the partial fill are on, and so clears the reference in
    // the brush.
    QString element;
    if (interior && partial) {
        if (!m_element->IsValid())
            return Refuse(*m_element, tr("The element to read is missing or of a type that this object cannot show. "
                                         "Enter an element such as M0 or D100."));
        element = m_element->GetElementText();
        // The negated less-than refuses equal values as well, and a NaN too: 100 and 100 would
        // leave no span between empty and full.
        if (!(plcMin < plcMax))
            return Refuse(*m_plcMin, tr("The value at which the shape is empty must be less than the value at "
                                        "which it is full."));
        // The limits are compared only with each other: they need not lie between the empty and
        // the full value.
        if (!(limitLow < limitHigh))
            return Refuse(*m_limitLow, tr("The low limit must be less than the high limit."));
    }
    if (checkOnly)
        return true;
    m_brush.UseInterior = interior;
    m_brush.PatternStyle = static_cast<quint32>(m_pattern->GetPattern());
    m_brush.ForeColor = m_fore->GetColor();
    m_brush.BackColor = m_back->GetColor();
    m_brush.UsePartialFilling = partial;
    m_brush.Direction = static_cast<FillDirection>(m_direction->currentData().toInt());
    m_brush.ReadElementTag = element;
    m_brush.PLCMin = plcMin;
    m_brush.PLCMax = plcMax;
    m_brush.LimitPLCLow = limitLow;
    m_brush.LimitPLCHigh = limitHigh;
    m_brush.AlarmColorLow = m_alarmLow->GetColor();
    m_brush.AlarmColorHigh = m_alarmHigh->GetColor();
    return true;
}
