/*
 * Builds the number rows of a wizard page and reads and sets their values. A row is a line of one
 * grid: a label or check box, the target register, the edit and the unit. A box switches its edits
 * through its toggled signal, so ticking it is enough to open them. The object names given here
 * let other code, such as the wizard frame, find a field.
 */
#include "app/editors/text/wizards/WizardPage.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "app/framework/controls/NumberEdit.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

enum Column { LabelColumn, TargetColumn, EditColumn, UnitColumn };

} // namespace

int CNumberRow::Value() const
{
    return LeadingInt(edit->text().trimmed());
}

void CNumberRow::SetValue(int value)
{
    edit->setText(QString::number(value));
}

// A row without a box is mandatory and so counts as used.
bool CNumberRow::Used() const
{
    return !box || box->isChecked();
}

// The edit is also set directly, because toggled is sent only when the box changes. The rows of a
// pair share one box, so switching one of them over switches both edits.
void CNumberRow::SetUsed(bool used)
{
    if (box)
        box->setChecked(used);
    edit->setEnabled(used);
}

void CNumberRow::SetRange(int lower, int upper)
{
    spin->SetRange(lower, upper);
}

CWizardPage::CWizardPage(QWidget* parent) : QWidget(parent), m_introduction(new QLabel), m_grid(new QGridLayout)
{
    m_introduction->setWordWrap(true);
    m_introduction->setVisible(false);
    m_grid->setColumnStretch(UnitColumn, 1);
    m_grid->setColumnMinimumWidth(EditColumn, 110);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_introduction);
    layout->addSpacing(6);
    layout->addLayout(m_grid);
    layout->addStretch(1);
}

void CWizardPage::SetIntroduction(const QString& text)
{
    m_introduction->setText(text);
    m_introduction->setVisible(!text.isEmpty());
}

CNumberRow& CWizardPage::NewRow(const tagRow& spec, QWidget* parentBox)
{
    // Each row has its own allocation, so references to it stay valid while the vector grows.
    auto& row = *m_rows.emplace_back(std::make_unique<CNumberRow>());
    auto* edit = new CNumberEdit(spec.lower, spec.upper);
    edit->setObjectName(spec.objectName);
    if (spec.lower < 0)
        edit->KeepMinusInFront();
    row.edit = edit;
    row.spin = new CMultiBaseSpin(*edit);
    row.spin->SetRange(spec.lower, spec.upper);
    row.target = new QLabel;
    row.target->setObjectName(spec.objectName + "Register");
    row.target->setMinimumWidth(90);
    // Read once, before anything is added: the first addWidget on this line raises rowCount, and
    // later widgets would land a line lower.
    const int line = m_grid->rowCount();
    if (parentBox) {
        row.label = new QLabel(spec.label);
        row.label->setIndent(24);
        row.label->setBuddy(edit);
        m_grid->addWidget(row.label, line, LabelColumn);
    } else if (spec.optional) {
        row.box = new QCheckBox(spec.label);
        row.box->setObjectName(spec.objectName + "Used");
        m_grid->addWidget(row.box, line, LabelColumn);
        QObject::connect(row.box, &QCheckBox::toggled, edit, &QWidget::setEnabled);
        // A new box is unticked and sends no signal for that, so the edit must be disabled here to
        // match it.
        edit->setEnabled(false);
    } else {
        row.label = new QLabel(spec.label);
        row.label->setBuddy(edit);
        m_grid->addWidget(row.label, line, LabelColumn);
    }
    m_grid->addWidget(row.target, line, TargetColumn);
    m_grid->addWidget(edit, line, EditColumn);
    m_grid->addWidget(new QLabel(spec.unit), line, UnitColumn);
    return row;
}

CNumberRow& CWizardPage::AddNumber(const tagRow& row, bool showsTarget)
{
    CNumberRow& added = NewRow(row, nullptr);
    added.target->setVisible(showsTarget);
    return added;
}

std::pair<CNumberRow*, CNumberRow*> CWizardPage::AddPair(const QString& objectName, const QString& label,
                                                         const tagRow& first, const tagRow& second)
{
    auto* box = new QCheckBox(label);
    box->setObjectName(objectName + "Used");
    const int line = m_grid->rowCount();
    m_grid->addWidget(box, line, LabelColumn);
    CNumberRow& upper = NewRow(first, box);
    CNumberRow& lower = NewRow(second, box);
    // The pair's registers stand beside its box.
    m_grid->addWidget(upper.target, line, TargetColumn, 1, 2);
    // The first row's target has moved up to the box's line, where it has room for both registers,
    // so the second row's own is not needed.
    lower.target->hide();
    for (CNumberRow* row : {&upper, &lower}) {
        row->box = box;
        row->edit->setEnabled(false);
        QObject::connect(box, &QCheckBox::toggled, row->edit, &QWidget::setEnabled);
    }
    return {&upper, &lower};
}

void CWizardPage::AddWidget(QWidget* widget)
{
    // UnitColumn is the last column, so the span covers all four.
    m_grid->addWidget(widget, m_grid->rowCount(), 0, 1, UnitColumn + 1);
}

QString PairTargets(qint64 first, qint64 second)
{
    return QString("D%1  D%2").arg(second).arg(first);
}
