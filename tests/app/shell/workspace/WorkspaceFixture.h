#pragma once

#include "app/shell/RERadovevuzaApp.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QTemporaryDir>

/// The running program with a project in instruction list. The text and table editors are the real ones.
class Workspace : public testing::Test
{
protected:
    static constexpr int Main = 16;
    static constexpr int Subroutine = 32;

    void SetUp() override;
    /// Drops the open project, and opens a new one for that model.
    void NewProject(const QString& name, quint16 model = 0x8C44);
    void SaveAndReopen();
    static tagProjectProperties PropertiesFor(quint16 model);

    CProjectTree& Tree() { return app.Workspace().Tree(); }
    QStringList Children(NodeKind kind);
    void DoubleClick(tagNode node);
    /// Each selects the node first.
    bool Run(Command command, tagNode node);
    bool IsEnabled(Command command, tagNode node);
    bool Run(Command command) { return app.Services().commands.Execute(command); }
    static tagNode Unit(int id) { return {NodeKind::Unit, id}; }

    /// Types at the caret of the unit's editor.
    void Type(int id, const QString& text);
    QString TextOf(int id);
    tagFileProp Entry(int id) { return app.Session().GetFileProp(id).value(); }
    CGVTFileData& Globals() { return *app.Services().module.GetDataCenter().GetGVTData(); }
    CHDSetData& Hardware() { return *app.Services().module.GetDataCenter().GetHDSetDataPtr(); }
    QString AddressOf(const QString& name);

    QTemporaryDir folder;
    QStringList inserted;
    CDialogScript dialogs;
    CRERadovevuzaApp app;

private:
    void Select(tagNode node);
};
