#pragma once

#include "app/framework/documents/FeatureCommands.h"
#include "app/framework/documents/FeatureHelp.h"
#include "app/framework/documents/MDIDocument.h"
#include "app/framework/link/OnlineDialogs.h"

#include <QDialog>

#include <map>

/// The one modeless find-and-replace window, as the shell sees it.
class CFindSheet : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    /// Shows the window where it last was, on that page, and gives it the keyboard.
    virtual void ShowPage(FindPage page) = 0;
    virtual void EnableReplace(bool enabled) = 0;

signals:
    void findRequested(const tagFindRequest& request);
};

/// A new document of that class and the view over it, as a feature registers them for a file type:
/// `registry.editors[FileType::IL] = [&services] { return MakeEditor<CILDoc, CILView>(services); };`.
template <typename Document, typename View>
tagEditor MakeEditor(const tagServices& services)
{
    auto document = std::make_unique<Document>(services);
    auto view = std::make_unique<View>(*document);
    return {std::move(document), std::move(view)};
}

/// Makes one form of a module of the hardware document.
using ModuleFormMaker = std::function<std::unique_ptr<CEditorView>()>;

/// Where the features file their factories, so that the shell can open what it knows nothing about. Of whatever has no
/// factory the shell says that it is not available yet.
struct CEditorRegistry
{
    /// Their commands, menus and tool bars.
    CFeatureCommands commands;
    /// Which pages of help their contexts, dialogs and windows open.
    CFeatureHelp help;
    std::map<FileType, std::function<tagEditor()>> editors;
    std::map<FileType, std::function<std::unique_ptr<CQLDockablePane>(const tagFileProp& item)>> panes;
    std::function<std::unique_ptr<CLocalVariableView>(CMDIDocument& document)> localVariableView;
    /// The form of the hardware document's module at that index: the maker of it, or none when it has none.
    std::function<ModuleFormMaker(CMDIDocument& hardware, int moduleIndex)> moduleForm;

    std::function<CFindSheet*(QWidget* parent)> findSheet;
    /// The visual panels' floating bar of object styles. The shell places it, and keeps its place when it goes.
    std::function<QWidget*(QWidget* parent)> objectStyleBar;
    std::function<void(const QString& initialText, QWidget* parent)> findInProject;
    std::function<void(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements, QWidget* parent)> debugMonitor;
    tagOnlineDialogs online;
};
