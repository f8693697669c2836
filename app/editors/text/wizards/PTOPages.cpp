/*
 * Holds the three pages of the pulse output wizard: output and ramps, the list of segments, and
 * the register table with the subroutine's name. The first and last hand their entries over
 * through Read, while the segments page keeps its own list and edits it in place. On that page
 * m_shown is the one-based number of the segment on display, with 0 for none, and the methods that
 * change the list end by redrawing the page from it. Single segments are checked as they are added
 * or changed; the list as a whole is left to the guide.
 */
#include "app/editors/text/wizards/PTOPages.h"

#include "app/editors/text/wizards/PulsePreview.h"
#include "app/framework/controls/MultiBaseSpin.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <numeric>

namespace {

constexpr int DefaultTableStart = 3000;
constexpr quint32 NewSegmentPulses = 10;

} // namespace

CDlgPTOPage1::CDlgPTOPage1(int highest, int outputs)
    : m_output(AddOutputRow()),
      m_maxFrequency(
          AddNumber({"maxFrequency", tr("Maximum frequency"), tr("Hz, %1 to %2").arg(10).arg(highest), 1, highest})),
      m_startFrequency(AddNumber({"startFrequency", tr("Start frequency"), tr("Hz, 1 to 65535"), 1, 65535})),
      m_firstRampTime(AddNumber({"firstRampTime", tr("Time of the first ramp"), tr("ms, 2 to 5000"), 50, 30000})),
      m_rampTime(AddNumber({"rampTime", tr("Time of the later ramps"), tr("ms, 2 to 5000"), 50, 30000}))
{
    setObjectName("ptoPage1");
    SetIntroduction(tr("The output starts every ramp at the start frequency and never exceeds the maximum frequency. "
                       "A ramp from the start to the maximum frequency takes the time given here."));
    // Channels are numbered from 0, so two outputs give Y0 and Y1; a count of 0 leaves the box
    // empty.
    for (int channel = 0; channel < outputs; ++channel)
        m_output->addItem(QString("Y%1").arg(channel));

    m_maxFrequency.edit->setMaxLength(7);
    for (CNumberRow* row : {&m_startFrequency, &m_firstRampTime, &m_rampTime})
        row->edit->setMaxLength(6);
    // The starting values come from a default profile, except the maximum frequency, which begins
    // at the highest that the caller passed in.
    const tagPulseProfile defaults;
    m_maxFrequency.SetValue(highest);
    m_startFrequency.SetValue(defaults.startFrequency);
    m_firstRampTime.SetValue(defaults.firstRampTime);
    m_rampTime.SetValue(defaults.rampTime);
    KeepWithinRange(m_maxFrequency, 10, highest);
    KeepWithinRange(m_startFrequency, 1, 65535);
    KeepWithinRange(m_firstRampTime, 2, 5000);
    KeepWithinRange(m_rampTime, 2, 5000);
}

QComboBox* CDlgPTOPage1::AddOutputRow()
{
    auto* output = new QComboBox;
    output->setObjectName("output");
    auto* label = new QLabel(tr("Pulse output:"));
    label->setBuddy(output);
    Grid().addWidget(label, 0, 0);
    Grid().addWidget(output, 0, 2);
    return output;
}

// Corrects an entry when editing ends, which Qt reports on Return or loss of focus. A value
// outside the range becomes the nearer bound, so a start frequency of 70000 turns into 65535, and
// the field is focused and selected again to make the change visible. The lambda holds the row by
// reference, so the row must live as long as the page.
void CDlgPTOPage1::KeepWithinRange(CNumberRow& row, int lower, int upper)
{
    QLineEdit* edit = row.edit;
    connect(edit, &QLineEdit::editingFinished, this, [&row, edit, lower, upper] {
        const int value = row.Value();
        if (value >= lower && value <= upper)
            return;
        row.SetValue(value < lower ? lower : upper);
        edit->setFocus();
        edit->selectAll();
    });
}

