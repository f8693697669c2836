#include "app/chart/DlgMonitChartTimeDescription.h"

#include "app/chart/ChartScales.h"
#include "datamodel/core/chart/OscilloAxisX.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CDlgMonitChartTimeDescription::CDlgMonitChartTimeDescription(tagTimeDescription& note, QWidget* parent)
    : QDialog(parent), m_note(note), m_text(new QLineEdit(note.description))
{
    setWindowTitle(tr("Time Description"));
    auto* time = new QLineEdit(FormatChartDateTime(note.time));
    time->setObjectName("timeField");
    time->setReadOnly(true);
    time->setStyleSheet("QLineEdit { background: white; }");
    m_text->setObjectName("descriptionField");
    m_text->setMaxLength(LongestText);
    m_text->setMinimumWidth(m_text->fontMetrics().averageCharWidth() * 48);
    m_text->end(false);

    auto* fields = new QFormLayout;
    fields->addRow(tr("&Time:"), time);
    fields->addRow(tr("&Description:"), m_text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_text->setFocus();
}

void CDlgMonitChartTimeDescription::accept()
{
    m_note.description = m_text->text();
    QDialog::accept();
}
