/*
 * Edits one numeric object on three pages that build on each other in page order. General works
 * out which data types the chosen elements share, Format offers the formats of those types and
 * derives the sample text, and Font shows that sample. These two derived values, AcceptDataTypes
 * and SampleLabel, are written into the object during the checking pass already and announced
 * through NotifyPages, so that a later page has them before it is checked itself. The other
 * settings wait for Validate(false), apart from the alignment, which its buttons write at once.
 */
#include "app/visualpanel/sheets/kinds/NumericSheet.h"

#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "app/visualpanel/sheets/kinds/NumericLimits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// Makes the field wide enough for the longest limit of any format: a float with the most digits on either side of
/// the point.
void FitLongestLimit(QLineEdit& edit)
{
    const tagDigitRange digits = g_fDigitRange(DataFormat::FLOAT32);
    // The low end is measured because its minus sign makes it one character longer than the high
    // end.
    const double lowest = CNumericLimits::GetLimitRange(DataFormat::FLOAT32, digits.maxBefore, digits.maxAfter).first;
    const QString longest = CNumericLimits::FormatLimit(lowest, DataFormat::FLOAT32, digits.maxAfter);
    // As QLineEdit measures its own hint: the text, its margins and the two pixels that it keeps on either side; and
    // a digit more, for the caret at the end.
    constexpr int InnerMargins = 2 * 2;
    const QMargins margins = edit.textMargins();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    const QSize text(edit.fontMetrics().horizontalAdvance(longest + u'0') + InnerMargins + margins.left() +
                         margins.right(),
                     edit.fontMetrics().height());
    edit.setMinimumWidth(edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width());
}

/// A field that only shows, in grey.
QLineEdit* Shown(const QString& objectName)
{
    QLineEdit* edit = CPageFields::Edit(objectName, {});
    edit->setReadOnly(true);
    // Keeps the field out of the tab order, so that Tab goes from one editable field to the next.
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit->palette();
    // A read-only QLineEdit still draws its text in the normal colour, so the grey of a disabled
    // field is copied into the palette.
    palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    edit->setPalette(palette);
    return edit;
}

/// Rewrites an edit only where its text differs, with the caret at the end.
void Rewrite(QLineEdit& edit, const QString& text)
{
    // QLineEdit::setText clears the selection and the undo history even when the text is the same,
    // so an equal text is left alone.
    if (edit.text() == text)
        return;
    edit.setText(text);
    edit.setCursorPosition(static_cast<int>(text.size()));
}

} // namespace

CDlgNumericGeneral::CDlgNumericGeneral(CDlgTabSheet& sheet, CNumeric& numeric)
    : CDlgTabPage(sheet, tr("General")), m_numeric(numeric),
      m_description(CPageFields::Edit("description", numeric.GetDescription())),
      m_read(CreateElementControl("readElement", false, CPageFields::NumberTypes, numeric.ReadElementTag)),
      m_allowInput(CPageFields::Check("allowInput", tr("&Let the operator enter a value"), numeric.AllowInput)),
      m_writeLabel(new QLabel(tr("Element to &write:"))),
      m_write(CreateElementControl("writeElement", false, CPageFields::NumberTypes, numeric.WriteElementTag)),
      m_promptLabel(new QLabel(tr("&Prompt:"))), m_prompt(CPageFields::Edit("promptText", numeric.PromptText))
{
    m_writeLabel->setBuddy(m_write);
    m_promptLabel->setBuddy(m_prompt);
    m_prompt->setPlaceholderText(tr("Made from the element"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(tr("Element to &read:"), m_read);
    form->addRow(m_allowInput);
    form->addRow(m_writeLabel, m_write);
    form->addRow(m_promptLabel, m_prompt);
    // The toggled signal comes only with a change, so the stored setting has to be shown once by
    // hand.
    ShowInput();
    connect(m_allowInput, &QCheckBox::toggled, this, &CDlgNumericGeneral::ShowInput);
}

void CDlgNumericGeneral::ShowInput()
{
    const bool input = m_allowInput->isChecked();
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which the compiler could deduce no common type.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_writeLabel, m_write, m_promptLabel, m_prompt})
        widget->setVisible(input);
}

