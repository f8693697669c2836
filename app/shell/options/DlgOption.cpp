/*
 * Builds the options dialog from the stored settings and writes them back on OK. The constructor
 * creates the main fields and one method per group fills them. Edits stay in the fields until
 * accept(), which runs Validate first; a refused value keeps the dialog open with the focus on its
 * field, and Store writes only after everything has passed. Switches and colour buttons carry the
 * key of their setting as object name, which lets Store save them in plain loops.
 */
#include "app/shell/options/DlgOption.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "app/shell/options/AutoSaveFields.h"
#include "app/shell/options/ColorButton.h"
#include "catalogue/Almanac.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>

namespace {

constexpr int FirstAlignColumn = 1;
constexpr int LastAlignColumn = 32;
constexpr int LargestTypedColumn = 99;

// One row of the colour group: the key of the setting, the untranslated label, and the colour that
// is both the default and the menu's automatic choice.
struct tagColorField
{
    const char* setting;
    const char* label;
    tagColor automatic;
};

// QT_TRANSLATE_NOOP only marks the labels for translation; tr() in CreateColorGroup looks them up
// when the dialog is built.
constexpr tagColorField ColorFields[] = {
    {"clrMainBackground", QT_TRANSLATE_NOOP("CDlgOption", "Background:"), {0xFFFFFF}},
    {"clrLDText", QT_TRANSLATE_NOOP("CDlgOption", "Elements and lines:"), {0}},
    {"clrLDCommText", QT_TRANSLATE_NOOP("CDlgOption", "Comment text:"), {0x008000}},
    {"clrLDCommBK", QT_TRANSLATE_NOOP("CDlgOption", "Comment background:"), {0xFFFFFF}},
    {"clrLDFocusRect", QT_TRANSLATE_NOOP("CDlgOption", "Cursor:"), {0x808000}},
    {"clrLDWatchElem", QT_TRANSLATE_NOOP("CDlgOption", "Monitored values:"), {0xFF8000}},
};

/// The entry of that name, else the first that begins with it, else the first of all.
int BestMatch(const QComboBox& list, const QString& name)
{
    // MatchFixedString ignores case. With the entries "A10" and "A1", a stored "a1" selects "A1",
    // although "A10" comes first and begins with it too. If neither search finds anything, -1 is
    // raised to 0.
    const int exact = list.findText(name, Qt::MatchFixedString);
    return exact >= 0 ? exact : std::max(list.findText(name, Qt::MatchStartsWith), 0);
}

} // namespace

// The fields start without a parent. The layouts that take them in make them children of the
// dialog's widgets, which then own them.
CDlgOption::CDlgOption(QWidget* parent)
    : QDialog(parent), m_language(new QComboBox), m_model(new QComboBox), m_programLanguage(new QComboBox),
      m_alignment(new QComboBox), m_alignColumn(new QSpinBox), m_autoSave(new CAutoSaveFields)
{
    setWindowTitle(tr("Options"));
    auto* grid = new QGridLayout(this);
    // Ties the window to the size the layout asks for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(CreateGeneralGroup(), 0, 0);
    grid->addWidget(CreateNewProjectGroup(), 0, 1);
    grid->addWidget(CreateEditorGroup(), 1, 0);
    grid->addWidget(CreateColorGroup(), 1, 1);

    auto* buttons = CreateOkCancel(*this);
    grid->addWidget(buttons, 2, 0, 1, 2);
}

QWidget* CDlgOption::CreateGeneralGroup()
{
    m_language->setObjectName("interfaceLanguage");
    m_language->addItem(tr("English"), static_cast<int>(Language::English));
    m_language->addItem(tr("Chinese (简体中文)"), static_cast<int>(Language::Chinese));
    m_language->setCurrentIndex(m_language->findData(static_cast<int>(StoredLanguage())));

    auto* group = new QGroupBox(tr("General"));
    auto* form = new QFormLayout(group);
    form->addRow(tr("&Language (from the next start):"), m_language);
    form->addRow(m_autoSave);
    AddSwitch(*form, Setting::Acceleration3D, tr("Use &3-D acceleration"));
    return group;
}

QWidget* CDlgOption::CreateNewProjectGroup()
{
    m_model->setObjectName("defaultModel");
    for (const tagModuleLib& library : g_SupportedModuleQuery())
        m_model->addItem(library.Name);
    // In an empty list, index 0 selects nothing and the current index stays -1, which Validate
    // refuses.
    m_model->setCurrentIndex(BestMatch(*m_model, CConfigPersist::ReadText(Setting::DefaultModel)));

    m_programLanguage->setObjectName("defaultLanguage");
    m_programLanguage->addItem(tr("Ladder"), 0);
    m_programLanguage->addItem(tr("Instruction list"), 1);
    m_programLanguage->addItem(tr("SFC"), 2);
    const auto stored = static_cast<int>(CConfigPersist::ReadNumber(Setting::DefaultLanguage));
    // The number attached to an entry is stored, not its position. A stored number that no entry
    // has falls back to the first entry, Ladder.
    m_programLanguage->setCurrentIndex(std::max(m_programLanguage->findData(stored), 0));

    auto* group = new QGroupBox(tr("Proposed for new projects"));
    auto* form = new QFormLayout(group);
    form->addRow(tr("PLC &series:"), m_model);
    form->addRow(tr("&Program language:"), m_programLanguage);
    return group;
}

