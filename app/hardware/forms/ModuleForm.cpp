/*
 * Gives the module forms their controls and moves values between these and the records. Each Add
 * method registers how its control is shown; Fill runs all of these under a CFilling guard, so
 * that showing a value does not count as a change. A user's action goes the other way: MayChange
 * first settles a number still being edited, then the setter stores the value, and Changed updates
 * what depends on it and marks the document. Numbers also pass CheckNumber, which accepts,
 * corrects or refuses them on Enter, on a step or when the field loses the focus.
 */
#include "app/hardware/forms/ModuleForm.h"

#include "app/hardware/forms/NumberField.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/FlagChoice.h"
#include "datamodel/hardware/HDSetData.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

// The index counts from 0 and the name from 1: unit ch, index 0 and field Mode give ch1Mode.
QString RepeatedName(const char* unit, int index, const char* field)
{
    return QString("%1%2%3").arg(unit).arg(index + 1).arg(field);
}

CModuleForm::CModuleForm(CMDIDocument& hardware, int moduleIndex)
    : CEditorView(hardware), m_nModuleIndex(moduleIndex), m_body(new QVBoxLayout(this)), m_title(new QLabel)
{
    // A click on the background takes the focus from the field being edited, so that its check runs.
    setFocusPolicy(Qt::ClickFocus);
    m_title->setObjectName("formTitle");
    QFont font = m_title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    m_title->setFont(font);
    m_body->addWidget(m_title);
}

CModuleForm::~CModuleForm() = default;

CHDSetData& CModuleForm::Hardware() const
{
    return *Services().module.GetDataCenter().GetHDSetDataPtr();
}

// Points into the project's list of modules, so the result must not be kept while that list may
// change. It is null once the form is detached or when its index is outside the list.
tagModule* CModuleForm::Module() const
{
    std::vector<tagModule>& modules = *Hardware().GetHDsetProAddr();
    if (m_detached || m_nModuleIndex < 0 || m_nModuleIndex >= static_cast<int>(modules.size()))
        return nullptr;
    return &modules[m_nModuleIndex];
}

QString CModuleForm::Title() const
{
    const tagModule* module = Module();
    return module ? module->TypeName : QString();
}

void CModuleForm::OnInitialUpdate()
{
    // The controls are built once, however often this runs. It cannot be done in the constructor,
    // where a call of Build would not reach the derived class.
    if (!std::exchange(m_built, true)) {
        Build();
        // Added after Build, so that the stretch lies below everything that the form has put into
        // its columns.
        for (QVBoxLayout* column : m_columns)
            column->addStretch(1);
        m_body->addStretch(1);
        if (const std::optional<HelpContext> topic = HelpTopic())
            AddCommand(Command::ContextHelp, [this, topic] { Services().help.WinHelp(*topic); });
    }
    Fill();
}

// A detached form has no module to read, so it keeps what it shows.
void CModuleForm::Refresh()
{
    if (!m_detached)
        Fill();
}

void CModuleForm::Fill()
{
    const CFilling filling(*this);
    m_title->setText(Title());
    // The bindings show the records' values; the enabling comes afterwards in UpdateControls.
    for (const tagBinding& binding : m_bindings)
        binding.show();
    UpdateControls();
}

// Takes its own guard, because Changed also calls it outside Fill.
void CModuleForm::UpdateControls()
{
    const CFilling filling(*this);
    for (const auto& [control, enabled] : m_enabling)
        control->setEnabled(enabled());
    for (const auto& refresh : m_refreshers)
        refresh();
}

void CModuleForm::OnActivated()
{
    Services().workspace.UpdateWorkspaceTab(false);
}

void CModuleForm::OnDeactivated()
{
    Services().workspace.UpdateWorkspaceTab(false);
}

void CModuleForm::Detach()
{
    // Set before the base class detaches, so that Module already gives null and checks and changes
    // are already off during that call.
    m_detached = true;
    CEditorView::Detach();
}

// Showing values is no change, and a detached form must not touch the document's mark.
void CModuleForm::MarkModified()
{
    if (!IsFilling() && !m_detached)
        GetDocument().SetModifiedFlag(true);
}

// Brings the enabling and the refreshers up to date but does not show the bound values again. A
// setter that alters values of other controls must therefore call Fill itself.
void CModuleForm::Changed()
{
    UpdateControls();
    MarkModified();
}

QGroupBox& CModuleForm::AddGroup(const QString& title, const QString& objectName, QBoxLayout* into)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(objectName);
    (into ? into : m_body)->addWidget(group);
    return *group;
}

