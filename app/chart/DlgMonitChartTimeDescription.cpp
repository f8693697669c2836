/*
 * Edits the text of one note next to its time, which is shown read-only; the note is changed only
 * in accept, so Cancel leaves it as it was.
 */
#include "app/chart/DlgMonitChartTimeDescription.h"

#include "app/chart/ChartScales.h"
#include "app/framework/dialogs/OkCancel.h"
#include "datamodel/core/chart/OscilloAxisX.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>

CDlgMonitChartTimeDescription::CDlgMonitChartTimeDescription(tagTimeDescription& note, QWidget* parent)
    : QDialog(parent), m_note(note), m_text(new QLineEdit(note.description))
{
    setWindowTitle(tr("Time Description"));
    auto* time = new QLineEdit(FormatChartDateTime(note.time));
    time->setObjectName("timeField");
    time->setReadOnly(true);
    time->setStyleSheet("QLineEdit { background: white; }");
    m_text->setObjectName("descriptionField");
    // Cuts a longer stored text in the field as well; the note itself follows only on OK.
    m_text->setMaxLength(LongestText);
    m_text->setMinimumWidth(m_text->fontMetrics().averageCharWidth() * 48);

    auto* fields = new QFormLayout;
    fields->addRow(tr("&Time:"), time);
    fields->addRow(tr("&Description:"), m_text);
    LayOutWithOkCancel(*this, {fields});
}

void CDlgMonitChartTimeDescription::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_text->setFocus();
    // Typing goes on after the text, which stays whole. The dialog selects all of it once it shows, so later.
    QTimer::singleShot(0, m_text, [text = m_text] {
        // The timer is bound to m_text, so this does not run if the field is deleted first.
        // end(false) moves the cursor without selecting.
        text->deselect();
        text->end(false);
    });
}

void CDlgMonitChartTimeDescription::accept()
{
    m_note.description = m_text->text();
    QDialog::accept();
}
