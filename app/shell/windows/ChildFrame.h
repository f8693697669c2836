#pragma once

#include "app/framework/documents/EditorRegistry.h"

#include <QMdiSubWindow>

class QScrollArea;
class QSplitter;

/// The tab of one document, which it owns with its views. A program has its local variables above the editor, and the
/// hardware has the module list above the form of one module.
class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    CChildFrame(tagEditor editor, FileType type, const CEditorRegistry& registry);
    ~CChildFrame() override;

    /// Gives the document the item's id, name and data, and the tab its icon.
    void Bind(const tagFileProp& item);
    /// Runs once, when the document has its data.
    void InitializeViews();
    /// Ends the document and its views at once. The empty frame is then only good for deleting.
    void Release();

    /// Null after Release.
    CMDIDocument* GetDocument() const { return m_editor.document.get(); }
    FileType GetFileType() const { return m_type; }
    ViewKind GetViewKind() const;
    int GetFileId() const;
    CLVTData* GetLVTData() const;

    /// The view that has, or last had, the keyboard.
    CEditorView* GetActiveView() const;
    void ActivateMainView();
    /// Stores a modified document in the project.
    bool SaveActiveDocument();

    /// False, and nothing changes, when that module has no form. The form it replaces is deleted later, since the
    /// request may come from inside it.
    bool ShowModuleView(int moduleIndex);
    /// The title ends in "*" while the document has changes that are not saved.
    void ShowTitle();

signals:
    /// The user clicked the tab's cross. The frame stays until its owner closes it.
    void closeRequested();

private:
    void closeEvent(QCloseEvent* event) override;
    void AddView(CEditorView& view);
    void AddPane(QWidget& pane);
    bool ReplaceLowerView(int moduleIndex);
    CEditorView* GetWorkingView() const;

    const CEditorRegistry& m_registry;
    FileType m_type;
    QSplitter* m_splitter;
    /// Keeps replaced data alive until the table of local variables has left it.
    std::shared_ptr<CProFileData> m_data;
    tagEditor m_editor;
    std::unique_ptr<CLocalVariableView> m_locals;
    std::unique_ptr<CEditorView> m_moduleForm;
    /// Holds the form, which may be larger than the window.
    QScrollArea* m_formArea = nullptr;
};