bool CDlgNumericGeneral::Validate(bool checkOnly)
{
    if (!m_read->IsValid())
        return Refuse(*m_read, CPageFields::ReadElementRefused());
    // Starts with the numeric types of the element to read; types that no number format uses must
    // not reach the Format page.
    DataTypes mask = m_read->GetElementTypes() & CPageFields::NumberTypes;
    const bool input = m_allowInput->isChecked();
    // Without operator input the element to write is hidden. It is then neither checked nor
    // counted, so the user is not stopped by a field that cannot be seen.
    if (input) {
        if (!m_write->IsValid())
            return Refuse(*m_write, CPageFields::WriteElementRefused());
        // What remains are the types that both elements have, so one format can serve for reading
        // and for writing.
        mask &= m_write->GetElementTypes();
    }
    // An empty mask would leave the Format page with no format to offer.
    if (!mask)
        return Refuse(*m_read, tr("The elements to read and to write have no type in common. Enter two elements "
                                  "of the same size, such as D0 and D1."));
    if (!checkOnly) {
        m_numeric.SetDescription(m_description->text());
        m_numeric.AllowInput = input;
        m_numeric.ReadElementTag = m_read->GetElementText();
        // A valid element is kept even while input is switched off, so it is there when input is
        // allowed again; an invalid text is stored as empty. The prompt, by contrast, is dropped
        // together with the input.
        m_numeric.WriteElementTag = m_write->IsValid() ? m_write->GetElementText() : QString();
        m_numeric.PromptText = input ? m_prompt->text() : QString();
    }
    // Runs in the checking pass too, because the Format page must refill its list before its own
    // check. The comparison keeps the applying pass from announcing again what the check has
    // already stored.
    if (mask != m_numeric.AcceptDataTypes) {
        m_numeric.AcceptDataTypes = mask;
        GetSheet().NotifyPages(this, PageNotification::DataTypesChanged, 0);
    }
    return true;
}

// The order of the steps matters. ShowNumeric fills the fields before ConnectFields attaches the
// signals, since a change of the digit boxes would otherwise run ResetLimits and replace the
// object's stored limits with the widest ones. For the same reason m_initialised is set last: it
// tells the handlers that a change comes from the user or another page and not from building the
// page.
CDlgNumericFormat::CDlgNumericFormat(CDlgTabSheet& sheet, CNumeric& numeric)
    : CDlgTabPage(sheet, tr("Format")), m_numeric(numeric), m_format(CPageFields::Combo("dataFormat")),
      m_before(new QSpinBox), m_afterLabel(new QLabel(tr("Digits &after the point:"))), m_after(new QSpinBox),
      m_low(CPageFields::Edit("limitLow", {})), m_lowShown(Shown("limitLowShown")),
      m_high(CPageFields::Edit("limitHigh", {})), m_highShown(Shown("limitHighShown")),
      m_useAlarm(CPageFields::Check("useAlarmColor", tr("Show values beyond the limits in &alarm colours"),
                                    numeric.UseAlarmColor)),
      m_alarm(new QWidget), m_alarmLow(new CXColorButton),
      m_blinkLow(CPageFields::Check("alarmBlinkLow", tr("Blin&k"), numeric.AlarmBlinkLow)),
      m_alarmHigh(new CXColorButton),
      m_blinkHigh(CPageFields::Check("alarmBlinkHigh", tr("Bli&nk"), numeric.AlarmBlinkHigh))
{
    PrepareFields();
    QGroupBox* formatBox = BuildValueBox();
    QGroupBox* limits = BuildLimitsBox();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formatBox);
    layout->addWidget(limits);
    layout->addStretch();
    ShowNumeric();
    ConnectFields();
    m_initialised = true;
}

void CDlgNumericFormat::PrepareFields()
{
    m_before->setObjectName("beforeDecimalPoint");
    m_after->setObjectName("afterDecimalPoint");
    m_afterLabel->setBuddy(m_after);
    m_alarmLow->setObjectName("alarmColorLow");
    m_alarmLow->SetColor(m_numeric.AlarmColorLow);
    m_alarmHigh->setObjectName("alarmColorHigh");
    m_alarmHigh->SetColor(m_numeric.AlarmColorHigh);
    const QString hexTip = tr("In PLC units; BCD, hexadecimal and binary limits in hexadecimal digits");
    m_low->setToolTip(hexTip);
    m_high->setToolTip(hexTip);
    m_lowShown->setToolTip(tr("As the object shows it"));
    m_highShown->setToolTip(m_lowShown->toolTip());
    // Sized for the longest float whatever the current format, so a later change of format needs
    // no new widths.
    for (QLineEdit* limit : {m_low, m_lowShown, m_high, m_highShown})
        FitLongestLimit(*limit);
}

