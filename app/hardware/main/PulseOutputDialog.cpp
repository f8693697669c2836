#include "app/hardware/main/PulseOutputDialog.h"

#include "app/framework/controls/WaitCursor.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/framework/link/PlcCalls.h"
#include "app/hardware/forms/NumberField.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/SystemFunctions.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

constexpr int RegistersPerRead = 100;
constexpr int ElementsPerWrite = 20;
constexpr double SecondsBetweenReads = 0.032;
constexpr int GreyLevel = 240;
constexpr int TwipsPerPixel = 15;
constexpr int StepRowTwips = 600;

struct tagParameter
{
    const char* name;
    qint32 tagPulseOutput::*field;
    int lowest;
    int highest;
};

constexpr tagParameter Parameters[] = {
    {"maxSpeed", &tagPulseOutput::Param1, 0, 200000},    {"baseSpeed", &tagPulseOutput::Param2, 0, 65535},
    {"accelTime", &tagPulseOutput::Param3, 1, 5000},     {"decelTime", &tagPulseOutput::Param4, 1, 5000},
    {"homingSpeed", &tagPulseOutput::Param5, 0, 200000}, {"creepSpeed", &tagPulseOutput::Param6, 0, 65535},
};

quint16 Low(qint32 value)
{
    return static_cast<quint16>(static_cast<quint32>(value) & 0xFFFF);
}

quint16 High(qint32 value)
{
    return static_cast<quint16>(static_cast<quint32>(value) >> 16);
}

qint32 Join(quint16 low, quint16 high)
{
    return static_cast<qint32>(static_cast<quint32>(high) << 16 | low);
}

} // namespace

bool CPlcRegisterLink::Connect()
{
    return m_link.ConnectPLC();
}

std::optional<std::vector<quint16>> CPlcRegisterLink::Read(int first, int count)
{
    const __PLC_ReadElements_In_struct request{{QString("D%1").arg(first), __EnumPLCDataType::Word}, count};
    __PLC_ReadElements_Out_struct reply;
    if (CCommInterface::PLC_ReadElements(false, 0, PlcAttempts, 0, nullptr, &request, &reply) !=
            __EnumCommResult::Done ||
        reply.values.size() != count)
        return std::nullopt;
    std::vector<quint16> words;
    for (const QString& value : reply.values)
        words.push_back(static_cast<quint16>(LeadingUInt(value)));
    return words;
}

bool CPlcRegisterLink::Write(const std::vector<std::pair<int, quint16>>& words)
{
    __PLC_WriteElements_In_struct request;
    for (const auto& [number, value] : words) {
        request.elements.push_back({QString("D%1").arg(number), __EnumPLCDataType::Word});
        request.values << QString::number(value);
    }
    return CCommInterface::PLC_WriteElements(false, 0, PlcAttempts, 0, nullptr, &request, nullptr) ==
           __EnumCommResult::Done;
}

int CQL2VHSOConfigDlg::StartRelay(int index)
{
    static constexpr int Relays[] = {289, 299, 319, 327, 339, 349, 357, 367};
    return Relays[std::clamp(index, 0, 7)];
}