std::vector<QVBoxLayout*> CModuleForm::AddColumns(int count)
{
    auto* row = new QHBoxLayout;
    m_body->addLayout(row);
    std::vector<QVBoxLayout*> columns;
    for (int index = 0; index < count; ++index) {
        auto* column = new QVBoxLayout;
        row->addLayout(column, 1);
        columns.push_back(column);
    }
    // Remembered so that OnInitialUpdate can close each column with a stretch once the form is
    // built.
    m_columns.insert(m_columns.end(), columns.begin(), columns.end());
    return columns;
}

QGridLayout& CModuleForm::AddGrid(QGroupBox& group)
{
    auto* grid = new QGridLayout(&group);
    // Column 2 takes the spare width, so the labels and fields in columns 0 and 1 stay together on
    // the left.
    grid->setColumnStretch(2, 1);
    return *grid;
}

namespace {

/// Label and field side by side in a new row; a field without a label takes both columns.
void AddRow(QGridLayout& where, const QString& label, QWidget& field)
{
    // An empty grid already counts one row, so the first row added is row 1.
    const int row = where.rowCount();
    if (label.isEmpty()) {
        where.addWidget(&field, row, 0, 1, 2);
        return;
    }
    auto* caption = new QLabel(label);
    caption->setObjectName(field.objectName() + "Label");
    // Lets a shortcut letter in the label move the focus to the field.
    caption->setBuddy(&field);
    where.addWidget(caption, row, 0);
    where.addWidget(&field, row, 1);
}

void AddToLayout(QLayout& where, QWidget& control)
{
    // A grid needs a row and a span over the label and field columns, which the general addWidget
    // cannot give.
    if (auto* grid = qobject_cast<QGridLayout*>(&where))
        grid->addWidget(&control, grid->rowCount(), 0, 1, 2);
    else
        where.addWidget(&control);
}

} // namespace

QComboBox& CModuleForm::AddList(QGridLayout& where, const QString& name, const QString& label,
                                const QStringList& entries, Getter get, Setter set)
{
    QComboBox& list = MakeList(name, entries, std::move(get), std::move(set));
    AddRow(where, label, list);
    return list;
}

QComboBox& CModuleForm::AddList(QGridLayout& where, int row, int column, const QString& name,
                                const QStringList& entries, Getter get, Setter set, Rechoosing rechoosing)
{
    QComboBox& list = MakeList(name, entries, std::move(get), std::move(set), rechoosing);
    where.addWidget(&list, row, column);
    return list;
}

// Makes the list and binds it both ways but places it nowhere; the AddList methods put it into
// their layout.
QComboBox& CModuleForm::MakeList(const QString& name, const QStringList& entries, Getter get, Setter set,
                                 Rechoosing rechoosing)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(entries);
    m_bindings.push_back({list, [list, get] {
                              // An index that the list does not have selects nothing.
                              const int index = get();
                              list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
                          }});
    // Qt sends activated only for a choice by the user, so filling the list does not reach the
    // setter. It also comes when the same entry is chosen again, which is what rechoosing decides
    // about.
    connect(list, &QComboBox::activated, this, [this, get, set, rechoosing](int index) {
        if (!MayChange() || index < 0 || (rechoosing == Rechoosing::ChangesNothing && index == get()))
            return;
        set(index);
        Changed();
    });
    return *list;
}

QCheckBox& CModuleForm::AddCheck(QLayout& where, const QString& name, const QString& text, Getter get, Setter set)
{
    auto* check = new QCheckBox(text);
    check->setObjectName(name);
    AddToLayout(where, *check);
    m_bindings.push_back({check, [check, get] { check->setChecked(get() != 0); }});
    // Qt sends clicked only for the user's action and not for setChecked, so showing the record's
    // value stores nothing.
    connect(check, &QCheckBox::clicked, this, [this, set](bool checked) {
        if (!MayChange())
            return;
        set(checked ? 1 : 0);
        Changed();
    });
    return *check;
}

// Radio buttons that name the same group share one QButtonGroup, which the first of them creates.
QButtonGroup& CModuleForm::RadioGroup(const QString& name)
{
    QButtonGroup*& group = m_radioGroups[name];
    if (!group) {
        group = new QButtonGroup(this);
        group->setObjectName(name);
    }
    return *group;
}