// Takes the fields as they stand; the guide runs CheckPulseProfile on the result before it moves
// on.
void CDlgPTOPage1::Read(tagPulseProfile& profile) const
{
    profile.maxFrequency = m_maxFrequency.Value();
    profile.startFrequency = m_startFrequency.Value();
    profile.firstRampTime = m_firstRampTime.Value();
    profile.rampTime = m_rampTime.Value();
}

QString CDlgPTOPage1::GetOutputText() const
{
    return m_output->currentText();
}

// The page reports faults through the callback it is given, so it needs no knowledge of the frame
// around it.
CDlgPTOPageTwo::CDlgPTOPageTwo(std::function<void(const tagWizardFault&)> showFault)
    : m_showFault(std::move(showFault)), m_frequency(AddNumber({"frequency", tr("Frequency"), tr("Hz"), 0, 100000})),
      m_pulses(AddNumber({"pulses", tr("Pulses"), {}, 1, 99999})), m_range(new QLabel), m_segment(new QLabel),
      m_total(new QLabel), m_preview(new CPulsePreview), m_add(new QPushButton(tr("&Add"))),
      m_previous(new QPushButton(tr("&Previous"))), m_delete(new QPushButton(tr("&Delete"))),
      m_next(new QPushButton(tr("N&ext"))), m_modify(new QPushButton(tr("&Change")))
{
    setObjectName("ptoPage2");
    SetIntroduction(tr("Add the segments of the pulse train in their order. Each runs at its frequency for its "
                       "pulses; the output ramps from one to the next."));
    m_frequency.edit->setMaxLength(7);
    m_pulses.edit->setMaxLength(7);
    m_range->setObjectName("range");
    m_segment->setObjectName("segment");
    m_total->setObjectName("total");
    auto* segmentLabel = new QLabel(tr("Segment:"));
    auto* totalLabel = new QLabel(tr("Pulses in all:"));
    int line = Grid().rowCount();
    Grid().addWidget(segmentLabel, line, 0);
    Grid().addWidget(m_segment, line, 2);
    Grid().addWidget(totalLabel, ++line, 0);
    Grid().addWidget(m_total, line, 2);
    AddWidget(m_range);

    auto* buttons = new QHBoxLayout;
    const std::array<std::pair<QPushButton*, void (CDlgPTOPageTwo::*)()>, 5> actions = {{
        {m_add, &CDlgPTOPageTwo::OnAddSegment},
        {m_modify, &CDlgPTOPageTwo::OnModifySegment},
        {m_delete, &CDlgPTOPageTwo::OnDeleteSegment},
        {m_previous, &CDlgPTOPageTwo::OnPreviousSegment},
        {m_next, &CDlgPTOPageTwo::OnNextSegment},
    }};
    // Matched to the actions above by position, so both lists must keep the same order.
    const std::array names = {"addSegment", "modifySegment", "deleteSegment", "previousSegment", "nextSegment"};
    for (int index = 0; const auto& [button, action] : actions) {
        button->setObjectName(names.at(index++));
        // In a dialog, Return can press an auto-default button; turning this off keeps Return in a
        // number field from adding or deleting a segment.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, action);
    }
    buttons->addStretch(1);
    Grid().addLayout(buttons, Grid().rowCount(), 0, 1, 4);
    AddWidget(m_preview);
}

// Segments entered earlier are kept when the user comes back with another profile. They are not
// checked again here but when the page is left.
void CDlgPTOPageTwo::Initialize(const tagPulseProfile& profile)
{
    m_profile = profile;
    m_frequency.SetRange(profile.startFrequency, profile.maxFrequency);
    m_pulses.SetRange(1, 99999);
    m_range->setText(
        tr("Each frequency must lie between %1 Hz and %2 Hz.").arg(profile.startFrequency).arg(profile.maxFrequency));
    if (m_segments.empty())
        ShowEmpty();
    else
        ShowSegment(static_cast<int>(m_segments.size()) - 1);
}

