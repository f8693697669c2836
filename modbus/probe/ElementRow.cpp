#include "modbus/probe/ElementRow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace probe {

namespace {

constexpr tagNumberRange ModuleRegisters{0, 199};

} // namespace

CElementRow::CElementRow(const QString& name, std::span<const tagElementChoice> choices, QWidget* parent)
    : QWidget(parent), m_choices(choices), m_kind(new QComboBox), m_prefix(new QLabel),
      m_number(new CMultiBaseSpin(name + "Number")), m_octalHint(new QLabel(tr("(octal)"))), m_point(new QLabel(".")),
      m_register(new CMultiBaseSpin(name + "Register"))
{
    constexpr int longestLabel = 19;
    m_kind->setObjectName(name + "Kind");
    m_kind->setMinimumContentsLength(longestLabel);
    m_kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const tagElementChoice& choice : choices)
        m_kind->addItem(tr(choice.label));
    m_prefix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_prefix->setFixedWidth(fontMetrics().horizontalAdvance("MMM"));
    m_register->SetRange(ModuleRegisters);
    m_register->setToolTip(tr("The register within the module, 0 to 199"));
    setFocusProxy(m_kind);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_kind, m_prefix, m_number, m_octalHint, m_point, m_register})
        layout->addWidget(widget);
    layout->addStretch();
    // Room for the widest form, so that nothing moves when the kind changes.
    m_octalHint->hide();
    setMinimumWidth(layout->sizeHint().width());

    connect(m_kind, &QComboBox::currentIndexChanged, this, &CElementRow::OnKindChosen);
    connect(m_number, &CMultiBaseSpin::textChanged, this, &CElementRow::elementChanged);
    connect(m_register, &CMultiBaseSpin::textChanged, this, &CElementRow::elementChanged);
    OnKindChosen();
}

std::optional<QString> CElementRow::ElementName() const
{
    QStringList numbers;
    for (const CMultiBaseSpin* field : {m_number, m_register}) {
        if (field == m_register && !HasRegister())
            break;
        if (field->Text().isEmpty())
            return QString();
        if (!field->Range().Parse(field->Text()))
            return std::nullopt;
        numbers << field->Text();
    }
    return Choice().prefix + numbers.join(u'.');
}

const tagElementChoice& CElementRow::Choice() const
{
    return m_choices[m_kind->currentIndex()];
}

bool CElementRow::HasRegister() const
{
    return QLatin1String(Choice().prefix) == u"U";
}

void CElementRow::OnKindChosen()
{
    m_prefix->setText(Choice().prefix);
    m_number->SetRange(Choice().numbers);
    m_octalHint->setVisible(Choice().numbers.IsOctal());
    m_point->setVisible(HasRegister());
    m_register->setVisible(HasRegister());
    emit elementChanged();
}

} // namespace probe