QGroupBox* CDlgNumericFormat::BuildValueBox()
{
    auto* formatBox = new QGroupBox(tr("Value"));
    auto* formatForm = new QFormLayout(formatBox);
    formatForm->addRow(tr("&Format:"), m_format);
    formatForm->addRow(tr("Digits &before the point:"), m_before);
    formatForm->addRow(m_afterLabel, m_after);
    return formatBox;
}

QGroupBox* CDlgNumericFormat::BuildLimitsBox()
{
    auto* limits = new QGroupBox(tr("Limits"));
    auto* limitGrid = new QGridLayout(limits);
    limitGrid->addWidget(new QLabel(tr("PLC value")), 0, 1);
    limitGrid->addWidget(new QLabel(tr("Shown as")), 0, 2);
    limitGrid->addWidget(CPageFields::BuddyLabel(tr("&Low:"), m_low), 1, 0);
    limitGrid->addWidget(m_low, 1, 1);
    limitGrid->addWidget(m_lowShown, 1, 2);
    limitGrid->addWidget(CPageFields::BuddyLabel(tr("&High:"), m_high), 2, 0);
    limitGrid->addWidget(m_high, 2, 1);
    limitGrid->addWidget(m_highShown, 2, 2);
    limitGrid->addLayout(BuildAlarmColours(), 3, 0, 1, 3);
    return limits;
}

QLayout* CDlgNumericFormat::BuildAlarmColours()
{
    // The colour fields sit in a widget of their own, so that ShowAlarm can hide them all with one
    // call.
    auto* alarmGrid = new QGridLayout(m_alarm);
    alarmGrid->setContentsMargins(20, 0, 0, 0);
    auto* lowColorLabel = new QLabel(tr("Below the low limit:"));
    auto* highColorLabel = new QLabel(tr("Above the high limit:"));
    alarmGrid->addWidget(lowColorLabel, 0, 0);
    alarmGrid->addWidget(m_alarmLow, 0, 1);
    alarmGrid->addWidget(m_blinkLow, 0, 2);
    alarmGrid->addWidget(highColorLabel, 1, 0);
    alarmGrid->addWidget(m_alarmHigh, 1, 1);
    alarmGrid->addWidget(m_blinkHigh, 1, 2);
    // The empty fourth column takes the spare width and keeps the colour buttons beside their
    // labels.
    alarmGrid->setColumnStretch(3, 1);
    auto* alarmLayout = new QVBoxLayout;
    alarmLayout->addWidget(m_useAlarm);
    alarmLayout->addWidget(m_alarm);
    return alarmLayout;
}

void CDlgNumericFormat::ShowNumeric()
{
    // Each step relies on the one before: the list must be filled before a format is selected, the
    // format decides the digit ranges, and the ranges must be set before the values, because a
    // spin box cuts a value that lies outside its range.
    FillFormats();
    CPageFields::SelectData(*m_format, static_cast<int>(m_numeric.Format));
    ApplyDigitRanges();
    m_before->setValue(m_numeric.BeforeDecimalPoint);
    m_after->setValue(m_numeric.AfterDecimalPoint);
    m_low->setText(CNumericLimits::FormatLimit(m_numeric.LimitPLCLow, m_numeric.Format, m_numeric.AfterDecimalPoint));
    m_high->setText(CNumericLimits::FormatLimit(m_numeric.LimitPLCHigh, m_numeric.Format, m_numeric.AfterDecimalPoint));
    // No signal is connected yet, so the fields that show the limits are filled by hand.
    LimitEdited(*m_low, *m_lowShown);
    LimitEdited(*m_high, *m_highShown);
    ShowAlarm();
}