CQL2VHSOConfigDlg::CQL2VHSOConfigDlg(int index, tagPulseOutput& entry, int dLimit, IRegisterLink& link,
                                     IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_index(index), m_entry(entry), m_dLimit(dLimit), m_link(link), m_prompts(prompts),
      m_steps(entry.Steps), m_start(new QComboBox), m_register(new QLineEdit), m_transferOff(new QCheckBox),
      m_profile(new QWidget), m_grid(new CVSFlexGrid), m_read(new QPushButton), m_write(new QPushButton)
{
    setWindowTitle(tr("Pulse Output Y1%1").arg(index));
    auto* layout = new QVBoxLayout(this);
    AddMotionGroup(*layout);
    AddBlockGroup(*layout);
    AddProfile(*layout);
    ShowShortForm();
    AddButtons(*layout);
    connect(m_transferOff, &QCheckBox::clicked, this, &CQL2VHSOConfigDlg::FollowTransferOff);
    connect(m_read, &QPushButton::clicked, this, &CQL2VHSOConfigDlg::ReadFromPlc);
    connect(m_write, &QPushButton::clicked, this, &CQL2VHSOConfigDlg::WriteToPlc);
}

void CQL2VHSOConfigDlg::AddMotionGroup(QVBoxLayout& layout)
{
    auto* group = new QGroupBox(tr("Motion"));
    auto* form = new QFormLayout(group);
    const QString labels[] = {tr("&Maximum speed (Hz):"),     tr("&Base speed (Hz):"),   tr("&Acceleration time (ms):"),
                              tr("&Deceleration time (ms):"), tr("&Homing speed (Hz):"), tr("&Creep speed (Hz):")};
    for (int parameter = 0; parameter < 6; ++parameter) {
        auto* field = new CNumberField;
        field->setObjectName(Parameters[parameter].name);
        field->SetRange(Parameters[parameter].lowest, Parameters[parameter].highest);
        field->SetValue(m_entry.*Parameters[parameter].field);
        form->addRow(labels[parameter], field);
        m_parameters[parameter] = field;
    }
    m_start->setObjectName("startInput");
    for (int input = 0; input < 8; ++input)
        m_start->addItem(QString("X%1").arg(input));
    m_start->addItem(QString("SM%1").arg(StartRelay(m_index)));
    m_start->setCurrentIndex(m_entry.StartInput >= 0 && m_entry.StartInput < m_start->count() ? m_entry.StartInput
                                                                                              : -1);
    form->addRow(tr("&Started by:"), m_start);
    layout.addWidget(group);
}

void CQL2VHSOConfigDlg::AddBlockGroup(QVBoxLayout& layout)
{
    auto* profileGroup = new QGroupBox(tr("Profile in the PLC"));
    auto* profileForm = new QFormLayout(profileGroup);
    m_register->setObjectName("firstRegister");
    // Entry 0's register is checked on OK, but the short form does not let the user edit it: one that a file left
    // empty or wrong gets the default proposed, which OK stores.
    m_register->setText(m_index == 0 && RegisterFault(m_entry.DRegister) ? tagPulseOutput::DefaultRegister(0)
                                                                         : m_entry.DRegister);
    m_register->setReadOnly(m_index != 0);
    profileForm->addRow(tr("&First register of its block:"), m_register);
    m_transferOff->setObjectName("transferOff");
    m_transferOff->setText(tr("Do not read or write the profile in the PLC"));
    m_transferOff->setChecked(m_entry.TransferOff);
    profileForm->addRow(m_transferOff);
    layout.addWidget(profileGroup);
}

void CQL2VHSOConfigDlg::AddProfile(QVBoxLayout& layout)
{
    auto* profileLayout = new QVBoxLayout(m_profile);
    m_grid->setObjectName("steps");
    m_grid->SetRows(StepCount + 1);
    m_grid->SetHeaders({tr("Step"), tr("Kind"), tr("First value"), tr("Second value")});
    const int widths[] = {960, 3060, 1460, 1460};
    for (int column = 0; column < 4; ++column)
        m_grid->SetColWidth(column, widths[column] / TwipsPerPixel);
    m_grid->ColumnStyle(1).choices = {tr("None"), tr("Run at a speed for pulses"), tr("Wait"), tr("Run until an input"),
                                      tr("Change the speed")};
    m_grid->verticalHeader()->setDefaultSectionSize(StepRowTwips / TwipsPerPixel);
    profileLayout->addWidget(m_grid);
    auto* plcButtons = new QHBoxLayout;
    m_read->setObjectName("readFromPlc");
    m_read->setText(tr("&Read from PLC"));
    m_write->setObjectName("writeToPlc");
    m_write->setText(tr("&Write to PLC"));
    plcButtons->addWidget(m_read);
    plcButtons->addWidget(m_write);
    profileLayout->addLayout(plcButtons);
    layout.addWidget(m_profile);
}

void CQL2VHSOConfigDlg::ShowShortForm()
{
    m_profile->hide();
    m_profile->setEnabled(false);
    m_register->setEnabled(false);
    m_transferOff->setEnabled(false);
    ShowSteps();
    FollowTransferOff();
}

void CQL2VHSOConfigDlg::AddButtons(QVBoxLayout& layout)
{
    QDialogButtonBox* buttons = CreateOkCancel(*this);
    m_restore = buttons->addButton(tr("&Default"), QDialogButtonBox::ResetRole);
    m_restore->setObjectName("defaults");
    layout.addWidget(buttons);
    connect(m_restore, &QPushButton::clicked, this, &CQL2VHSOConfigDlg::RestoreDefaults);
}

CQL2VHSOConfigDlg::~CQL2VHSOConfigDlg() = default;

void CQL2VHSOConfigDlg::FollowTransferOff()
{
    m_read->setEnabled(!m_transferOff->isChecked());
    m_write->setEnabled(!m_transferOff->isChecked());
}

void CQL2VHSOConfigDlg::RestoreDefaults()
{
    const tagPulseOutput defaults;
    for (int parameter = 0; parameter < 6; ++parameter)
        m_parameters[parameter]->SetValue(defaults.*Parameters[parameter].field);
    m_start->setCurrentIndex(0);
    m_transferOff->setChecked(true);
    if (m_index == 0)
        m_register->setText(tagPulseOutput::DefaultRegister(0));
    m_steps = {};
    ShowSteps();
    FollowTransferOff();
}

std::optional<QString> CQL2VHSOConfigDlg::RegisterFault(const QString& typed) const
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return tr("Enter the first register of the block, such as D2000.");
    static const QRegularExpression shape("^D[0-9]+$", QRegularExpression::CaseInsensitiveOption);
    if (!shape.match(text).hasMatch())
        return tr("%1 is no D register. Write D and its number, such as D2000.").arg(text);
    const std::optional<qint64> number = ParseInt(QStringView(text).mid(1));
    if (!number || *number > m_dLimit)
        return tr("The block of %1 would reach beyond the PLC's registers. Choose D%2 or a lower one.")
            .arg(text)
            .arg(m_dLimit);
    return std::nullopt;
}

