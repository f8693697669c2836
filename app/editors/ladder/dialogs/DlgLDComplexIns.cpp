/*
 * Builds an instruction line from a category, an instruction, a width, a pulse tick and operand
 * rows. Choices run downwards: a category fills the instruction list, an instruction sets which
 * forms can be ticked, and instruction and width together decide which operand rows are shown.
 * SelectInstruction() is the one place where the shown instruction changes, and it keeps
 * m_shownInstruction in step with the list. An initial line preselects instruction, form and
 * operands by the same path. On OK the visible rows are written behind the full name and passed to
 * Place(), which always inserts here.
 */
#include "app/editors/ladder/dialogs/DlgLDComplexIns.h"

#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/DataCenter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

/// By DataWidth.
const QString WidthPrefixes[] = {"", "D", "R"};
const QString PulseSuffix = "P";
const QStringList TimerInstructions{"TON", "TONR", "TOF", "TMON"};
/// Their text is a constant in quotes.
const QStringList TextInstructions{"ASC", "ASCP"};

} // namespace

CDlgLDComplexIns::CDlgLDComplexIns(CLDDoc& document, InstructionCategories categories, const QString& initialLine,
                                   QWidget* parent)
    : CEntryDialog(document, parent), m_instructions(Services().module.GetInsQueryer()), m_category(new QComboBox),
      m_instruction(new QComboBox), m_width(new QButtonGroup(this)), m_pulse(new QCheckBox(tr("&Pulse (P)"))),
      m_description(new QLabel), m_timerPrecision(new QLabel)
{
    CreateControls();
    FillCategories(categories);

    // A whole name in any of its forms counts before a longer one that only begins alike.
    const QString name = initialLine.trimmed().section(u' ', 0, 0).toUpper();
    // The instruction must be selected before its operands are filled in, because selecting it
    // decides which rows are shown. An empty line matches nothing in either pass and leaves the
    // dialog without a choice.
    if (SelectInitialInstruction(name, Qt::MatchFixedString) || SelectInitialInstruction(name, Qt::MatchStartsWith))
        ShowInitialOperands(VerifiedOperands(initialLine));
    m_instruction->setFocus();
}

void CDlgLDComplexIns::accept()
{
    // Past this point an instruction is selected, and so m_instructions is not null.
    if (m_shownInstruction < 0)
        return ReportIncomplete();
    QString line = InstructionName() + (m_pulse->isChecked() ? PulseSuffix : QString());
    for (const auto& row : m_rows) {
        if (!row->IsShown())
            continue;
        // Hidden rows do not belong to the current form and are passed over, but an empty text in
        // a shown row stops the entry, since later operands would otherwise move up one place.
        // DMOV with the pulse ticked and operands D0 and D10 gives "DMOVP D0 D10".
        const QString operand = row->BuildOperandText();
        if (operand.isEmpty())
            return ReportIncomplete();
        line += u' ' + operand;
    }
    if (Place(line))
        CEntryDialog::accept();
}

QString CDlgLDComplexIns::HelpInstruction() const
{
    return m_instruction->currentText();
}

void CDlgLDComplexIns::CreateControls()
{
    m_category->setObjectName("category");
    m_instruction->setObjectName("instruction");
    m_instruction->setPlaceholderText(tr("Choose an instruction, or type its first letters"));
    m_description->setObjectName("description");
    m_timerPrecision->setObjectName("timerPrecision");
    for (QLabel* label : {m_description, m_timerPrecision}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignTop);
    }
    m_description->setMinimumHeight(2 * fontMetrics().lineSpacing());

    auto* operands = new QGroupBox(tr("Operands"));
    auto* grid = new QGridLayout(operands);
    // All rows are made once and later only shown or hidden, so m_rows always has MaxOperands
    // entries and can be indexed up to that limit.
    for (int row = 0; row < MaxOperands; ++row)
        m_rows.push_back(std::make_unique<COperandRow>(*grid, row, Services().module.GetDataCenter()));
    grid->addWidget(m_timerPrecision, MaxOperands, 0, 1, -1);
    // An empty row below and an empty column to the right take the spare room, which keeps the
    // operand fields together at the top left.
    grid->setRowStretch(MaxOperands + 1, 1);
    grid->setColumnStretch(grid->columnCount(), 1);

    auto* form = new QFormLayout;
    form->addRow(tr("C&ategory:"), m_category);
    form->addRow(tr("&Instruction:"), m_instruction);
    form->addRow(tr("Form:"), CreateFormButtons());
    form->addRow(m_description);
    auto* content = new QVBoxLayout;
    content->addLayout(form);
    content->addWidget(operands, 1);
    SetContent(content);
    // Room for every row, so that the window does not grow and shrink under the user's hands.
    resize(fontMetrics().averageCharWidth() * 115, (MaxOperands + 8) * (m_category->sizeHint().height() + 6));

    connect(m_category, &QComboBox::activated, this, &CDlgLDComplexIns::OnSelChangeCategory);
    connect(m_instruction, &QComboBox::activated, this, &CDlgLDComplexIns::OnSelChangeInstruction);
    // idClicked comes only from the user's clicks. SelectInstruction also ticks these buttons, and
    // with a toggle signal the rows would be rebuilt in the middle of its work.
    connect(m_width, &QButtonGroup::idClicked, this, &CDlgLDComplexIns::ShowInstructionOperands);
}

