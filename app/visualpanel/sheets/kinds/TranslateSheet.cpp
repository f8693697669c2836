/*
 * Builds the property sheet of a translate object: one page that copies the object's settings into
 * its fields and writes them back when they pass. The constructor fills the combos first and then
 * selects the stored values, since a selection needs its item to be there. A change of the mode
 * combo swaps the fields of one mode for those of the other. Validate reads the fields in whatever
 * mode is selected and touches the object only after the last check has passed.
 */
#include "app/visualpanel/sheets/kinds/TranslateSheet.h"

#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/PageFields.h"
#include "datamodel/core/TextFunctions.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <map>

CDlgTranslateGeneral::CDlgTranslateGeneral(CDlgTabSheet& sheet, CTranslate& translate)
    : CDlgTabPage(sheet, tr("General")), m_object(translate),
      m_description(CPageFields::Edit("description", translate.GetDescription())),
      m_mode(CPageFields::Combo("positionMode")), m_target(CPageFields::Combo("targetObject")),
      m_path(CPageFields::Combo("pathObject")), m_elementLabel(new QLabel(tr("&Element:"))),
      m_element(CreateElementControl("readElement", true, CPageFields::NumberTypes, translate.ReadElementTag)),
      m_maximumLabel(new QLabel(tr("Value at the &end of the path:"))),
      m_maximum(CPageFields::Edit("proportionMax", FormatLooksBestNumber(6, translate.ProportionMax))),
      m_durationLabel(new QLabel(tr("&Time of one pass:"))), m_duration(CPageFields::Combo("duration")),
      m_repeatLabel(new QLabel(tr("At the end of the &path:"))), m_repeat(CPageFields::Combo("repeatMode")),
      m_countLabel(new QLabel(tr("&Passes:"))), m_count(CPageFields::Combo("repeatCount"))
{
    // Each combo item carries the enum value or number as its data, and the selections and
    // Validate go by that data. Items can therefore be reordered or retranslated without changing
    // what is stored.
    m_mode->addItem(tr("Automatic"), static_cast<int>(PositionMode::Auto));
    m_mode->addItem(tr("By the value of an element"), static_cast<int>(PositionMode::Proportion));
    CPageFields::AddTimes(*m_duration, ShortestDuration, LongestDuration, 500, CPageFields::SecondsPattern());
    m_repeat->addItem(tr("Start again"), static_cast<int>(RepeatMode::Restart));
    m_repeat->addItem(tr("Come back"), static_cast<int>(RepeatMode::Reverse));
    // Endless repetition is stored as -1, so the list runs from -1 straight to 1 and offers no 0.
    m_count->addItem(tr("Without end"), -1);
    for (int count = 1; count <= MostRepeats; ++count)
        m_count->addItem(QString::number(count), count);
    // These labels are made by hand because ApplyMode has to hide them with their fields. A form
    // row given a finished label does not link the two, so the buddy is set here for the label's
    // shortcut key to reach the field.
    for (auto [label, field] : {std::pair<QLabel*, QWidget*>{m_elementLabel, m_element},
                                {m_maximumLabel, m_maximum},
                                {m_durationLabel, m_duration},
                                {m_repeatLabel, m_repeat},
                                {m_countLabel, m_count}})
        label->setBuddy(field);

    CPageFields::SelectData(*m_mode, static_cast<int>(translate.Mode));
    FillObjects(*m_target, static_cast<quint32>(ControlFlag::TranslateTarget), translate.TargetObjectID);
    FillObjects(*m_path, static_cast<quint32>(ControlFlag::TranslatePath), translate.PathObjectID);
    CPageFields::SelectData(*m_duration, static_cast<int>(translate.Duration));
    CPageFields::SelectData(*m_repeat, static_cast<int>(translate.Repeat));
    CPageFields::SelectData(*m_count, translate.RepeatCount);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(tr("&Object to move:"), m_target);
    form->addRow(tr("&Along:"), m_path);
    form->addRow(tr("&Moves:"), m_mode);
    form->addRow(m_elementLabel, m_element);
    form->addRow(m_maximumLabel, m_maximum);
    form->addRow(m_durationLabel, m_duration);
    form->addRow(m_repeatLabel, m_repeat);
    form->addRow(m_countLabel, m_count);
    // The first call comes after the rows are added: the layout has by then made the page the
    // parent of the labels, and showing a label without a parent would open it as a window of its
    // own. The call is needed because activated fires only on a choice by the user, not on the
    // selections above.
    ApplyMode();
    connect(m_mode, &QComboBox::activated, this, &CDlgTranslateGeneral::ApplyMode);
}