bool CQL2VHSOConfigDlg::ValidateRegister(bool forTransfer)
{
    if (m_index != 0 && !forTransfer)
        return true;
    if (const std::optional<QString> fault = RegisterFault(m_register->text())) {
        m_prompts.ShowError(*fault);
        return false;
    }
    return true;
}

int CQL2VHSOConfigDlg::RegisterNumber() const
{
    return LeadingInt(m_register->text().trimmed().mid(1));
}

void CQL2VHSOConfigDlg::reject()
{
    if (!m_busy)
        QDialog::reject();
}

void CQL2VHSOConfigDlg::accept()
{
    if (m_busy)
        return;
    for (CNumberField* field : m_parameters) {
        if (!field->AcceptsTyped()) {
            m_prompts.Warn(field->RangeMessage());
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    if (!ValidateRegister())
        return;
    for (int parameter = 0; parameter < 6; ++parameter)
        m_entry.*Parameters[parameter].field = m_parameters[parameter]->Value();
    if (m_start->currentIndex() >= 0)
        m_entry.StartInput = m_start->currentIndex();
    m_entry.DRegister = m_register->text();
    m_entry.TransferOff = m_transferOff->isChecked();
    m_entry.Steps = m_steps;
    QDialog::accept();
}

void CQL2VHSOConfigDlg::ShowSteps()
{
    m_grid->WriteManyCells([this] {
        for (int step = 0; step < StepCount; ++step)
            ShowStep(step);
    });
}

void CQL2VHSOConfigDlg::ShowStep(int step)
{
    tagPulseStep& shown = m_steps[step];
    const QStringList& kinds = m_grid->ColumnStyle(1).choices;
    if (shown.Kind == 0)
        shown.ValueA = shown.ValueB = 0;
    if (shown.Kind == 2)
        shown.ValueA = 0;
    const int row = step + 1;
    m_grid->SetText(row, 0, QString::number(step + 1));
    // A kind that the PLC holds but the list lacks shows its number.
    m_grid->SetText(row, 1, shown.Kind < kinds.size() ? kinds[shown.Kind] : QString::number(shown.Kind));
    m_grid->SetText(row, 2, QString::number(shown.ValueA));
    m_grid->SetText(row, 3, QString::number(shown.ValueB));
    const QColor grey(GreyLevel, GreyLevel, GreyLevel);
    for (int column = 1; column <= 3; ++column) {
        const bool unused = shown.Kind == 0 || (shown.Kind == 2 && column == 2);
        m_grid->SetCellBackColor(row, column, unused && column >= 2 ? grey : QColor());
    }
}

void CQL2VHSOConfigDlg::SetBusy(bool busy)
{
    m_busy = busy;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_read, m_write, m_restore->parentWidget()})
        widget->setEnabled(!busy);
    for (CNumberField* field : m_parameters)
        field->setEnabled(!busy);
    if (!busy)
        FollowTransferOff();
}

