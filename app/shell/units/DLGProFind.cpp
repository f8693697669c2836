/*
 * Asks for a text, the kinds of program and two options, and searches the project's units for the
 * text. Pressing Find runs accept, which clears the earlier search messages, checks the input,
 * saves it for the next time, searches, and closes the dialog whatever was found. CreateOption
 * ties each check box to its configuration key in m_settings, so reading and saving go by the same
 * pairs.
 */
#include "app/shell/units/DLGProFind.h"

#include "app/framework/controls/WaitCursor.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "app/shell/project/ProjectSession.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/files/ProFileData.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>

namespace {

constexpr char TextSetting[] = "FindContent";

QGroupBox* Group(const QString& title, std::initializer_list<QCheckBox*> options)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (QCheckBox* option : options)
        layout->addWidget(option);
    // The groups stand side by side with three and two boxes; the stretch keeps the boxes of the
    // shorter one at the top.
    layout->addStretch();
    return group;
}

} // namespace

// A given initialText wins; otherwise the text of the last search comes back. It is selected, so
// typing replaces it.
CDLGProFind::CDLGProFind(CProjectSession& session, const QString& initialText, QWidget* parent)
    : QDialog(parent), m_session(session),
      m_text(new QLineEdit(initialText.isEmpty() ? CConfigPersist::ReadText(TextSetting) : initialText)),
      m_matchCase(CreateOption("bMatch", "matchCase", tr("Match &case"))),
      m_wholeWord(CreateOption("bTotal", "wholeWord", tr("&Whole words only"))),
      m_instructionLists(CreateOption("bCIL", "instructionLists", tr("&Instruction lists (IL)"))),
      m_ladders(CreateOption("bCLD", "ladders", tr("&Ladder diagrams (LD)"))),
      m_charts(CreateOption("bCSFC", "charts", tr("&Sequential function charts (SFC)")))
{
    setWindowTitle(tr("Find in Project"));
    m_text->setObjectName("findText");
    m_text->selectAll();

    auto* groups = new QHBoxLayout;
    groups->addWidget(Group(tr("Search in"), {m_instructionLists, m_ladders, m_charts}));
    groups->addWidget(Group(tr("Options"), {m_matchCase, m_wholeWord}));
    auto* form = new QFormLayout;
    form->addRow(tr("Fi&nd what:"), m_text);
    form->addRow(groups);
    LayOutWithOkCancel(*this, {form});
    // Finds the button box by its type, so it must come after LayOutWithOkCancel.
    findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->setText(tr("&Find"));
}

// The key is kept as a bare pointer until accept writes it, so it must outlive the dialog, as a
// string literal does.
QCheckBox* CDLGProFind::CreateOption(const char* setting, const QString& objectName, const QString& text)
{
    auto* option = new QCheckBox(text);
    option->setObjectName(objectName);
    option->setChecked(CConfigPersist::ReadFlag(setting));
    m_settings.emplace_back(setting, option);
    return option;
}

void CDLGProFind::accept()
{
    // Comes before the checks, so the old results are gone even when the input is then refused.
    CErrorCenter::ClearMessage(MessagePage::Search);
    if (m_text->text().isEmpty()) {
        CMessagePrompts(this).Warn(tr("Enter the text to find."));
        m_text->setFocus();
        return;
    }
    if (!m_instructionLists->isChecked() && !m_ladders->isChecked() && !m_charts->isChecked()) {
        CMessagePrompts(this).Warn(tr("Tick at least one kind of program to search in."));
        return;
    }
    // Reached only with a text and at least one kind ticked, so a refused input or Cancel never
    // replaces the saved search.
    CConfigPersist::WriteValue(TextSetting, m_text->text());
    for (const auto& [setting, option] : m_settings)
        CConfigPersist::WriteValue(setting, option->isChecked());
    Search();
    QDialog::accept();
}

void CDLGProFind::Search()
{
    // Lives to the end of the method, so the wait cursor covers the whole search.
    const CWaitCursor waiting;
    m_session.SyncTextDocuments();
    // A project without a file path has no name, and the heading is left out. Only the last suffix
    // is cut off: plant.v2.prj gives plant.v2.
    if (const QString name = QFileInfo(m_session.GetProjectFilePath()).completeBaseName(); !name.isEmpty())
        CErrorCenter::AddMessage({.Text = tr("Searching the project %1:").arg(name), .Page = MessagePage::Search});

    // One pass over the file list for each kind, so the units are searched grouped as IL, LD and
    // SFC, whatever their order in the project.
    const std::pair<FileType, QCheckBox*> passes[] = {
        {FileType::IL, m_instructionLists}, {FileType::LD, m_ladders}, {FileType::SFC, m_charts}};
    for (const auto& [type, option] : passes) {
        for (const tagFileProp& unit : m_session.GetProjectFileList()) {
            // Units of other types match no pass and are skipped.
            if (unit.FileType == type && option->isChecked())
                unit.Data->FindInProg(unit.Caption, m_text->text(), m_matchCase->isChecked(), m_wholeWord->isChecked());
        }
    }
}
