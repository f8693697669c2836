/*
 * Holds the colour, decimals and averaging window of a curve while a dialog edits them, and writes
 * them back only in Store. The data type belongs to the dialog and is asked for through a
 * callback, first in the constructor, so the dialog's type list must be ready by then.
 */
#include "app/chart/CurveStyleFields.h"

#include "datamodel/core/chart/OscilloAxisY.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int AveragingWindows[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};

} // namespace

CCurveStyleFields::CCurveStyleFields(const COscilloAxisY& curve, std::function<DataType()> type, QWidget& parent)
    : QObject(&parent), m_parent(parent), m_colorButton(new QPushButton(&parent)), m_decimals(new QSpinBox(&parent)),
      m_averaging(new QComboBox(&parent)), m_color(curve.color), m_type(std::move(type))
{
    m_colorButton->setObjectName("colorButton");
    m_decimals->setObjectName("decimalsField");
    m_averaging->setObjectName("averagingList");
    m_colorButton->setToolTip(tr("Choose the colour of the curve"));
    m_decimals->setRange(0, COscilloAxisY::MaxDecimals);
    for (const int window : AveragingWindows)
        m_averaging->addItem(QString::number(window), window);
    // A stored window that is not in the list, say 3, gives index -1 and so no choice; Store then
    // leaves it as it is.
    m_averaging->setCurrentIndex(m_averaging->findData(curve.averagePoints));
    const bool real = IsReal();
    m_decimals->setEnabled(real);
    // The field keeps a stored number of decimals within its range.
    m_decimals->setValue(real ? curve.decimals : 0);
    // Taken from the field, not from the curve, so that the remembered number is within the range
    // too.
    if (real)
        m_lastRealDecimals = m_decimals->value();
    ShowColor();

    connect(m_decimals, &QSpinBox::valueChanged, this, [this](int decimals) {
        // The 0 that OnTypeChosen puts in for other types must not replace the remembered number:
        // a REAL with 3 decimals shows 0 under another type and 3 again as REAL.
        if (IsReal() && m_decimals->isEnabled())
            m_lastRealDecimals = decimals;
    });
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(m_color.ToQColor(), &m_parent, tr("Curve Colour"));
        // A cancelled dialog returns an invalid colour, and the old one stays.
        if (chosen.isValid()) {
            m_color = tagColor::FromQColor(chosen);
            ShowColor();
        }
    });
}

void CCurveStyleFields::ShowColor()
{
    QPixmap swatch(40, 14);
    swatch.fill(m_color.ToQColor());
    m_colorButton->setIcon(swatch);
    m_colorButton->setIconSize(swatch.size());
}

QFormLayout& CCurveStyleFields::MakeCurveForm(QLineEdit& title, QLineEdit& element, const QString& elementLabel,
                                              QComboBox& type) const
{
    title.setObjectName("titleField");
    element.setObjectName("elementField");
    type.setObjectName("typeList");
    type.setMinimumContentsLength(6);
    title.setMinimumWidth(title.fontMetrics().averageCharWidth() * 28);

    // The panel has no parent yet; the caller reaches it through the form's parentWidget() and
    // must put it into its dialog.
    auto* form = new QFormLayout(new QWidget);
    form->setContentsMargins({});
    form->addRow(tr("&Title:"), &title);
    form->addRow(elementLabel, &element);
    form->addRow(tr("Data &type:"), &type);
    form->addRow(tr("&Decimals (REAL):"), m_decimals);
    form->addRow(tr("&Mean of the last (samples):"), m_averaging);
    return *form;
}

void CCurveStyleFields::OnTypeChosen()
{
    const bool real = IsReal();
    m_decimals->setEnabled(real);
    // A curve that was not REAL so far has nothing remembered and starts with MaxDecimals.
    m_decimals->setValue(real ? m_lastRealDecimals.value_or(COscilloAxisY::MaxDecimals) : 0);
}

void CCurveStyleFields::Store(COscilloAxisY& curve) const
{
    curve.color = m_color;
    curve.decimals = m_decimals->value();
    if (const QVariant window = m_averaging->currentData(); window.isValid())
        curve.averagePoints = window.toInt();
}