void CDlgNumericFormat::ConnectFields()
{
    // This signal comes only from a choice by the user. Code that changes the selection has to
    // call FormatChosen itself, as OnSiblingChanged does.
    connect(m_format, &QComboBox::activated, this, &CDlgNumericFormat::FormatChosen);
    // A change of the digits replaces both limits by the widest that the new digits can show.
    for (QSpinBox* digits : {m_before, m_after})
        connect(digits, &QSpinBox::valueChanged, this, [this] {
            if (m_initialised)
                ResetLimits();
        });
    connect(m_low, &QLineEdit::textChanged, this, [this] { LimitEdited(*m_low, *m_lowShown); });
    connect(m_high, &QLineEdit::textChanged, this, [this] { LimitEdited(*m_high, *m_highShown); });
    // The filter sees the limit fields lose the focus, which is when a typed limit is brought into
    // range.
    m_low->installEventFilter(this);
    m_high->installEventFilter(this);
    connect(m_useAlarm, &QCheckBox::toggled, this, &CDlgNumericFormat::ShowAlarm);
}

void CDlgNumericFormat::FillFormats()
{
    m_format->clear();
    for (const DataFormat format : CNumericLimits::FormatsFor(m_numeric.AcceptDataTypes))
        m_format->addItem(CNumericLimits::FormatName(format), static_cast<int>(format));
}

DataFormat CDlgNumericFormat::SelectedFormat() const
{
    return static_cast<DataFormat>(CPageFields::SelectedData(*m_format, static_cast<int>(DataFormat::INT16)));
}

// Where a format has no decimals the range becomes 0 to 0, which forces the hidden box to 0, so
// its value can be read without asking for the format first. At least one digit stays before the
// point.
void CDlgNumericFormat::ApplyDigitRanges()
{
    const tagDigitRange digits = g_fDigitRange(SelectedFormat());
    m_before->setRange(1, digits.maxBefore);
    m_after->setRange(0, digits.maxAfter);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_afterLabel, m_after})
        widget->setVisible(digits.maxAfter > 0);
}

void CDlgNumericFormat::FormatChosen()
{
    if (!m_initialised)
        return;
    // The spin boxes keep their values within the new ranges themselves; the limits follow once, below.
    m_initialised = false;
    // The first box may be cut to the new range while the second still holds digits of the old
    // format; a reset in between would compute limits from that mixed pair.
    ApplyDigitRanges();
    m_initialised = true;
    ResetLimits();
}

// Discards the limits typed so far. INT16 with three digits before the point and one after gets
// -9999 and 9999, shown as -999.9 and 999.9.
void CDlgNumericFormat::ResetLimits()
{
    const DataFormat format = SelectedFormat();
    const auto [low, high] = CNumericLimits::GetLimitRange(format, m_before->value(), m_after->value());
    m_low->setText(CNumericLimits::FormatLimit(low, format, m_after->value()));
    m_high->setText(CNumericLimits::FormatLimit(high, format, m_after->value()));
    // The same text with other digits is shown otherwise.
    LimitEdited(*m_low, *m_lowShown);
    LimitEdited(*m_high, *m_highShown);
}

void CDlgNumericFormat::LimitEdited(QLineEdit& limit, QLineEdit& display)
{
    // While the user types, the shown value waits, and LimitLeft updates it when the focus goes.
    // Changes made by code, as in ResetLimits, find the field without focus and show at once.
    if (!limit.hasFocus())
        Rewrite(display, CNumericLimits::FormatAsDisplayed(limit.text(), SelectedFormat(), m_after->value()));
}

void CDlgNumericFormat::LimitLeft(QLineEdit& limit, QLineEdit& display)
{
    const DataFormat format = SelectedFormat();
    const int after = m_after->value();
    const auto [low, high] = CNumericLimits::GetLimitRange(format, m_before->value(), after);
    // Narrower than the format's range: INT16 with two digits and no decimals turns a typed 500
    // into 99.
    Rewrite(limit, CNumericLimits::FormatLimit(
                       std::clamp(CNumericLimits::ParseLimit(limit.text(), format, after), low, high), format, after));
    // Needed even when the limit's text was left as typed, since then no textChanged updates the
    // shown value.
    Rewrite(display, CNumericLimits::FormatAsDisplayed(limit.text(), format, after));
}

bool CDlgNumericFormat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && m_initialised) {
        if (watched == m_low)
            LimitLeft(*m_low, *m_lowShown);
        else if (watched == m_high)
            LimitLeft(*m_high, *m_highShown);
    }
    // The event is only observed and goes on to the base class, so the field still handles its own
    // loss of focus.
    return CDlgTabPage::eventFilter(watched, event);
}

void CDlgNumericFormat::ShowAlarm()
{
    m_alarm->setVisible(m_useAlarm->isChecked());
}

