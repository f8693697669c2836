/*
 * Edits a curve through fields of its own and a CCurveStyleFields, and writes to the curve only in
 * accept. The element decides which data types can be chosen: each change of its text refills the
 * type list through OnElementChanged, which holds on to the earlier type where the new list has
 * it. The style fields ask for the chosen type whenever they need it, so the list is filled before
 * they are made.
 */
#include "app/chart/DlgMonitChartAxisPropertiesY.h"

#include "app/chart/CurveStyleFields.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/elements/ElemAddressParser.h"
#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/services/Prompts.h"
#include "datamodel/core/chart/OscilloAxisY.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CDlgMonitChartAxisPropertiesY::CDlgMonitChartAxisPropertiesY(COscilloAxisY& curve, const CDataCenter& dataCenter,
                                                             QWidget* parent)
    : QDialog(parent), m_curve(curve), m_dataCenter(dataCenter), m_title(new QLineEdit), m_element(new QLineEdit),
      m_type(new QComboBox), m_visible(new QCheckBox(tr("&Visible")))
{
    setWindowTitle(tr("Curve Properties"));
    m_title->setText(curve.name);
    m_element->setText(curve.elementName);
    // Called by hand, since textChanged is connected only further down; the list must be filled
    // before the curve's type can be looked up in it.
    OnElementChanged();
    if (const int index = m_type->findText(CPLCDataTypeHelper::NameFromType(curve.dataType)); index >= 0)
        m_type->setCurrentIndex(index);
    // The curve's own type counts as chosen, so that typing an element through texts that are no address yet keeps it.
    m_lastType = ChosenType();
    m_visible->setChecked(curve.visible);
    m_style = new CCurveStyleFields(
        curve, [this] { return CPLCDataTypeHelper::TypeFromName(ChosenType()); }, *this);

    LayOutWithOkCancel(*this, {BuildFields()});

    connect(m_element, &QLineEdit::textChanged, this, &CDlgMonitChartAxisPropertiesY::OnElementChanged);
    connect(m_type, &QComboBox::activated, this, &CDlgMonitChartAxisPropertiesY::OnTypeChosen);
    // A new curve is there for its element: what is typed first goes to it, and the title stays.
    if (curve.elementName.isEmpty())
        m_element->setFocus();
}

QWidget* CDlgMonitChartAxisPropertiesY::BuildFields()
{
    m_visible->setObjectName("visibleBox");
    QFormLayout& form = m_style->MakeCurveForm(*m_title, *m_element, tr("&Element:"), *m_type);
    form.addRow(tr("&Colour:"), &m_style->ColorButton());
    form.addRow(QString(), m_visible);
    return form.parentWidget();
}

QString CDlgMonitChartAxisPropertiesY::ChosenType() const
{
    return m_type->currentIndex() >= 0 ? m_type->currentText() : QString();
}

void CDlgMonitChartAxisPropertiesY::OnElementChanged()
{
    const QString element = m_element->text().trimmed().toUpper();
    // Read before clear() empties the list. After REAL was chosen and the element deleted, nothing
    // is current, so m_lastType brings REAL back once an element allows it again.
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
    // A type that the new element does not allow gives -1, and the first allowed type is taken.
    const int kept = m_type->findText(keep);
    m_type->setCurrentIndex(kept >= 0 ? kept : 0);
}

void CDlgMonitChartAxisPropertiesY::OnTypeChosen()
{
    // The activated signal comes only from the user, so refilling the list does not change the
    // remembered type.
    m_lastType = ChosenType();
    m_style->OnTypeChosen();
}

void CDlgMonitChartAxisPropertiesY::accept()
{
    // An empty element lands here as well, because its type list is empty.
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
    m_curve.visible = m_visible->isChecked();
    m_style->Store(m_curve);
    QDialog::accept();
}