QLayout* CDlgLDComplexIns::CreateFormButtons()
{
    const std::tuple<DataWidth, QString, const char*> widths[] = {{Plain, tr("&16-bit"), "width16"},
                                                                  {Double, tr("&32-bit (D)"), "width32"},
                                                                  {Real, tr("&Real (R)"), "widthReal"}};
    auto* layout = new QHBoxLayout;
    for (const auto& [width, text, name] : widths) {
        auto* button = new QRadioButton(text);
        button->setObjectName(name);
        // The button's id is its DataWidth, so checkedId() can index WidthPrefixes directly.
        m_width->addButton(button, width);
        layout->addWidget(button);
    }
    m_pulse->setObjectName("pulse");
    m_pulse->setToolTip(tr("Runs once when the rung turns on, instead of in every scan"));
    layout->addSpacing(fontMetrics().height());
    layout->addWidget(m_pulse);
    layout->addStretch();
    return layout;
}

// Without a queryer no category is added, so the index stays at -1 and OnSelChangeCategory leaves
// the instruction list empty. For comparisons there is a single category, locked because there is
// nothing else to choose.
void CDlgLDComplexIns::FillCategories(InstructionCategories categories)
{
    if (m_instructions && categories == InstructionCategories::All) {
        m_category->addItem(tr("All instructions"), tagFuncType::All);
        for (const tagFuncType& category : m_instructions->GetAllFuncType(InstructionList::Functions))
            m_category->addItem(category.Caption, category.Type);
    } else if (m_instructions) {
        m_category->addItem(m_instructions->GetCompareCaption(), tagFuncType::Comparisons);
        m_category->setEnabled(false);
    }
    OnSelChangeCategory();
}

void CDlgLDComplexIns::OnSelChangeCategory()
{
    m_instruction->clear();
    if (m_category->currentIndex() >= 0) {
        const int type = m_category->currentData().toInt();
        // A category can be current only if FillCategories had a queryer, so the pointer needs no
        // test here.
        m_instruction->addItems(m_instructions->GetInsByFuncType(InstructionList::Functions, type));
    }
    // Refilling the list makes the old index meaningless. Resetting to -1 also hides the old
    // operands and disables the form buttons.
    SelectInstruction(-1, {});
}

void CDlgLDComplexIns::OnSelChangeInstruction()
{
    // Picking the shown instruction again must not reset its form and operands.
    if (m_instruction->currentIndex() != m_shownInstruction)
        SelectInstruction(m_instruction->currentIndex(), {});
}