QWidget* CDlgOption::CreateEditorGroup()
{
    auto* group = new QGroupBox(tr("Editors"));
    auto* form = new QFormLayout(group);
    auto* label = new QLabel(tr("Ladder &outputs:"));
    // The field of this row is a layout, for which the form sets no buddy, so the label's shortcut
    // is tied to the list by hand.
    label->setBuddy(m_alignment);
    form->addRow(label, CreateAlignmentFields());
    AddSwitch(*form, Setting::FormatDeletesLines, tr("&Remove empty rows when aligning"));
    AddSwitch(*form, Setting::CompletionTips, tr("Show &tips while completing instructions"));
    AddSwitch(*form, Setting::MonitorWithoutCompile, tr("&Monitor without compiling"));
    return group;
}

QLayout* CDlgOption::CreateAlignmentFields()
{
    const auto column = static_cast<int>(CConfigPersist::ReadNumber(Setting::LDAlignColumn));
    m_alignment->setObjectName("alignment");
    m_alignment->addItems({tr("No fixed column"), tr("Align at column")});
    // One setting holds both fields: 0 means no fixed column, and any other number is the column.
    // A stored 12 selects the second entry and shows 12.
    m_alignment->setCurrentIndex(column != 0);
    // A column beyond the ladder can be typed, so that OK can say what is wrong with it.
    m_alignColumn->setObjectName("alignColumn");
    m_alignColumn->setRange(0, LargestTypedColumn);
    m_alignColumn->setValue(column);
    // The signal is connected only after the stored values are in place, so the first enabled
    // state has to be set here.
    m_alignColumn->setEnabled(IsAligning());
    connect(m_alignment, &QComboBox::currentIndexChanged, this, &CDlgOption::OnAlignmentChosen);

    auto* row = new QHBoxLayout;
    row->addWidget(m_alignment, 1);
    row->addWidget(m_alignColumn);
    return row;
}

QWidget* CDlgOption::CreateColorGroup()
{
    auto* group = new QGroupBox(tr("Ladder colours"));
    auto* form = new QFormLayout(group);
    for (const tagColorField& field : ColorFields) {
        CColorButton* button = m_colors.emplace_back(new CColorButton(field.automatic));
        button->setObjectName(field.setting);
        // Replaces the automatic colour that the button's constructor has set; the menu goes on
        // offering the automatic one.
        button->SetColor({CConfigPersist::ReadNumber(field.setting, field.automatic.value)});
        form->addRow(tr(field.label), button);
    }
    return group;
}

void CDlgOption::AddSwitch(QFormLayout& form, const char* setting, const QString& label)
{
    QCheckBox* box = m_switches.emplace_back(new QCheckBox(label));
    // Store uses this name as the key to write to, so it must stay the same as the key read below.
    box->setObjectName(setting);
    box->setChecked(CConfigPersist::ReadNumber(setting) != 0);
    form.addRow(box);
}

bool CDlgOption::IsAligning() const
{
    return m_alignment->currentIndex() != 0;
}

void CDlgOption::OnAlignmentChosen()
{
    m_alignColumn->setEnabled(IsAligning());
    // A column of 0 would be refused on OK, so switching alignment on turns it into 1. A column
    // such as 12 survives switching off and on again.
    if (IsAligning() && m_alignColumn->value() == 0)
        m_alignColumn->setValue(FirstAlignColumn);
}

void CDlgOption::accept()
{
    // Returning without the base call leaves the dialog open and the settings untouched.
    if (!Validate())
        return;
    Store();
    QDialog::accept();
}

bool CDlgOption::Validate()
{
    if (m_model->currentIndex() < 0)
        return Refuse(*m_model, tr("Choose a PLC series. If there is none, the Modules folder is missing or empty."));
    if (m_programLanguage->currentIndex() < 0)
        return Refuse(*m_programLanguage, tr("Choose a program language."));

    // Text still being typed becomes the value first, so that the check and Store see the same
    // number.
    m_alignColumn->interpretText();
    const int column = m_alignColumn->value();
    // The column counts only while aligning: 33 is refused then, but ignored with no fixed column.
    if (IsAligning() && (column < FirstAlignColumn || column > LastAlignColumn)) {
        m_alignColumn->selectAll();
        return Refuse(*m_alignColumn, tr("Enter a column from %1 to %2.").arg(FirstAlignColumn).arg(LastAlignColumn));
    }
    return true;
}

// Returns false in every case, so that Validate can warn and fail in one statement.
bool CDlgOption::Refuse(QWidget& field, const QString& reason)
{
    CMessagePrompts(this).Warn(reason);
    field.setFocus();
    return false;
}

void CDlgOption::Store() const
{
    CConfigPersist::WriteValue(Setting::DefaultLanguage, m_programLanguage->currentData().toInt());
    CConfigPersist::WriteValue(Setting::DefaultModel, m_model->currentText());
    for (const QCheckBox* box : m_switches)
        CConfigPersist::WriteValue(box->objectName(), box->isChecked());
    m_autoSave->Store();
    // The disabled box may still show a column, so "no fixed column" is written as 0 explicitly.
    CConfigPersist::WriteValue(Setting::LDAlignColumn, IsAligning() ? m_alignColumn->value() : 0);
    for (const CColorButton* button : m_colors)
        CConfigPersist::WriteValue(button->objectName(), button->GetColor().value);
    StoreLanguage(static_cast<Language>(m_language->currentData().toInt()));
}
