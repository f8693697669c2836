#pragma once

#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"
#include "tests/support/ladder/ChartPicture.h"
#include "tests/support/ladder/LadderPicture.h"

/// A main program that is a chart, in its window. Jumps go to S0 without asking.
class ChartFixture : public testing::Test
{
protected:
    using enum Command;

    ChartFixture()
    {
        CConfigPersist::WriteValue(Setting::LDAutoFormat, false);
        CConfigPersist::WriteValue(Setting::SFCAsksJumpTarget, false);
        RegisterLadderEditor(shell.registry, shell.services);
    }

    void Open(const QStringList& rows = {})
    {
        FillChart(*chart, rows);
        document = &static_cast<CSFCDoc&>(shell.Open(shell.AddProgram(chart, FileType::SFC, "MAIN")));
        view = document->GetSFCView();
    }

    /// Each of the commands must be enabled.
    void Run(std::initializer_list<Command> commands) const
    {
        for (const Command command : commands)
            EXPECT_TRUE(view->ExecuteCommand(command)) << static_cast<int>(command);
    }

    void RunAt(tagElemPosition cell, std::initializer_list<Command> commands) const
    {
        view->SelectPosition(cell);
        Run(commands);
    }

    QPoint PointOf(tagElemPosition cell) const
    {
        return view->DocToClient(CSFCElementBase::GetCellRect(cell).Center());
    }

    void Drag(tagElemPosition from, tagElemPosition to) const
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOf(from));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, PointOf(to));
    }

    bool Enabled(Command command) const { return view->QueryCommand(command).enabled; }
    SFCElementPtr At(int row, int column) const { return chart->GetSFCElemMap().Lookup({row, column}); }
    std::pair<int, int> Cursor() const { return {view->GetCursorPos().Row, view->GetCursorPos().Column}; }
    /// The rows, parted by slashes.
    QString Picture() const { return PictureOf(*chart).join(" / "); }

    CFakeServices shell;
    CDialogScript dialogs;
    const std::shared_ptr<CSFCFileData> chart = std::make_shared<CSFCFileData>(&shell.dataCenter);
    CSFCDoc* document = nullptr;
    CSFCView* view = nullptr;
};