// Takes prefix and suffix off the name, form by form, until the rest is found in the list. For
// DMOVP, with MOV listed but neither DMOVP nor MOVP, the first two forms fail; Double with pulse
// then leaves 5 - 1 - 1 = 3 letters, MOV, and selects it. The plain form comes first, so a listed
// name that merely begins with D or R is not cut.
bool CDlgLDComplexIns::SelectInitialInstruction(const QString& name, Qt::MatchFlags match)
{
    constexpr tagForm forms[] = {{Plain, false}, {Double, false}, {Double, true},
                                 {Real, false},  {Real, true},    {Plain, true}};
    for (const tagForm form : forms) {
        const QString& prefix = WidthPrefixes[form.width];
        const QString suffix = form.pulse ? PulseSuffix : QString();
        const qsizetype baseLength = name.size() - prefix.size() - suffix.size();
        // A name made up of nothing but prefix and suffix would leave an empty text to search for,
        // which under MatchStartsWith fits any entry.
        if (baseLength <= 0 || !name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        if (const int index = m_instruction->findText(name.sliced(prefix.size(), baseLength), match); index >= 0) {
            SelectInstruction(index, form);
            return true;
        }
    }
    return false;
}

void CDlgLDComplexIns::ShowInitialOperands(const QStringList& operands)
{
    for (int row = 0; row < std::min<qsizetype>(operands.size(), MaxOperands); ++row) {
        const tagOperandParts parts = tagOperandParts::Split(operands[row]);
        // The first operand that its row does not take ends the filling. Rows before it keep their
        // operands, and those after it are not filled from the line.
        if (!m_rows[row]->SetOperand(parts))
            return Services().prompts.Warn(tr("bad parameter type on nComboIndex") + "\r\n" +
                                           OperandKindName(parts.kind));
    }
}

// Shows the instruction at the index, or none for -1. The requested form is a wish: a pulse or
// width that the instruction does not have is dropped, and the first available width stays ticked.
// The operand rows come last, because they depend on the ticked width.
void CDlgLDComplexIns::SelectInstruction(int index, tagForm form)
{
    m_instruction->setCurrentIndex(m_shownInstruction = index);
    const QString name = m_instruction->currentText();
    // Testing the index first keeps the queryer from being used when it is null.
    m_pulse->setEnabled(index >= 0 && m_instructions->IsPInsExists(name));
    m_pulse->setChecked(form.pulse && m_pulse->isEnabled());
    SetDataWidthButtons(name);
    if (form.width != Plain && m_width->button(form.width)->isEnabled())
        m_width->button(form.width)->setChecked(true);
    ShowInstructionOperands();
}

void CDlgLDComplexIns::SetDataWidthButtons(const QString& name)
{
    const auto exists = [&](DataWidth width) {
        if (name.isEmpty())
            return false;
        // An instruction of fixed form is listed under its full name, so no prefixed name is
        // looked up. For others, such as MOV, the three buttons depend on whether MOV, DMOV and
        // RMOV exist.
        if (const std::optional<FixedForm> fixed = m_instructions->GetInsDataTypeByName(name))
            return (width == Double && fixed == FixedForm::Only32Bit) ||
                   (width == Real && fixed == FixedForm::OnlyReal);
        return m_instructions->GetInsTypeByName(WidthPrefixes[width] + name).has_value();
    };
    // An exclusive group does not let its last tick go.
    m_width->setExclusive(false);
    bool ticked = false;
    for (const DataWidth width : {Plain, Double, Real}) {
        QAbstractButton* button = m_width->button(width);
        button->setAutoExclusive(false);
        button->setEnabled(exists(width));
        // The exchange runs only for enabled buttons, so the first of them gets the tick. If only
        // the 32-bit form exists, the 16-bit button leaves ticked false, and the 32-bit button is
        // checked.
        button->setChecked(button->isEnabled() && !std::exchange(ticked, true));
    }
    m_width->setExclusive(true);
}

void CDlgLDComplexIns::ShowInstructionOperands()
{
    // Hiding every row first clears those that the previous form had in excess, and accept()
    // passes over hidden rows.
    for (const auto& row : m_rows)
        row->Hide();
    const QString name = InstructionName();
    m_description->setText(name.isEmpty() ? QString() : m_instructions->GetInstructionDesc(name));
    m_timerPrecision->setText(TimerPrecisionText(name));
    if (name.isEmpty())
        return;

    const std::span<const tagOperand> operands = m_instructions->GetParamsByIns(name);
    QStringList labels = m_instructions->GetParamDescByIns(name);
    if (labels.isEmpty())
        labels = m_instructions->GetParamDescByInsOldSyntax(name);
    const bool quotesText = TextInstructions.contains(m_instruction->currentText());
    // The descriptions may hold fewer labels than there are operands; the missing ones are
    // numbered from 1.
    for (int row = 0; row < std::min<int>(operands.size(), MaxOperands); ++row)
        m_rows[row]->Show(operands[row], labels.value(row).isEmpty() ? tr("Operand %1").arg(row + 1) : labels[row],
                          quotesText);
}

QString CDlgLDComplexIns::TimerPrecisionText(const QString& name) const
{
    tagProjectSet settings;
    const CXMLHDSetQueryer* hardware = Services().module.GetHDSetQueryer();
    // The name carries its width prefix, so only the plain timer forms match. Precisions of 1ms
    // and 10ms would read "1ms; 10ms;".
    if (!TimerInstructions.contains(name) || !hardware || !hardware->GetSystemProperties(settings))
        return {};
    QString text;
    for (const QString& precision : settings.TimerPrecisions)
        text += precision + "; ";
    return text.trimmed();
}

QString CDlgLDComplexIns::InstructionName() const
{
    const QString name = m_instruction->currentText();
    // The fixed form is ticked as 32-bit or Real but must not get a second prefix. The test for a
    // negative id keeps the lookup in WidthPrefixes within its bounds when nothing is ticked.
    if (name.isEmpty() || m_width->checkedId() < 0 || m_instructions->GetInsDataTypeByName(name))
        return name;
    return WidthPrefixes[m_width->checkedId()] + name;
}