// Reads the text of the field rather than the row's value, so that CheckSegment judges what was
// typed.
quint32 CDlgPTOPageTwo::TypedFrequency() const
{
    return LeadingUInt(m_frequency.edit->text().trimmed());
}

// Stays 64 bits wide until the check has passed, so a number too large for quint32 is refused
// rather than cut down by the cast.
qint64 CDlgPTOPageTwo::TypedPulses() const
{
    return LeadingInt64(m_pulses.edit->text().trimmed());
}

void CDlgPTOPageTwo::ShowEmpty()
{
    m_shown = 0;
    m_frequency.SetValue(m_profile.startFrequency);
    m_pulses.SetValue(NewSegmentPulses);
    UpdateControls();
}

// Takes a zero-based index, which must exist because at() throws otherwise, and stores it
// one-based: index 0 is shown as "1 of n".
void CDlgPTOPageTwo::ShowSegment(int index)
{
    m_shown = index + 1;
    m_frequency.edit->setText(QString::number(m_segments.at(index).frequency));
    m_pulses.edit->setText(QString::number(m_segments.at(index).pulses));
    UpdateControls();
}

void CDlgPTOPageTwo::UpdateControls()
{
    const int count = static_cast<int>(m_segments.size());
    // Summed in 64 bits, because the pulses of several segments together may exceed what 32 bits
    // hold.
    const quint64 total = std::accumulate(m_segments.begin(), m_segments.end(), quint64{0},
                                          [](quint64 sum, const tagPulse& pulse) { return sum + pulse.pulses; });
    m_segment->setText(m_shown == 0 ? tr("None") : tr("%1 of %2").arg(m_shown).arg(count));
    m_total->setText(QString::number(total));
    m_previous->setEnabled(m_shown > 1);
    m_next->setEnabled(m_shown > 0 && m_shown < count);
    m_delete->setEnabled(count > 0);
    m_modify->setEnabled(count > 0);
    // With nothing shown, the preview receives -1 as its index.
    m_preview->SetPulses(m_profile, m_segments, m_shown - 1);
}

// A new segment goes to the end of the list, whichever one is on display, and is therefore checked
// against the last one. With an empty list that index is -1.
void CDlgPTOPageTwo::OnAddSegment()
{
    if (m_segments.size() >= MaxPulseSegments) {
        m_showFault({tr("A pulse train has at most %1 segments.").arg(MaxPulseSegments), {}});
        return;
    }
    const int last = static_cast<int>(m_segments.size()) - 1;
    if (const WizardCheck fault = CheckSegment(m_profile, m_segments, TypedFrequency(), TypedPulses(), last)) {
        m_showFault(*fault);
        return;
    }
    m_segments.push_back({TypedFrequency(), static_cast<quint32>(TypedPulses())});
    ShowSegment(static_cast<int>(m_segments.size()) - 1);
}

void CDlgPTOPageTwo::OnPreviousSegment()
{
    // Subtracts 2 because m_shown is one-based: from segment 3, index 1 is the second.
    if (m_shown > 1)
        ShowSegment(m_shown - 2);
}

void CDlgPTOPageTwo::OnNextSegment()
{
    // The one-based number of the current segment is the zero-based index of the next: from 2 of
    // 3, index 2 is the third.
    if (m_shown < std::ssize(m_segments))
        ShowSegment(m_shown);
}

void CDlgPTOPageTwo::OnDeleteSegment()
{
    if (m_shown == 0)
        return;
    m_segments.erase(m_segments.begin() + (m_shown - 1));
    if (m_segments.empty())
        ShowEmpty();
    else
        ShowSegment(std::min(m_shown, static_cast<int>(m_segments.size())) - 1);
}