QAbstractButton& CModuleForm::AddRadio(QLayout& where, const QString& groupName, const QString& name,
                                       const QString& text, int value, Getter get, Setter set)
{
    auto* radio = new QRadioButton(text);
    radio->setObjectName(name);
    AddToLayout(where, *radio);
    QButtonGroup& group = RadioGroup(groupName);
    group.addButton(radio, value);
    m_bindings.push_back({radio, [radio, &group, get, value] {
                              // A value that no button has leaves them all clear.
                              group.setExclusive(false);
                              // An exclusive group would not let its checked button be cleared, so
                              // exclusiveness is off for this line. With buttons 0 to 2 and a
                              // stored 7, each binding clears its own button and none stays
                              // checked.
                              radio->setChecked(get() == value);
                              group.setExclusive(true);
                          }});
    connect(radio, &QRadioButton::clicked, this, [this, set, value] {
        if (!MayChange())
            return;
        set(value);
        Changed();
    });
    return *radio;
}

CNumberField& CModuleForm::AddNumber(QGridLayout& where, const QString& name, const QString& label, int first, int last,
                                     Getter get, Setter set, std::function<QString()> refused)
{
    CNumberField& field = MakeNumber(name, first, last, std::move(get), std::move(set), std::move(refused));
    AddRow(where, label, field);
    return field;
}

CNumberField& CModuleForm::AddNumber(QGridLayout& where, int row, int column, const QString& name, int first, int last,
                                     Getter get, Setter set, std::function<QString()> refused)
{
    CNumberField& field = MakeNumber(name, first, last, std::move(get), std::move(set), std::move(refused));
    where.addWidget(&field, row, column);
    return field;
}

// Sets what a refused number goes back to, in place of the value from before the typing. It must
// follow the making of the field, since an unknown field is ignored.
void CModuleForm::RestoreRefusedTo(const CNumberField& field, Getter restore)
{
    if (tagNumber* number = NumberOf(&field))
        number->restore = std::move(restore);
}

// Has the number judged at each keystroke that leaves a digit in the field, and not only when the
// editing ends.
void CModuleForm::CheckWhileTyping(const CNumberField& field)
{
    if (tagNumber* number = NumberOf(&field))
        number->whileTyping = true;
}

CNumberField& CModuleForm::MakeNumber(const QString& name, int first, int last, Getter get, Setter set,
                                      std::function<QString()> refused)
{
    auto* field = new CNumberField;
    field->setObjectName(name);
    field->SetRange(first, last);
    // Copies the getter, so it must stand before the next line, which moves the getter away.
    m_bindings.push_back({field, [field, get] { field->SetValue(get()); }});
    m_numbers.push_back({field, std::move(get), std::move(set), std::move(refused)});
    field->installEventFilter(this);
    // Runs before any handler of the form that stores the typed number.
    connect(field, &QLineEdit::textEdited, this, [this, field] {
        // Looked up by its field at each signal, as adding further numbers may move the entries.
        tagNumber* number = NumberOf(field);
        if (!number || IsFilling())
            return;
        // Keeps the value from before the first keystroke. If the record holds 100 and a handler
        // stores 9, 99 and 999 while they are typed, a refusal can still go back to 100.
        if (!number->typedFrom)
            number->typedFrom = number->get();
        // A field cleared to be typed anew, or a sign in front of the digits yet to come, is a number on its way: it
        // is judged once it has a digit, or when it is left without one.
        if (number->whileTyping && field->HasNumber())
            CheckNumber(*number);
    });
    connect(field, &QLineEdit::returnPressed, this, [this, field] {
        if (tagNumber* number = NumberOf(field))
            CheckNumber(*number);
    });
    connect(field, &CNumberField::stepped, this, [this, field] {
        if (tagNumber* number = NumberOf(field))
            CheckNumber(*number);
    });
    return *field;
}

// The given check replaces the range test: it may accept the number, answer with another one, or
// refuse it by answering with none.
CNumberField& CModuleForm::AddCheckedNumber(QGridLayout& where, const QString& name, const QString& label, int first,
                                            int last, Getter get, Setter set, Check check)
{
    CNumberField& field = AddNumber(where, name, label, first, last, std::move(get), std::move(set));
    NumberOf(&field)->check = std::move(check);
    return field;
}

// Shows a text in an edit that the caller made. Nothing is stored from here, so a caller that
// allows typing must connect the edit itself.
void CModuleForm::AddBoundEdit(QGridLayout& where, const QString& label, QLineEdit& edit, std::function<QString()> text)
{
    AddRow(where, label, edit);
    m_bindings.push_back({&edit, [&edit, text = std::move(text)] { edit.setText(text()); }});
}

