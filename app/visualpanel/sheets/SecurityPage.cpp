/*
 * Edits two alike settings, each a fixed value or a PLC bit, with widgets built by MakeState.
 * ApplyMode shows the field that fits the chosen radio button and hides the other. Validate passes
 * both settings through CheckElement before it writes anything, so a refused bit leaves the object
 * as it was.
 */
#include "app/visualpanel/sheets/SecurityPage.h"

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

CDlgControlSecurity::CDlgControlSecurity(CDlgTabSheet& sheet, CControl& object)
    : CDlgTabPage(sheet, tr("Operation")), m_object(object)
{
    auto* layout = new QVBoxLayout(this);
    const ControlFlags flags = object.GetFlags();

    auto* enabling = new QGroupBox(tr("Enabling"));
    m_enable = MakeState(enabling, "enable", tr("&Fixed:"), tr("F&ollows the PLC bit:"), tr("&Enabled"));
    m_enable.value->setChecked(object.GetEnable());
    m_enable.element->SetElementText(object.GetEnableElementTag());
    (object.GetEnableMode() ? m_enable.followsElement : m_enable.fixed)->setChecked(true);
    // Disabling the group also disables the widgets in it, which is how CheckElement recognises a
    // setting that the kind cannot follow.
    enabling->setEnabled(flags.testFlag(ControlFlag::HasEnableState));
    layout->addWidget(enabling);

    auto* showing = new QGroupBox(tr("Visibility"));
    m_visible = MakeState(showing, "visible", tr("F&ixed:"), tr("Follo&ws the PLC bit:"), tr("&Visible"));
    m_visible.value->setChecked(object.GetVisible());
    m_visible.element->SetElementText(object.GetVisibleElementTag());
    (object.GetVisibleMode() ? m_visible.followsElement : m_visible.fixed)->setChecked(true);
    showing->setEnabled(flags.testFlag(ControlFlag::OccupiesRect));
    layout->addWidget(showing);
    layout->addStretch();

    ApplyMode(m_enable);
    ApplyMode(m_visible);
}

// Builds one setting's widgets, whose object names start with `name`: "enable" gives
// "enableFixed", "enableFollowsElement", "enableValue" and "enableElement". The layout set on the
// group makes it their parent, so the returned struct holds plain pointers and owns nothing.
CDlgControlSecurity::tagState CDlgControlSecurity::MakeState(QGroupBox* group, const QString& name,
                                                             const QString& fixedText, const QString& elementText,
                                                             const QString& valueText)
{
    // The initialisers must keep the order of the struct's members; the two radio buttons have the
    // same type, so swapping them would still compile.
    tagState state{new QRadioButton(fixedText), new QRadioButton(elementText), new QCheckBox(valueText),
                   CreateElementControl(name + "Element", false, DataType::Bool, {})};
    state.fixed->setObjectName(name + "Fixed");
    state.followsElement->setObjectName(name + "FollowsElement");
    state.value->setObjectName(name + "Value");
    auto* choice = new QButtonGroup(group);
    choice->addButton(state.fixed);
    choice->addButton(state.followsElement);

    auto* grid = new QGridLayout(group);
    grid->addWidget(state.fixed, 0, 0);
    grid->addWidget(state.value, 0, 1);
    grid->addWidget(state.followsElement, 1, 0, Qt::AlignTop);
    grid->addWidget(state.element, 1, 1);
    grid->setColumnStretch(1, 1);
    // The field's place stays reserved while it is hidden, so that the page does not jump.
    QSizePolicy keepPlace = state.element->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    state.element->setSizePolicy(keepPlace);

    // The lambda copies the struct of pointers, because the local variable is gone by the time a
    // button is toggled.
    for (QRadioButton* radio : {state.fixed, state.followsElement})
        connect(radio, &QRadioButton::toggled, this, [state] { ApplyMode(state); });
    return state;
}

// Hidden fields keep their contents, so switching back and forth loses nothing.
void CDlgControlSecurity::ApplyMode(const tagState& state)
{
    const bool follows = state.followsElement->isChecked();
    state.value->setVisible(!follows);
    state.element->setVisible(follows);
}

// Sets `tag` only when an editable setting follows a valid bit. In the other cases it stays as the
// caller filled it.
bool CDlgControlSecurity::CheckElement(const tagState& state, const QString& message, QString& tag)
{
    // A state that the kind cannot follow keeps what its file said: the user could not mend it here.
    if (!state.followsElement->isChecked() || !state.followsElement->isEnabled())
        return true;
    if (!state.element->IsValid())
        return Refuse(*state.element, message);
    tag = state.element->GetElementText();
    return true;
}

bool CDlgControlSecurity::Validate(bool checkOnly)
{
    // Starting from the stored tags means that a setting switched to a fixed value still keeps its
    // old bit in the object.
    QString enableTag = m_object.GetEnableElementTag();
    QString visibleTag = m_object.GetVisibleElementTag();
    // The second check runs only if the first passed, so the user sees one message at a time.
    if (!CheckElement(m_enable, tr("Enter the PLC bit that enables the object, such as M0."), enableTag) ||
        !CheckElement(m_visible, tr("Enter the PLC bit that shows the object, such as M0."), visibleTag))
        return false;
    if (checkOnly)
        return true;
    // Mode, value and tag are all written whichever mode is chosen, including the value whose
    // check box is hidden.
    m_object.SetEnableMode(m_enable.followsElement->isChecked());
    m_object.SetEnable(m_enable.value->isChecked());
    m_object.SetEnableElementTag(enableTag);
    m_object.SetVisibleMode(m_visible.followsElement->isChecked());
    m_object.SetVisible(m_visible.value->isChecked());
    m_object.SetVisibleElementTag(visibleTag);
    return true;
}