void CDlgNumericFormat::OnSiblingChanged(int code, int /*value*/)
{
    if (code != PageNotification::DataTypesChanged)
        return;
    // Read before the refill, because clearing the list loses the selection.
    const DataFormat remembered = SelectedFormat();
    FillFormats();
    const int index = m_format->findData(static_cast<int>(remembered));
    // A format that is still offered stays selected, and the digits and limits that belong to it
    // are not touched.
    if (index >= 0) {
        m_format->setCurrentIndex(index);
        return;
    }
    m_format->setCurrentIndex(m_format->count() > 0 ? 0 : -1);
    // The format differs from the one before, so the digit ranges and the limits have to follow
    // it.
    FormatChosen();
}

bool CDlgNumericFormat::Validate(bool checkOnly)
{
    if (m_format->currentIndex() < 0)
        return false;
    const DataFormat format = SelectedFormat();
    const int before = m_before->value();
    const int after = m_after->value();
    const double low = CNumericLimits::ParseLimit(m_low->text(), format, after);
    const double high = CNumericLimits::ParseLimit(m_high->text(), format, after);
    // Equal limits are refused too. Comparing PLC units is right for BCD as well, since its
    // nibbles keep the order of the digits: 1000 is 4096 and 999 is 2457.
    if (low >= high)
        return Refuse(*m_low, tr("The low limit must be below the high limit."));
    if (!checkOnly) {
        m_numeric.Format = format;
        m_numeric.BeforeDecimalPoint = before;
        m_numeric.AfterDecimalPoint = after;
        m_numeric.LimitPLCLow = low;
        m_numeric.LimitPLCHigh = high;
        m_numeric.UseAlarmColor = m_useAlarm->isChecked();
        m_numeric.AlarmColorLow = m_alarmLow->GetColor();
        m_numeric.AlarmColorHigh = m_alarmHigh->GetColor();
        m_numeric.AlarmBlinkLow = m_blinkLow->isChecked();
        m_numeric.AlarmBlinkHigh = m_blinkHigh->isChecked();
    }
    // Also done when only checking, so the Font page shows the new sample as soon as the user
    // leaves this page. Two digits on either side of the point give ##.##, and an unchanged sample
    // is not announced.
    if (const QString sample = CNumericLimits::SampleText(format, before, after); sample != m_numeric.SampleLabel) {
        m_numeric.SampleLabel = sample;
        GetSheet().NotifyPages(this, PageNotification::SampleTextChanged, 0);
    }
    return true;
}

CDlgNumericFont::CDlgNumericFont(CDlgTabSheet& sheet, CNumeric& numeric)
    : CDlgTabPage(sheet, tr("Font")), m_numeric(numeric), m_sample(Shown("sampleLabel"))
{
    m_look.Show(numeric.GetLabel().GetItem(0));
    m_sample->setText(numeric.SampleLabel);

    auto* form = new QFormLayout(this);
    m_look.AddRows(*form);
    form->addRow(tr("Sample:"), m_sample);
    // Sets the alignment buttons right away instead of waiting for the sheet's next periodic
    // update.
    UpdateControls();
}

bool CDlgNumericFont::Validate(bool checkOnly)
{
    // Fetched anew for each call; without a label there is nothing to store, and the page still
    // accepts.
    tagLabel* label = m_numeric.GetLabel().GetItem(0);
    if (!checkOnly && label)
        m_look.Store(*label);
    return true;
}

void CDlgNumericFont::OnSiblingChanged(int code, int /*value*/)
{
    if (code == PageNotification::SampleTextChanged)
        m_sample->setText(m_numeric.SampleLabel);
}

void CDlgNumericFont::UpdateControls()
{
    m_look.UpdateChecks();
}

// The pages are checked in the order in which they are added, so General must come before Format,
// which takes its formats from the types that General finds, and Font comes after the page that
// makes its sample.
CDlgNumeric::CDlgNumeric(CNumeric& numeric, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&numeric, std::move(services), parent)
{
    AddPage(std::make_unique<CDlgNumericGeneral>(*this, numeric));
    AddPage(std::make_unique<CDlgNumericFormat>(*this, numeric));
    AddPage(std::make_unique<CDlgNumericFont>(*this, numeric));
    SetObjectCaption(tr("Numeric"));
}