void CQL2VHSOConfigDlg::ReadFromPlc()
{
    if (!ValidateRegister(true))
        return;
    if (!m_link.Connect())
        return;
    const CWaitCursor wait;
    SetBusy(true);
    m_steps = {};
    ShowSteps();
    const int first = RegisterNumber();
    constexpr int StepsPerRead = RegistersPerRead / WordsPerStep;
    for (int run = 0; run * StepsPerRead < StepCount; ++run) {
        if (run > 0)
            g_Delay(SecondsBetweenReads);
        const std::optional<std::vector<quint16>> words = m_link.Read(first + RegistersPerRead * run, RegistersPerRead);
        if (!words) {
            SetBusy(false);
            m_prompts.ShowError(tr("The profile could not be read from the PLC. Check the connection; the steps "
                                   "read so far are kept."));
            return;
        }
        for (int step = 0; step < StepsPerRead; ++step) {
            const quint16* word = words->data() + WordsPerStep * step;
            m_steps[run * StepsPerRead + step] = {word[0], Join(word[1], word[2]), Join(word[3], word[4])};
            ShowStep(run * StepsPerRead + step);
        }
    }
    SetBusy(false);
    m_prompts.Inform(tr("The profile has been read from the PLC."));
}

void CQL2VHSOConfigDlg::WriteToPlc()
{
    if (!ValidateRegister(true))
        return;
    if (!m_link.Connect())
        return;
    const CWaitCursor wait;
    SetBusy(true);
    const int first = RegisterNumber();
    std::vector<std::pair<int, quint16>> request;
    for (int step = 0; step < StepCount; ++step) {
        const tagPulseStep& shown = m_steps[step];
        const int base = first + WordsPerStep * step;
        const quint16 words[] = {shown.Kind, Low(shown.ValueA), High(shown.ValueA), Low(shown.ValueB),
                                 High(shown.ValueB)};
        for (int word = 0; word < WordsPerStep; ++word)
            request.emplace_back(base + word, words[word]);
        if (static_cast<int>(request.size()) < ElementsPerWrite)
            continue;
        if (!m_link.Write(request)) {
            SetBusy(false);
            m_prompts.ShowError(tr("The profile could not be written to the PLC. Check the connection; the "
                                   "registers before D%1 have been written.")
                                    .arg(request.front().first));
            return;
        }
        request.clear();
    }
    SetBusy(false);
    m_prompts.Inform(tr("The profile has been written to the PLC."));
}
