/*
 * Runs a project session without windows, for tests that need its documents and answers but no
 * user interface. A document holds its text apart from the unit's data, as an editor would, until
 * it is told to hand it over. The rig owns the open documents, opens, renames, renumbers and
 * closes them for the session, and answers its questions from members that a test sets beforehand.
 * The test fixture at the end reads the project folder and restarts or reopens the project.
 */
#include "tests/app/shell/project/ProjectRig.h"

#include "datamodel/core/units/TextFileBase.h"
#include "platform/Files.h"

#include <QDir>

// Changes the document alone; the unit's data follows in UpdateFileData().
void CTypingDocument::Type(const QString& typed)
{
    text = typed;
    m_typed = true;
}

void CTypingDocument::SetFileData(std::shared_ptr<CProFileData> data)
{
    CMDIDocument::SetFileData(std::move(data));
    // The argument was moved from, so the data is fetched from the base. A unit that is not text
    // leaves `text` as it was.
    if (const auto* unit = dynamic_cast<CTextFileBase*>(GetFileData()))
        text = unit->GetText();
}

void CTypingDocument::UpdateFileData()
{
    if (auto* unit = dynamic_cast<CTextFileBase*>(GetFileData()))
        unit->SetText(text);
}

bool CTypingDocument::DoFileSave()
{
    m_typed = false;
    return CMDIDocument::DoFileSave();
}

CProjectRig::CProjectRig()
    : m_services{state,    module,   session,  m_others, m_others, m_others, m_others,
                 m_others, m_others, m_others, prompts,  commands, m_others}
{
    session.RegisterCommands(commands.FrameCommands());
}

CProjectRig::~CProjectRig() = default;

bool CProjectRig::Create(const QString& path, DefaultEditor editor)
{
    // A series or model that is not installed makes value() throw, which fails the test here.
    const tagModuleLib series = g_FindModuleLib("RI2D").value();
    const tagModule model = g_CreateModuleQueryer(series.Path).Hardware->GetMainModuleProByNO(0x8C44).value();
    properties = {series, model, editor, "Pump", path};
    return session.NewProject();
}

// Reads the unit's data, so text that was typed but not handed over is not seen. Throws for a unit
// that is not text.
QString CProjectRig::TextOf(int id)
{
    return dynamic_cast<CTextFileBase&>(*session.GetFileProp(id).value().Data).GetText();
}

QStringList CProjectRig::Programs() const
{
    QStringList programs;
    for (const tagFileProp& unit : session.GetProjectFileList()) {
        if (unit.ProgType != ProgType::None)
            programs << QString("%1 %2 %3").arg(unit.id).arg(unit.Caption).arg(unit.POUID);
    }
    return programs;
}

// The pointers remain the rig's and end with CloseProjectItem().
std::vector<CMDIDocument*> CProjectRig::GetOpenDocuments() const
{
    std::vector<CMDIDocument*> documents;
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

CTypingDocument* CProjectRig::Find(int id) const
{
    const auto found = std::ranges::find(m_documents, id, &CMDIDocument::GetPOUID);
    return found == m_documents.end() ? nullptr : found->get();
}

CMDIDocument* CProjectRig::OpenFileById(int id)
{
    if (session.GetFileProp(id) && !Find(id)) {
        // The id must be set first, because RebindUnitDocument() finds the document by it.
        m_documents.emplace_back(std::make_unique<CTypingDocument>(m_services))->SetPOUID(id);
        RebindUnitDocument(id);
    }
    return Find(id);
}

void CProjectRig::CloseProjectItem(int id)
{
    std::erase_if(m_documents, [id](const auto& document) { return document->GetPOUID() == id; });
}

void CProjectRig::RebindUnitDocument(int id)
{
    if (CTypingDocument* document = Find(id)) {
        document->SetTitle(document->GetFileProp()->Caption);
        document->SetFileData(document->GetFileProp()->Data);
    }
}

void CProjectRig::RenameProjectItem(int id, const QString& caption)
{
    if (CTypingDocument* document = Find(id))
        document->SetTitle(caption);
}

void CProjectRig::RenumberProjectItems(const std::map<int, int>& newIds)
{
    // Each document is looked up once, so with 16 to 17 and 17 to 18 the first does not move on to
    // 18.
    for (const auto& document : m_documents) {
        if (newIds.contains(document->GetPOUID()))
            document->SetPOUID(newIds.at(document->GetPOUID()));
    }
}

std::optional<tagProjectProperties> CProjectRig::AskProperties(ProjectMode, const tagProjectProperties&)
{
    return properties;
}

std::optional<QString> CProjectRig::ChooseRecovery(const QString&, const std::vector<tagRecoveryCopy>& copies)
{
    // Noted before the answer, so a test can see what was offered even if it was declined. At
    // least one copy is expected.
    ++recoveryQuestions;
    offeredCopies = copies;
    offeredCopy = copies.front().path;
    if (!recovery)
        return std::nullopt;
    // A null string stands for the project file itself, no value for giving up.
    return *recovery == RecoveryChoice::Backup ? offeredCopy : QString();
}

QStringList CProjectTest::Files() const
{
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

QByteArray CProjectTest::BytesOf(const QString& file)
{
    return ReadWholeFile(file, FileBound::Project).value();
}

void CProjectTest::CrashAndRestart()
{
    // The old rig goes first, without closing its project, so the new one never exists beside it.
    app.reset();
    app = std::make_unique<CProjectRig>();
}

void CProjectTest::Reopen()
{
    // The path is taken before closing, while the session still has a project.
    const QString current = app->session.GetProjectFilePath();
    app->session.CloseProject();
    ASSERT_TRUE(app->session.OpenProject(current));
}