QPushButton& CModuleForm::AddButton(QLayout& where, const QString& name, const QString& text,
                                    std::function<void()> onClick)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    AddToLayout(where, *button);
    // A number still being edited is settled before the button acts, so the action works on the
    // record as the user sees it.
    connect(button, &QPushButton::clicked, this, [this, onClick] {
        if (MayChange())
            onClick();
    });
    return *button;
}

QLabel& CModuleForm::AddLabel(QLayout& where, const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    AddToLayout(where, *label);
    return *label;
}

void CModuleForm::EnableWhen(QWidget& control, std::function<bool()> enabled)
{
    m_enabling.emplace_back(&control, std::move(enabled));
}

void CModuleForm::AddDefaultAndHelp(const QString& defaultTip, const tagHelpButton& help)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_body->addLayout(row);
    // The new values are shown before the project is marked, because MarkModified does nothing
    // while the form is filling.
    AddButton(*row, "defaults", tr("&Default"), [this] {
        RestoreDefaults();
        Fill();
        MarkModified();
    }).setToolTip(defaultTip);
    // Without a function to show help there is no Help button.
    if (help.show)
        AddButton(*row, "help", tr("&Help"), help.show).setToolTip(help.toolTip);
}

void CModuleForm::AddDefaultAndHelp(HelpButton button)
{
    tagHelpButton help{tr("Explains this form (F1)"), {}};
    // The function stays empty for a form without a help topic or when the caller hides the
    // button, and the button is then left out.
    if (HelpTopic() && button == HelpButton::Shown)
        help.show = [this] { Services().help.WinHelp(*HelpTopic()); };
    AddDefaultAndHelp(tr("Gives every setting of this form its default value"), help);
}

// For dialogs that were given the record itself: only the modified mark is left to do here when
// they are accepted.
void CModuleForm::RunSettingsDialog(QDialog& dialog)
{
    if (dialog.exec() == QDialog::Accepted)
        MarkModified();
}

// Gives null for a null pointer and for any widget that is not one of the form's numbers, so
// callers may pass whatever has the focus.
CModuleForm::tagNumber* CModuleForm::NumberOf(const QObject* field)
{
    const auto found = std::ranges::find(m_numbers, field, &tagNumber::field);
    return found == m_numbers.end() ? nullptr : &*found;
}

// Returns false only when the number was refused. An accepted or corrected number is stored if it
// differs from the record; a refused one is replaced by the record's value and keeps the focus.
bool CModuleForm::CheckNumber(tagNumber& number, bool byFocusLoss)
{
    // The warning and the moves of focus below can make the field lose the focus again, and
    // m_checking keeps that from starting a second check.
    if (m_checking || m_detached || IsFilling() || !number.field->isEnabled())
        return true;
    const QScopedValueRollback checking(m_checking, true);
    // Used up by each check, so the next typing starts from the value that the record then holds.
    const std::optional<int> typedFrom = std::exchange(number.typedFrom, std::nullopt);
    // An empty field is refused as a number outside the range is: the record never takes a 0 that nobody typed.
    const bool hasNumber = number.field->HasNumber();
    std::optional<int> taken;
    if (hasNumber) {
        // With a range of 0 to 100 and no check of its own, 50 is taken and 500 is refused. With a
        // check, its answer alone decides, and it may take 100 for a typed 500.
        taken = number.field->Value();
        if (number.check)
            taken = number.check(*taken);
        else if (!number.field->AcceptsTyped())
            taken.reset();
    }
    if (!taken) {
        // The input counts as invalid only on forms whose refusals keep the user there.
        m_bInputValid = !m_refusalsKeepTheUser;
        m_refusedByFocusLoss = byFocusLoss;
        if (!number.check || !hasNumber) {
            const QString message = number.refused ? number.refused() : QString();
            Services().prompts.Warn(message.isEmpty() ? number.field->RangeMessage() : message);
        }
        // A check of the form's own has already said what the record takes.
        const std::optional<int> restored = number.restore ? number.restore() : number.check ? std::nullopt : typedFrom;
        // The restore function has the first say; without one, a field with its own check restores
        // nothing, and the others return to the value from before the typing. The setter is needed
        // because a handler may have stored the refused number already.
        if (restored && *restored != number.get()) {
            number.set(*restored);
            Changed();
        }
        const CFilling filling(*this);
        // Shows what the record really holds now, which also covers a setter that stored something
        // other than it was given.
        number.field->SetValue(number.get());
        number.field->setFocus();
        number.field->selectAll();
        return false;
    }
    m_refusedByFocusLoss = false;
    if (m_acceptingMakesInputValid)
        m_bInputValid = true;
    // Compares the text and not the value, so that a typed 007 is shown as 7. The number is
    // written in the field's own base.
    if (number.field->text() != QString::number(*taken, number.field->GetBase())) {
        const bool cut = *taken != number.field->TypedValue();
        {
            const CFilling filling(*this);
            number.field->SetValue(*taken);
        }
        // While typing goes on, a corrected number is selected as a whole, so the next digit
        // starts a new number and is not added to the corrected one.
        if (cut && number.whileTyping) {
            number.field->setFocus();
            number.field->selectAll();
        }
    }
    // Passing through a field without a change must not mark the project as modified.
    if (*taken != number.get()) {
        number.set(*taken);
        Changed();
    }
    return true;
}

