#include "modbus/probe/FieldProbeDlg.h"

#include "modbus/addrconv/QLMPAC.h"
#include "modbus/probe/ElementRow.h"
#include "platform/Language.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>

using namespace probe;

namespace {

constexpr tagElementChoice BitChoices[] = {
    {QT_TRANSLATE_NOOP("probe::CElementRow", "X(0~777)"), "X", {0, 511, 8}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "Y(0~777)"), "Y", {0, 511, 8}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "M(0~4095)"), "M", {0, 4095}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "SM(0~511)"), "SM", {0, 511}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "S(0~1535)"), "S", {0, 1535}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "T(0~511)"), "T", {0, 511}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "C(0~511)"), "C", {0, 511}},
};

constexpr tagElementChoice WordChoices[] = {
    {QT_TRANSLATE_NOOP("probe::CElementRow", "D(0~32767)"), "D", {0, 32767}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "SD(0~511)"), "SD", {0, 511}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "Z(0~255)"), "Z", {0, 255}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "T(0~511)"), "T", {0, 511}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "C(0~199)"), "C", {0, 199}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "C-DWORD(200~511)"), "C", {200, 511}},
    {QT_TRANSLATE_NOOP("probe::CElementRow", "Un.b(0.0~7.199)"), "U", {0, 7}},
};

struct tagHelpTopic
{
    const char* title;
    const char* page;
};

constexpr tagHelpTopic HelpTopics[] = {
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Addresses of bit elements"), "bits"},
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Addresses of word elements"), "words"},
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Reading coils (function 1)"), "read-coils"},
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Reading registers (function 3)"), "read-registers"},
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Writing coils (functions 5 and 15)"), "write-coils"},
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Writing registers (functions 6 and 16)"), "write-registers"},
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Vendor functions (18 and 65 to 68)"), "vendor"},
    {QT_TRANSLATE_NOOP("CFieldProbeDlg", "Exception replies"), "exceptions"},
};

constexpr char Unknown[] = "?";

QString AddressOf(const std::optional<QString>& name, bool isBit)
{
    if (name && name->isEmpty())
        return {};
    std::uint16_t address = 0;
    const bool found = name && QLMPAC_ConvertElementNameToAddressA(name->toLatin1(), isBit, &address, nullptr);
    return found ? QString::number(address) : Unknown;
}

QString ElementAt(const QString& addressText, bool isBit)
{
    if (addressText.isEmpty())
        return {};
    const std::optional<int> address = tagNumberRange{0, UINT16_MAX}.Parse(addressText);
    char name[128];
    const bool found = address && QLMPAC_ConvertAddressToElementNameA(*address, name, sizeof name, isBit, nullptr);
    return found ? name : Unknown;
}

QUrl HelpPage(const tagHelpTopic& topic)
{
    const char* folder = CurrentLanguage() == Language::Chinese ? "zh_CN" : "en";
    return QString("qrc:/probe/help/%1/%2.html").arg(folder, topic.page);
}

/// Adds "label, input, caption, result" as the grid's next row and returns the result field.
QLabel* AddRow(QGridLayout& grid, const QString& label, QWidget* input, const QString& caption, const QString& name)
{
    auto* result = new QLabel;
    result->setObjectName(name);
    result->setFrameShape(QFrame::StyledPanel);
    result->setStyleSheet("background: white; color: black; font-weight: bold");
    result->setAlignment(Qt::AlignCenter);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setMinimumWidth(result->fontMetrics().horizontalAdvance("00000000000"));

    auto* inputLabel = new QLabel(label);
    inputLabel->setBuddy(input);
    const int row = grid.rowCount();
    grid.addWidget(inputLabel, row, 0);
    grid.addWidget(input, row, 1);
    grid.addWidget(new QLabel(caption), row, 2, Qt::AlignRight);
    grid.addWidget(result, row, 3);
    grid.setColumnStretch(1, 1);
    return result;
}

} // namespace

CFieldProbeDlg::CFieldProbeDlg(QWidget* parent) : QDialog(parent, Qt::Window)
{
    QLMPAC_SetModuleID(QLMPAC_ELEMENT_NAMES);
    setWindowTitle(tr("FieldProbe - Modbus Address Calculator"));
    setWindowIcon(QIcon(":/probe/icon.svg"));

    // No push button, so Enter does nothing; Escape and the close box end the program.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateAddressGroup());
    layout->addWidget(CreateElementGroup());
    layout->addWidget(CreateHelpGroup(), 1);
    resize(720, 620);
}

QWidget* CFieldProbeDlg::CreateAddressGroup()
{
    auto* group = new QGroupBox(tr("From element to address"));
    auto* grid = new QGridLayout(group);
    const auto add = [&](const QString& label, const QString& name, std::span<const tagElementChoice> choices,
                         bool isBit) {
        auto* row = new CElementRow(name, choices);
        QLabel* result = AddRow(*grid, label, row, isBit ? tr("Coil:") : tr("Register:"), name + "Address");
        const auto update = [=] { result->setText(AddressOf(row->ElementName(), isBit)); };
        connect(row, &CElementRow::elementChanged, this, update);
        update();
    };
    add(tr("&Bit element:"), "bit", BitChoices, true);
    add(tr("&Word element:"), "word", WordChoices, false);
    return group;
}

QWidget* CFieldProbeDlg::CreateElementGroup()
{
    QLineEdit* address = CreateNumberEdit("address");
    auto* isBit = new QRadioButton(tr("&Coil (bit)"));
    auto* isWord = new QRadioButton(tr("&Register (word)"));
    isBit->setObjectName("addressIsBit");
    isWord->setObjectName("addressIsWord");
    isBit->setChecked(true);

    auto* input = new QWidget;
    input->setFocusProxy(address);
    auto* inputLayout = new QHBoxLayout(input);
    inputLayout->setContentsMargins({});
    for (QWidget* widget : std::initializer_list<QWidget*>{address, isBit, isWord})
        inputLayout->addWidget(widget);
    inputLayout->addStretch();

    auto* group = new QGroupBox(tr("From address to element"));
    QLabel* result = AddRow(*new QGridLayout(group), tr("Modbus &address:"), input, tr("Element:"), "elementName");
    const auto update = [=] { result->setText(ElementAt(address->text().trimmed(), isBit->isChecked())); };
    connect(address, &QLineEdit::textChanged, this, update);
    connect(isBit, &QRadioButton::toggled, this, update);
    return group;
}

QWidget* CFieldProbeDlg::CreateHelpGroup()
{
    auto* topics = new QComboBox;
    topics->setObjectName("helpTopic");
    auto* page = new QTextBrowser;
    page->setObjectName("helpPage");
    page->setFrameShape(QFrame::NoFrame);
    page->setContextMenuPolicy(Qt::NoContextMenu);
    page->document()->setDefaultStyleSheet(
        "table { border-collapse: collapse; margin-top: 6px } th { text-align: left }"
        "th, td { border: 1px solid #b0b0b0; padding: 2px 8px }");
    connect(topics, &QComboBox::currentIndexChanged, page,
            [page](int index) { page->setSource(HelpPage(HelpTopics[index])); });
    for (const tagHelpTopic& topic : HelpTopics)
        topics->addItem(tr(topic.title));

    auto* group = new QGroupBox(tr("&Help"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(topics);
    layout->addWidget(page);
    return group;
}
