/*
 * Shows the general properties of a project and lets the user change them in the working copy of
 * the settings sheet. The choice of series and model goes into the working copy at once, through
 * OnSeriesChosen and OnModelChosen, while the text fields and the language are collected in
 * OnKillActive. A new series brings new queryers, from which the list of models is filled again.
 * The state before leaving the project's own series is remembered, so that coming back restores
 * its retentive ranges and model.
 */
#include "app/shell/settings/ProBaseSet.h"

#include "app/services/Services.h"
#include "app/shell/hardware/RetentiveRanges.h"
#include "app/shell/project/ProjectSession.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>

namespace {

template <typename Widget, typename... Arguments>
Widget* Named(const char* objectName, const Arguments&... arguments)
{
    // No parent is given here. The widgets become children of the page when CreateForm adds them
    // to its layout, so a new field that is left out of the form would have no owner.
    auto* widget = new Widget(arguments...);
    widget->setObjectName(objectName);
    return widget;
}

QLineEdit* ReadOnlyField(const char* objectName, const QString& text)
{
    auto* field = Named<QLineEdit>(objectName, text);
    field->setReadOnly(true);
    // The Tab key passes over the field, but a click still lets the user select and copy the text.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

/// The entry of that very name comes first, since "VA1R-CAN" begins with "VA1R" too.
int IndexOfName(const QComboBox& list, const QString& name)
{
    // The comparison ignores case. When no entry even begins with the name the result is -1, which
    // leaves the list without a selection.
    const int exact = list.findText(name, Qt::MatchFixedString);
    return exact >= 0 ? exact : list.findText(name, Qt::MatchStartsWith);
}

} // namespace

CProBaseSet::CProBaseSet(tagSheetContext& context)
    : CProjectSetPage(context), m_author(Named<QLineEdit>("author", Settings().Author)),
      m_version(Named<QLineEdit>("version", Settings().Version)),
      m_company(Named<QLineEdit>("company", Settings().Company)),
      m_description(Named<QLineEdit>("description", context.work.properties.description)),
      m_language(Named<QComboBox>("language")), m_series(Named<QComboBox>("series")),
      m_model(Named<QComboBox>("model")), m_modelDescription(Named<QLabel>("modelDescription")),
      m_seriesNotice(Named<QLabel>("seriesNotice"))
{
    CreateForm();
    // A long description shows its beginning.
    m_description->setCursorPosition(0);
    // The order must follow the numbers of DefaultEditor, LD 0, IL 1 and SFC 2, since OnKillActive
    // turns the index straight back into one. A stored number outside the list shows the ladder
    // diagram.
    m_language->addItems(
        {tr("Ladder diagram (LD)"), tr("Instruction list (IL)"), tr("Sequential function chart (SFC)")});
    const int language = static_cast<int>(context.work.properties.defaultEditor);
    m_language->setCurrentIndex(language >= 0 && language < m_language->count() ? language : 0);

    FillSeries();
    FillModels();
    m_model->setCurrentIndex(IndexOfName(*m_model, context.work.properties.mainModule.TypeName));
    // With no model selected the item data is invalid and reads as 0. An id that the series does
    // not know gives the description of an empty module.
    m_modelDescription->setText(
        context.Series().GetModuleProByID(m_model->currentData().value<quint16>()).value_or(tagModule()).Desciption);
    m_series->setEnabled(!context.services.state.IsMonitoring());
    m_model->setEnabled(!context.services.state.IsMonitoring());
    // The connections come after the lists are filled. Earlier, filling them would run the
    // handlers and overwrite the model in the working copy with the first of the list.
    connect(m_series, &QComboBox::currentIndexChanged, this, &CProBaseSet::OnSeriesChosen);
    connect(m_model, &QComboBox::currentIndexChanged, this, &CProBaseSet::OnModelChosen);
}

void CProBaseSet::CreateForm()
{
    const CProjectCenter& project = *m_context.session.GetProjectCenter();
    for (QLabel* label : {m_modelDescription, m_seriesNotice}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop);
        // Room for two lines is kept even while the text is empty, so that a short notice does not
        // push the form about.
        label->setMinimumHeight(2 * fontMetrics().lineSpacing());
    }
    auto* form = new QFormLayout(this);
    form->addRow(tr("Project:"), ReadOnlyField("name", QFileInfo(project.GetProjectPath()).completeBaseName()));
    form->addRow(tr("&Author:"), m_author);
    form->addRow(tr("&Version:"), m_version);
    form->addRow(tr("Com&pany:"), m_company);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(tr("Created:"), ReadOnlyField("created", project.GetCreationTime()));
    form->addRow(tr("Last saved:"), ReadOnlyField("saved", project.GetLastSaveTime()));
    form->addRow(tr("Default &language:"), m_language);
    form->addRow(tr("PLC &series:"), m_series);
    form->addRow(tr("PLC &model:"), m_model);
    form->addRow(QString(), m_modelDescription);
    form->addRow(QString(), m_seriesNotice);
}