// The change is checked against the segment before it but not the one after, whose step may also
// have changed. The guide passes the full list to CheckSegments when the page is left.
void CDlgPTOPageTwo::OnModifySegment()
{
    if (m_shown == 0)
        return;
    const qint64 pulses = TypedPulses();
    // Checked as it would be added in its place: the first against the start frequency, any other against the one
    // before it.
    const std::vector<tagPulse> before(m_segments.begin(), m_segments.begin() + (m_shown - 1));
    const WizardCheck fault = CheckSegment(m_profile, before, TypedFrequency(), pulses, m_shown - 2);
    if (fault) {
        m_showFault(*fault);
        return;
    }
    m_segments.at(m_shown - 1) = {TypedFrequency(), static_cast<quint32>(pulses)};
    ShowSegment(m_shown - 1);
}

CDlgPTOPage3::CDlgPTOPage3()
    : m_start(AddNumber({"tableStart", tr("First register of the table: D"), {}, 0, 32767})), m_last(new QLabel),
      m_size(new QLabel), m_name(new QLineEdit),
      m_comments(new QCheckBox(tr("Write comments for the registers into the global variable table")))
{
    setObjectName("ptoPage3");
    SetIntroduction(tr("The subroutine moves the segments into a table of registers and runs the PLS instruction on "
                       "it. The wizard adds it to the project and opens it; call it from a program with CALL and its "
                       "name."));
    m_size->setObjectName("tableSize");
    m_name->setObjectName("name");
    m_comments->setObjectName("writeComments");
    m_last->setObjectName("lastRegister");
    auto* reset = new QPushButton(tr("&Default"));
    reset->setObjectName("resetStart");
    reset->setAutoDefault(false);
    // Taken before further rows are added, so that the button lands beside the start register.
    const int startLine = Grid().rowCount() - 1;
    Grid().addWidget(reset, startLine, 3, Qt::AlignLeft);
    const int lastLine = Grid().rowCount();
    Grid().addWidget(new QLabel(tr("Last register of the table:")), lastLine, 0);
    Grid().addWidget(m_last, lastLine, 2);
    AddWidget(m_size);
    auto* label = new QLabel(tr("Name of the subroutine:"));
    label->setBuddy(m_name);
    const int line = Grid().rowCount();
    Grid().addWidget(label, line, 0);
    Grid().addWidget(m_name, line, 1, 1, 3);
    AddWidget(m_comments);

    connect(reset, &QPushButton::clicked, this, [this] { m_start.SetValue(DefaultTableStart); });
    // textChanged also reports changes made by code, so a new start set by the Default button
    // updates the last register too.
    connect(m_start.edit, &QLineEdit::textChanged, this, &CDlgPTOPage3::ShowLastRegister);
    // textEdited fires for typing but not for setText, so the correction does not call itself. The
    // text is replaced only if it differs, since setText moves the cursor to the end.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const QString fitted = FitSubroutineName(text); fitted != text)
            m_name->setText(fitted);
    });
}

// Puts the start and the name back to their defaults whenever it is called, so earlier entries in
// them are lost; the comments box keeps its state.
void CDlgPTOPage3::Initialize(int segmentCount)
{
    m_segmentCount = segmentCount;
    m_size->setText(tr("The table takes %1 registers.").arg(PulseTableSize(segmentCount)));
    m_start.SetValue(DefaultTableStart);
    m_name->setText(tagPulseTable().name);
    // Needed although the start field is connected: if the start was already the default, its text
    // does not change and no signal comes, yet the segment count may be new.
    ShowLastRegister();
}

void CDlgPTOPage3::ShowLastRegister()
{
    // A table of 20 registers from 3000 ends at 3019. The start is widened so that the sum cannot
    // overflow an int.
    m_last->setText(Register(qint64{m_start.Value()} + PulseTableSize(m_segmentCount) - 1));
}

// Leaves table.output alone; the guide fills it from the first page.
void CDlgPTOPage3::Read(tagPulseTable& table) const
{
    table.start = m_start.Value();
    table.name = m_name->text().trimmed();
    table.writeComments = m_comments->isChecked();
}
