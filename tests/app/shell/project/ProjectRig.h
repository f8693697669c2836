#pragma once

#include "app/framework/documents/MDIDocument.h"
#include "app/services/commands/CommandRouter.h"
#include "app/shell/project/ModuleContext.h"
#include "app/shell/project/OperationState.h"
#include "app/shell/project/ProjectHost.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/project/UnitService.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"

#include <QTemporaryDir>

/// Keeps what is typed to itself until it is asked to store it, as a text editor does.
class CTypingDocument : public CMDIDocument
{
public:
    using CMDIDocument::CMDIDocument;

    /// Shows only in the document's own state, as an edit in a history does.
    void Type(const QString& typed);

    void SetFileData(std::shared_ptr<CProFileData> data) override;
    void UpdateFileData() override;
    bool IsModified() const override { return m_typed || CMDIDocument::IsModified(); }
    bool DoFileSave() override;

    QString text;

private:
    bool m_typed = false;
};

/// One running program without its main window. Destroying it without closing the project is a crash.
/// Message boxes are real; the project's dialogs answer from the fields below.
class CProjectRig : public IProjectHost, public IProjectQuestions
{
public:
    CProjectRig();
    ~CProjectRig() override;

    /// A new RI2D project, written in instruction list unless told otherwise.
    bool Create(const QString& path, DefaultEditor editor = DefaultEditor::IL);
    CProjectCenter& Project() { return *session.GetProjectCenter(); }
    CTypingDocument& Document(int id) { return *static_cast<CTypingDocument*>(OpenFileById(id)); }
    /// What the unit holds, whatever its editor shows.
    QString TextOf(int id);
    /// "id caption POUID" of each program.
    QStringList Programs() const;

    COperationState state;
    CModuleContext module;
    CMessagePrompts prompts;
    CCommandRouter commands;
    CProjectSession session{state, module, *this, *this, prompts};
    CUnitService units{session, module, *this, *this, prompts};

    std::optional<tagProjectProperties> properties;
    std::optional<RecoveryChoice> recovery;
    std::optional<QString> saveAsPath;
    QString typedPassword;
    int recoveryQuestions = 0;
    /// The newest copy that the last recovery question offered beside the project file.
    QString offeredCopy;
    std::vector<tagRecoveryCopy> offeredCopies;
    int linkClosings = 0;

    std::vector<CMDIDocument*> GetOpenDocuments() const override;
    void CommitGridEdit() override {}
    CMDIDocument* OpenFileById(int id) override;
    void CloseProjectItem(int id) override;
    void RebindUnitDocument(int id) override;
    void RenameProjectItem(int id, const QString& caption) override;
    void RenumberProjectItems(const std::map<int, int>& newIds) override;
    void CloseAllWindows() override { m_documents.clear(); }
    void RefreshWorkspace() override {}
    void ClearWorkspace() override {}
    void CloseLink() override { ++linkClosings; }
    void ForgetPLCPassword() override {}

    std::optional<tagProjectProperties> AskProperties(ProjectMode, const tagProjectProperties&) override;
    /// Backup takes the newest copy.
    std::optional<QString> ChooseRecovery(const QString&, const std::vector<tagRecoveryCopy>& copies) override;
    std::optional<QString> ChooseSaveAsPath(const QString&) override { return saveAsPath; }
    bool AskPassword(const QString&, const QString& password) override { return password == typedPassword; }

private:
    CTypingDocument* Find(int id) const;

    /// Stands in for the services that have nothing to do with the project.
    CFakeServices m_others;
    tagServices m_services;
    std::vector<std::unique_ptr<CTypingDocument>> m_documents;
};

class CProjectTest : public testing::Test
{
protected:
    static constexpr int Main = UnitId::FirstMainProgram;
    static constexpr int Subroutine = UnitIds::Subroutines.first;

    void SetUp() override { ASSERT_TRUE(app->Create(path)); }

    QString PathOf(const QString& name) const { return folder.filePath(name); }
    /// Without the hidden lock.
    QStringList Files() const;
    static QByteArray BytesOf(const QString& file);
    void CrashAndRestart();
    void Reopen();

    QTemporaryDir folder;
    const QString path = PathOf("P.qlpj");
    const QString backup = PathOf("^P.qlpj");
    CDialogScript dialogs;
    std::unique_ptr<CProjectRig> app = std::make_unique<CProjectRig>();
};