void CProBaseSet::FillSeries()
{
    if (m_libraries.empty())
        m_context.services.prompts.ShowError(
            tr("There is no description of a PLC series in %1.").arg(g_ModulesFolder()));
    for (const tagModuleLib& library : m_libraries)
        m_series->addItem(library.Name);
    m_series->setCurrentIndex(IndexOfName(*m_series, m_context.work.properties.library.Name));
}

void CProBaseSet::FillModels()
{
    // Once the signals are connected, clear() reports index -1, which OnModelChosen ignores, and
    // the first item added becomes the current one. In this way a new series selects its first
    // model and writes it to the working copy.
    m_model->clear();
    for (const tagModule& model : m_context.Series().GetMainModule())
        m_model->addItem(model.TypeName, model.TypeID);
}

void CProBaseSet::OnSeriesChosen()
{
    tagModuleLib& chosen = m_context.work.properties.library;
    const tagModuleLib& library = m_libraries.at(m_series->currentIndex());
    // The queryers are held apart until they prove usable. If they are not, the context keeps its
    // old ones and the list goes back to the old series, with its signals blocked so that this
    // handler does not run again.
    tagModuleQueryers queryers = g_CreateModuleQueryer(library.Path);
    if (!queryers) {
        const QSignalBlocker quiet(m_series);
        m_series->setCurrentIndex(IndexOfName(*m_series, chosen.Name));
        Refuse(*m_series, tr("The description of the series %1 cannot be read.").arg(library.Name));
        return;
    }
    m_context.queryers = std::move(queryers);
    const QString ownSeries = m_context.session.GetMainModuleName();
    // This must come before the library is replaced, so that the copy still holds the own series
    // with its model and ranges. Going from one foreign series to another leaves the copy as it
    // is.
    if (chosen.Name == ownSeries)
        m_beforeOtherSeries = m_context.work;
    // The series with a 2 in their names have other elements than the rest.
    if (library.Name.contains(u'2') != chosen.Name.contains(u'2'))
        CopyRetentiveRanges(m_context.Defaults(), Settings());
    // "chosen" refers into the working copy, so the tests above had to see the old name first.
    // From "RI2D" to "VA1R" the ranges are reset to the defaults; from "VA1R" to "VA1R-CAN" they
    // stay.
    chosen = library;
    FillModels();
    // FillModels has just selected the first model, so the remembered one is selected after it,
    // and OnModelChosen carries that into the working copy.
    if (library.Name == ownSeries) {
        CopyRetentiveRanges(m_beforeOtherSeries.settings, Settings());
        m_model->setCurrentIndex(IndexOfName(*m_model, m_beforeOtherSeries.properties.mainModule.TypeName));
    }
    m_seriesNotice->setText(
        library.Name == ownSeries ? QString() : tr("Another series resets the modules and the settings of the ports."));
}

void CProBaseSet::OnModelChosen()
{
    if (m_model->currentIndex() < 0)
        return;
    // A model that the series cannot find leaves the earlier one, and its description, in place.
    if (const auto model = m_context.Series().GetModuleProByID(m_model->currentData().value<quint16>())) {
        m_context.work.properties.mainModule = *model;
        m_modelDescription->setText(model->Desciption);
    }
}

bool CProBaseSet::OnKillActive()
{
    // The texts are taken as typed, without a check, and the result is always true, so this page
    // never holds the user back.
    Settings().Author = m_author->text();
    Settings().Version = m_version->text();
    Settings().Company = m_company->text();
    m_context.work.properties.description = m_description->text();
    m_context.work.properties.defaultEditor = static_cast<DefaultEditor>(m_language->currentIndex());
    return true;
}
