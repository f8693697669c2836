/*
 * Edits the properties of a project in one form for three cases: a new project, an existing one,
 * and one made for a connected PLC. The mode decides where the first values come from and which
 * fields are locked. The chosen series loads the module descriptions, these fill the model list,
 * and the chosen model gives the description below it. On OK the checks run in order and stop at
 * the first refusal. The properties can be read once the dialog is accepted.
 */
#include "app/shell/project/dialogs/ProjectProperty.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

constexpr int LongestText = 128;

template <typename Widget>
Widget* CreateField(QWidget* parent, const char* objectName)
{
    auto* field = new Widget(parent);
    field->setObjectName(objectName);
    return field;
}

/// The entry of that very name comes first, since "VA1R-CAN" begins with "VA1R" too.
void SelectByName(QComboBox& list, const QString& name)
{
    const int exact = list.findText(name, Qt::MatchFixedString);
    // Without any match the first entry is taken, since max turns -1 into 0. In an empty list the
    // index stays -1.
    list.setCurrentIndex(exact >= 0 ? exact : std::max(list.findText(name, Qt::MatchStartsWith), 0));
}

QString ProposedFolder()
{
    // A stored folder that no longer exists is passed over, then the documents folder is tried,
    // and the home folder comes last.
    for (const QString& folder : {CConfigPersist::ReadText(Setting::ProjectsFolder),
                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString WithTrailingSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

CProjectProperty::CProjectProperty(ProjectMode mode, const tagProjectProperties& preset, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_preset(preset)
{
    // In the order of the ProjectMode values, which serve as the index.
    const QStringList titles{tr("New Project"), tr("Project Properties"), tr("New Project for the Upload")};
    setWindowTitle(titles.at(static_cast<int>(mode)));
    CreateFields();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateForm());
    layout->addStretch();
    layout->addWidget(CreateOkCancel(*this));

    // The dialog still opens with an empty series list, and CheckChoices then refuses OK.
    if (m_libraries.empty()) {
        CMessagePrompts(parent).ShowError(
            tr("There is no description of a PLC series in %1. Install the program again.").arg(g_ModulesFolder()));
    }
    ShowPreset();
    // Connected only now because ShowPreset builds the model list itself. It has to, as choosing
    // the entry that is already current sends no signal.
    connect(m_series, &QComboBox::currentIndexChanged, this, &CProjectProperty::BuildModelList);
}

void CProjectProperty::CreateFields()
{
    constexpr int fieldCharacters = 44;
    constexpr int descriptionLines = 2;
    m_name = CreateField<QLineEdit>(this, "name");
    m_folder = CreateField<QLineEdit>(this, "folder");
    m_browse = CreateField<QPushButton>(this, "browse");
    m_series = CreateField<QComboBox>(this, "series");
    m_model = CreateField<QComboBox>(this, "model");
    m_modelDescription = CreateField<QLabel>(this, "modelDescription");
    m_language = CreateField<QComboBox>(this, "language");
    m_description = CreateField<QLineEdit>(this, "description");

    m_name->setMaxLength(LongestText);
    m_description->setMaxLength(LongestText);
    m_folder->setMinimumWidth(fieldCharacters * fontMetrics().averageCharWidth());
    m_browse->setText(tr("&Browse..."));
    m_browse->setAutoDefault(false);
    m_modelDescription->setTextFormat(Qt::PlainText);
    m_modelDescription->setWordWrap(true);
    m_modelDescription->setAlignment(Qt::AlignTop);
    m_modelDescription->setMinimumHeight(descriptionLines * fontMetrics().lineSpacing());
    for (const tagModuleLib& library : m_libraries)
        m_series->addItem(library.Name);
    // The index is cast to and from DefaultEditor, so the order must match its values.
    m_language->addItems(
        {tr("Ladder diagram (LD)"), tr("Instruction list (IL)"), tr("Sequential function chart (SFC)")});

    connect(m_name, &QLineEdit::textChanged, this, &CProjectProperty::OnNameChanged);
    connect(m_browse, &QPushButton::clicked, this, &CProjectProperty::Browse);
    connect(m_model, &QComboBox::currentIndexChanged, this, &CProjectProperty::ShowModelDescription);
}

QLayout* CProjectProperty::CreateForm()
{
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    folderLabel->setBuddy(m_folder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(m_browse);

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), m_name);
    form->addRow(folderLabel, folderRow);
    form->addRow(tr("PLC &series:"), m_series);
    form->addRow(tr("PLC &model:"), m_model);
    form->addRow(QString(), m_modelDescription);
    form->addRow(tr("Default &language:"), m_language);
    form->addRow(tr("&Description:"), m_description);
    return form;
}

// The series must be selected and its models listed before a model can be selected by name.
void CProjectProperty::ShowPreset()
{
    const bool isNew = m_mode == ProjectMode::New;
    const bool exists = m_mode == ProjectMode::Existing;
    SelectByName(*m_series, isNew ? CConfigPersist::ReadText(Setting::DefaultModel) : m_preset.library.Name);
    BuildModelList();
    const quint32 language =
        isNew ? CConfigPersist::ReadNumber(Setting::DefaultLanguage) : static_cast<quint32>(m_preset.defaultEditor);
    // The setting may hold any number. With three languages, 2 is taken as it is, while 3 falls
    // back to 0. The comparison is correct although one side is unsigned and the other signed.
    m_language->setCurrentIndex(std::cmp_less(language, m_language->count()) ? static_cast<int>(language) : 0);
    m_folder->setText(WithTrailingSlash(exists ? QFileInfo(m_preset.path).absolutePath() : ProposedFolder()));

    if (exists) {
        SelectByName(*m_model, m_preset.mainModule.TypeName);
        // This name includes the extension. ProjectPath does not add another, since it returns the
        // preset path in this mode.
        m_name->setText(QFileInfo(m_preset.path).fileName());
        m_description->setText(m_preset.description);
        m_name->setEnabled(false);
        m_folder->setEnabled(false);
        m_browse->setEnabled(false);
    } else if (m_mode == ProjectMode::ForPlc) {
        m_series->setEnabled(false);
        m_language->setEnabled(false);
        SelectModelOfPlc();
    }
}

// Asks the connected PLC for its main module and locks the model list to it. If there is no answer
// or the module is not in the chosen series, the list stays open and the user chooses.
void CProjectProperty::SelectModelOfPlc()
{
    constexpr int priority = 0;
    constexpr quint32 attempts = 3;
    constexpr quint32 reserved = 300;
    __PLC_ReadInfo_Out_struct info;
    const bool answered =
        CCommInterface::PLC_ReadInfo(false, priority, attempts, reserved, nullptr, &info) == __EnumCommResult::Done;
    // The module number is read only after a completed request, and looked up only if the series
    // was loaded.
    const std::optional<tagModule> model =
        answered && m_queryers ? m_queryers.Hardware->GetMainModuleProByNO(info.mainModule) : std::nullopt;
    if (!model) {
        m_modelDescription->setText(tr("The PLC did not report a known model. Choose the one printed on it."));
        return;
    }
    SelectByName(*m_model, model->TypeName);
    m_model->setEnabled(false);
}

// Replaces the module descriptions together with the list, so that each entry belongs to the
// loaded series. Without a series or a readable description the list stays empty.
void CProjectProperty::BuildModelList()
{
    // Clearing sets the index to -1, which also empties the chosen model while the old
    // descriptions are still loaded.
    m_model->clear();
    const int series = m_series->currentIndex();
    m_queryers = series < 0 ? tagModuleQueryers() : g_CreateModuleQueryer(m_libraries.at(series).Path);
    if (!m_queryers)
        return;
    for (const tagModule& model : m_queryers.Hardware->GetMainModule())
        m_model->addItem(model.TypeName, model.TypeID);
}

std::optional<tagModule> CProjectProperty::ChosenModel() const
{
    // Must come before the lookup, because the descriptions may not be loaded when the list is
    // empty.
    if (m_model->currentIndex() < 0)
        return std::nullopt;
    return m_queryers.Hardware->GetModuleProByID(m_model->currentData().value<quint16>());
}

void CProjectProperty::ShowModelDescription()
{
    m_modelDescription->setText(ChosenModel().value_or(tagModule()).Desciption);
}

void CProjectProperty::Browse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Project Folder"), Folder());
    if (!folder.isEmpty())
        m_folder->setText(WithTrailingSlash(folder));
}

void CProjectProperty::OnNameChanged(const QString& name)
{
    // Setting the text calls this method again, so "plant//" becomes "plant/" and then "plant".
    if (const QString trimmed = name.trimmed(); trimmed.endsWith(u'/'))
        m_name->setText(trimmed.chopped(1));
}

// Gives an absolute path with forward slashes, taking a relative entry from the home folder:
// "work\a/../b" becomes "work/b" under home. An empty entry gives the home folder itself, so
// CheckName refuses it beforehand.
QString CProjectProperty::Folder() const
{
    return QDir::cleanPath(QDir::home().absoluteFilePath(m_folder->text().trimmed().replace(u'\\', u'/')));
}

QString CProjectProperty::ProjectPath() const
{
    if (m_mode == ProjectMode::Existing)
        return m_preset.path;
    return QDir(Folder()).filePath(m_name->text().trimmed().append(ProjectExtension));
}

// Valid only after acceptance. CheckChoices has then made sure of a series and a model, without
// which at() and value() would throw.
tagProjectProperties CProjectProperty::GetProperties() const
{
    return {.library = m_libraries.at(m_series->currentIndex()),
            .mainModule = ChosenModel().value(),
            .defaultEditor = static_cast<DefaultEditor>(m_language->currentIndex()),
            .description = m_description->text(),
            .path = ProjectPath()};
}

QString CProjectProperty::InvalidNameMessage()
{
    return tr("The name of a project cannot begin with ^ or a full stop, and cannot contain any of these "
              "characters: * | \\ : \" < > ? /");
}

void CProjectProperty::accept()
{
    // An existing project keeps its name and folder, so only its series and model are checked.
    // Otherwise the folder comes last, so that nothing is created on disk while another entry is
    // still refused.
    if (m_mode == ProjectMode::Existing ? CheckChoices() : CheckName() && CheckChoices() && PrepareFolder())
        QDialog::accept();
}

bool CProjectProperty::CheckName()
{
    const QString name = m_name->text().trimmed();
    if (!IsValidProjectName(name)) {
        m_name->selectAll();
        return Refuse(*m_name, name.isEmpty() ? tr("Enter a name for the project.") : InvalidNameMessage());
    }
    return !m_folder->text().trimmed().isEmpty() || Refuse(*m_browse, tr("Choose a folder for the project."));
}

bool CProjectProperty::CheckChoices()
{
    if (m_series->currentIndex() < 0)
        return Refuse(*m_series, tr("Choose a PLC series."));
    if (!ChosenModel())
        return Refuse(*m_series, tr("The description of the series %1 cannot be read.").arg(m_series->currentText()));
    // Only a change of series in an existing project needs the question. A No leaves the dialog
    // open.
    if (m_mode != ProjectMode::Existing || m_series->currentText() == m_preset.library.Name)
        return true;
    return CMessagePrompts(this).AskYesNo(tr("Changing the series from %1 to %2 resets the hardware configuration, and "
                                             "the programs may no longer compile. Change it?")
                                              .arg(m_preset.library.Name, m_series->currentText()));
}

bool CProjectProperty::PrepareFolder()
{
    // Also succeeds when the folder is already there.
    if (!QDir().mkpath(Folder()))
        return Refuse(*m_browse, tr("The folder %1 cannot be created. Choose another one.").arg(Folder()));
    if (QFileInfo::exists(ProjectPath()))
        return Refuse(*m_browse,
                      tr("The project %1 already exists. Choose another name or folder.").arg(ProjectPath()));
    // Stored only after both checks, so a refused folder is not proposed for the next project.
    CConfigPersist::WriteValue(Setting::ProjectsFolder, WithTrailingSlash(Folder()));
    return true;
}

// Always returns false, so that a check can warn, move the focus and fail in a single expression.
bool CProjectProperty::Refuse(QWidget& field, const QString& message)
{
    CMessagePrompts(this).Warn(message);
    field.setFocus();
    return false;
}