// Must be asked before any setter runs. False means that the action is dropped because the form is
// detached or a number has just been refused.
bool CModuleForm::MayChange()
{
    if (m_detached)
        return false;
    // The click that took the focus from a refused number is not carried out, nor what shows it.
    if (std::exchange(m_refusedByFocusLoss, false) || !CheckPendingInput()) {
        // The control that was clicked has already changed its own look, so filling the form puts
        // it back to what the record holds.
        Fill();
        return false;
    }
    return true;
}

bool CModuleForm::CheckPendingInput()
{
    // Covers actions that leave the focus in the number, such as a shortcut, where no loss of
    // focus has checked it yet.
    tagNumber* number = NumberOf(QApplication::focusWidget());
    // A refusal that only restores the value lets the user go on.
    return !number || CheckNumber(*number) || !m_refusalsKeepTheUser;
}

bool CModuleForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or a switch to another window takes the focus only for a while, so the
        // number may stay unfinished and no warning appears.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (tagNumber* number = NumberOf(watched))
                CheckNumber(*number, true);
        }
    }
    // The field still gets the event, as the check only looks on.
    return QWidget::eventFilter(watched, event);
}

void CModuleForm::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

// Serves any form with an RS232 port. The records come through functions that are called at each
// use, and the layout may be a grid or a box.
void CModuleForm::AddRS232Protocol(QLayout& where, std::function<tagRS232&()> protocol,
                                   std::function<tagFreedomSet&()> freedom, std::function<tagModbusSet&()> modbus)
{
    // Presents the record's three flags as one index: 0 for the own protocol, 1 for the free one
    // and 2 for Modbus, in the order of the names and texts below.
    const auto choice = [protocol] {
        tagRS232& flags = protocol();
        return CFlagChoice(flags.OwnProtocol, flags.Freedom, flags.Modbus);
    };
    const QString texts[] = {CPortTexts::Protocol(PortProtocol::Own), CPortTexts::Protocol(PortProtocol::Freedom),
                             CPortTexts::Protocol(PortProtocol::Modbus)};
    const char* names[] = {"ownProtocol", "freeProtocol", "modbusProtocol"};
    for (int index = 0; index < 3; ++index) {
        // No radio button has the value -1, so that answer leaves all three clear.
        AddRadio(
            where, "rs232Protocol", names[index], texts[index], index, [choice] { return choice().Chosen(-1); },
            [choice](int chosen) { choice().Choose(chosen); });
    }
    auto* buttons = new QHBoxLayout;
    // A nested layout is not a widget, so AddToLayout cannot place it and both kinds of layout are
    // handled here.
    if (auto* grid = qobject_cast<QGridLayout*>(&where))
        grid->addLayout(buttons, grid->rowCount(), 0, 1, 2);
    else if (auto* box = qobject_cast<QBoxLayout*>(&where))
        box->addLayout(buttons);
    QPushButton& freeButton =
        AddButton(*buttons, "freeProtocolSettings", CPortTexts::SettingsButton(PortProtocol::Freedom), [this, freedom] {
            CFreedomSet dialog(freedom(), this);
            RunSettingsDialog(dialog);
        });
    QPushButton& modbusButton =
        AddButton(*buttons, "modbusSettings", CPortTexts::SettingsButton(PortProtocol::Modbus), [this, modbus] {
            CModbusSet dialog(modbus(), this);
            RunSettingsDialog(dialog);
        });
    buttons->addStretch(1);
    // The radio that shows checked decides, also for a record that holds more than one flag.
    EnableWhen(freeButton, [choice] { return choice().Chosen(-1) == 1; });
    EnableWhen(modbusButton, [choice] { return choice().Chosen(-1) == 2; });
}
