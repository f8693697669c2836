#include "app/chart/DlgMonitChartAxisPropertiesY.h"

#include "app/framework/elements/ElemAddressParser.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/services/Prompts.h"
#include "datamodel/core/chart/OscilloAxisY.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int AveragingWindows[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
const QString RealName = QStringLiteral("REAL");

} // namespace

CDlgMonitChartAxisPropertiesY::CDlgMonitChartAxisPropertiesY(COscilloAxisY& curve, const CDataCenter& dataCenter,
                                                             QWidget* parent)
    : QDialog(parent), m_curve(curve), m_dataCenter(dataCenter), m_title(new QLineEdit), m_element(new QLineEdit),
      m_colorButton(new QPushButton), m_type(new QComboBox), m_decimals(new QSpinBox), m_averaging(new QComboBox),
      m_visible(new QCheckBox(tr("&Visible"))), m_color(curve.color)
{
    setWindowTitle(tr("Curve Properties"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFields());
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_title->setText(curve.name);
    m_element->setText(curve.elementName);
    OnElementChanged();
    if (const int index = m_type->findText(CPLCDataTypeHelper::NameFromType(curve.dataType)); index >= 0)
        m_type->setCurrentIndex(index);
    // The curve's own type counts as chosen, so that typing an element through texts that are no address yet keeps it.
    m_lastType = ChosenType();
    m_visible->setChecked(curve.visible);
    ShowColor();
    const bool real = ChosenType() == RealName;
    m_decimals->setEnabled(real);
    m_decimals->setValue(real ? std::clamp(curve.decimals, 0, MostDecimals) : 0);
    if (real)
        m_lastRealDecimals = m_decimals->value();
    m_averaging->setCurrentIndex(m_averaging->findData(curve.averagePoints));

    connect(m_element, &QLineEdit::textChanged, this, &CDlgMonitChartAxisPropertiesY::OnElementChanged);
    connect(m_type, &QComboBox::activated, this, &CDlgMonitChartAxisPropertiesY::OnTypeChosen);
    connect(m_decimals, &QSpinBox::valueChanged, this, [this](int decimals) {
        if (ChosenType() == RealName && m_decimals->isEnabled())
            m_lastRealDecimals = decimals;
    });
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(m_color.ToQColor(), this, tr("Curve Colour"));
        if (chosen.isValid()) {
            m_color = tagColor::FromQColor(chosen);
            ShowColor();
        }
    });
}

QWidget* CDlgMonitChartAxisPropertiesY::BuildFields()
{
    m_title->setObjectName("titleField");
    m_element->setObjectName("elementField");
    m_colorButton->setObjectName("colorButton");
    m_type->setObjectName("typeList");
    m_decimals->setObjectName("decimalsField");
    m_averaging->setObjectName("averagingList");
    m_visible->setObjectName("visibleBox");
    m_decimals->setRange(0, MostDecimals);
    for (const int window : AveragingWindows)
        m_averaging->addItem(QString::number(window), window);
    m_type->setMinimumContentsLength(6);
    m_title->setMinimumWidth(m_title->fontMetrics().averageCharWidth() * 28);
    m_colorButton->setToolTip(tr("Choose the colour of the curve"));

    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->setContentsMargins({});
    form->addRow(tr("&Title:"), m_title);
    form->addRow(tr("&Element:"), m_element);
    form->addRow(tr("Data &type:"), m_type);
    form->addRow(tr("&Decimals (REAL):"), m_decimals);
    form->addRow(tr("&Mean of the last (samples):"), m_averaging);
    form->addRow(tr("&Colour:"), m_colorButton);
    form->addRow(QString(), m_visible);
    return fields;
}

QString CDlgMonitChartAxisPropertiesY::ChosenType() const
{
    return m_type->currentIndex() >= 0 ? m_type->currentText() : QString();
}

void CDlgMonitChartAxisPropertiesY::ShowColor()
{
    QPixmap swatch(40, 14);
    swatch.fill(m_color.ToQColor());
    m_colorButton->setIcon(swatch);
    m_colorButton->setIconSize(swatch.size());
}

void CDlgMonitChartAxisPropertiesY::OnElementChanged()
{
    const QString element = m_element->text().trimmed().toUpper();
    const QString keep = m_type->currentIndex() >= 0 ? m_type->currentText() : m_lastType;
    m_type->clear();
    if (element.isEmpty())
        return;
    const CPLCDataTypeHelper types(m_dataCenter);
    if (!types.GetAllowedTypes(element)) {
        m_type->setEnabled(false);
        return;
    }
    m_type->setEnabled(true);
    m_type->addItems(types.GetAllowedTypeList(element));
    const int kept = m_type->findText(keep);
    m_type->setCurrentIndex(kept >= 0 ? kept : 0);
}

void CDlgMonitChartAxisPropertiesY::OnTypeChosen()
{
    m_lastType = ChosenType();
    const bool real = m_lastType == RealName;
    m_decimals->setEnabled(real);
    m_decimals->setValue(real ? m_lastRealDecimals.value_or(MostDecimals) : 0);
}

void CDlgMonitChartAxisPropertiesY::accept()
{
    if (ChosenType().isEmpty()) {
        CMessagePrompts(this).Warn(
            tr("Choose the data type in which the element is read. An element that is not valid for this PLC has "
               "none."));
        return;
    }
    // Stored as the PLC's address reads, so that its values are found whatever was typed.
    QString element = m_element->text().trimmed().toUpper();
    CElemAddressParser(m_dataCenter).Parse(element);
    m_curve.name = m_title->text();
    m_curve.elementName = element;
    m_curve.dataType = CPLCDataTypeHelper::TypeFromName(ChosenType());
    m_curve.color = m_color;
    m_curve.visible = m_visible->isChecked();
    m_curve.decimals = m_decimals->value();
    if (const QVariant window = m_averaging->currentData(); window.isValid())
        m_curve.averagePoints = window.toInt();
    QDialog::accept();
}