void CDlgTranslateGeneral::FillObjects(QComboBox& list, quint32 flag, int selected)
{
    const CContainer* container = m_object.GetContainer();
    const CVisualPanelCtx* panel = container ? container->GetSettings() : nullptr;
    // Without a container or panel the list stays empty with no current index, which Validate
    // refuses.
    if (!panel)
        return;
    // The map orders the candidates by object ID, whatever their order on the panel: IDs 7 and 3
    // are listed as 3, 7.
    std::map<int, QString> candidates;
    for (const auto& object : panel->GetObjects()) {
        // The translate itself is left out, so it can be neither its own target nor its own path.
        if (object->GetObjectID() != m_object.GetObjectID() && (object->GetFlags().toInt() & flag)) {
            const QString name = object->GetDefaultName();
            candidates.emplace(object->GetObjectID(), name.isEmpty() ? QStringLiteral("???") : name);
        }
    }
    for (const auto& [id, name] : candidates)
        list.addItem(name, id);
    // findData gives -1 when the stored ID is not among the candidates, for example 5 in a list of
    // 3 and 7. The combo then shows no choice, and the user has to pick one before Validate
    // passes.
    list.setCurrentIndex(list.findData(selected));
}

void CDlgTranslateGeneral::ApplyMode()
{
    const auto mode = static_cast<PositionMode>(CPageFields::SelectedData(*m_mode, 0));
    if (mode != PositionMode::Auto && mode != PositionMode::Proportion)
        return;
    const bool placed = mode == PositionMode::Proportion;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_elementLabel, m_element, m_maximumLabel, m_maximum})
        widget->setVisible(placed);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_durationLabel, m_duration, m_repeatLabel, m_repeat, m_countLabel, m_count})
        widget->setVisible(!placed);
}

bool CDlgTranslateGeneral::Validate(bool checkOnly)
{
    if (m_target->currentIndex() < 0)
        return Refuse(*m_target, tr("Choose the object that the translate moves."));
    if (m_path->currentIndex() < 0)
        return Refuse(*m_path, tr("Choose the line or polygon along which the translate moves its object. Draw "
                                  "one first where the panel has none."));
    const auto mode = static_cast<PositionMode>(CPageFields::SelectedData(*m_mode, 0));
    const double maximum = LeadingDouble(m_maximum->text().trimmed());
    if (mode == PositionMode::Proportion) {
        if (!m_element->IsValid())
            return Refuse(*m_element, CPageFields::ReadElementRefused());
        // Written as a negated comparison so that a NaN is refused along with 0 and negative
        // values.
        if (!(maximum > 0.0))
            return Refuse(*m_maximum, tr("The value at the end of the path must be above 0, such as 1000."));
    }
    if (checkOnly)
        return true;
    m_object.SetDescription(m_description->text());
    m_object.Mode = mode;
    m_object.TargetObjectID = CPageFields::SelectedData(*m_target);
    m_object.PathObjectID = CPageFields::SelectedData(*m_path);
    // The element was checked only in the placing mode, so in the automatic mode the object keeps
    // the tag it had.
    if (mode == PositionMode::Proportion)
        m_object.ReadElementTag = m_element->GetElementText();
    m_object.ProportionMax = maximum;
    m_object.Duration = static_cast<quint32>(CPageFields::SelectedData(*m_duration, ShortestDuration));
    m_object.Repeat = static_cast<RepeatMode>(CPageFields::SelectedData(*m_repeat, 0));
    m_object.RepeatCount = CPageFields::SelectedData(*m_count, -1);
    return true;
}

CDlgTranslate::CDlgTranslate(CTranslate& translate, tagSheetServices services, QWidget* parent)
    : CDlgTabSheet(&translate, std::move(services), parent)
{
    AddPage(std::make_unique<CDlgTranslateGeneral>(*this, translate));
    SetObjectCaption(tr("Translate"));
}
