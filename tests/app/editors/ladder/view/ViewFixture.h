/*
 * Opens one ladder program over fake services and lets a test work on it as a user would, with
 * keys, mouse and commands. Open comes first: it fills the shared ladder data, opens a document on
 * it and keeps the document and view pointers that the other helpers use. Input goes through Qt
 * events and commands through the shell, while Picture reads the result from the ladder data and
 * not from the view.
 */
#pragma once

#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/ladder/view/LDView.h"
#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"
#include "tests/support/ladder/LadderPicture.h"

#include <QMenu>

/// A main program in its window, in overwrite mode and without aligning.
class ViewFixture : public testing::Test
{
protected:
    ViewFixture()
    {
        // Written before the editor is registered, so the setting is in place when Open creates a
        // view.
        CConfigPersist::WriteValue(Setting::LDAutoFormat, false);
        RegisterLadderEditor(shell.registry, shell.services);
    }

    void Open(const QStringList& rows = {})
    {
        FillLadder(*ladder, rows);
        document = &static_cast<CLDDoc&>(shell.Open(shell.AddProgram(ladder, FileType::LD, "MAIN")));
        view = static_cast<CLDView*>(document->GetMainView());
        // Handles the events that opening has queued, so that the first key of a test meets a
        // settled window.
        QCoreApplication::processEvents();
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The focus is asked for anew at each key, because the key before may have opened an input
        // line or a dialog.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    /// Each key goes to the widget that has the focus by then; "\n" is Enter.
    static void Type(const QByteArray& keys)
    {
        for (const char key : keys) {
            if (key == '\n')
                Press(Qt::Key_Return);
            else
                QTest::keyClick(QApplication::focusWidget(), key);
        }
    }

    /// Column -1 is the label column.
    QPoint PointOf(tagElemPosition cell) const
    {
        QPoint point = view->DocToClient(view->GetSelectionRect(tagLDCellBlock::Between(cell, cell)).Center());
        // The label column takes only its height from the cell; x is fixed 5 pixels from the left
        // edge.
        return cell.Column < 0 ? QPoint(5, point.y()) : point;
    }

    void Drag(QPoint from, QPoint to) const
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        // As Qt has it for moves, the event names no button of its own and carries the held left
        // one in its button state.
        QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    }

    /// Null when the view offers none.
    QMenu* OpenMenu() const
    {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
        QCoreApplication::sendEvent(view, &event);
        return view->findChild<QMenu*>("ladderMenu");
    }

    /// Comes back to the ladder after a dialog.
    void Refocus() const { ShowAndActivate(*view->window()); }

    void SetMonitoring(bool monitoring)
    {
        // The flag of the services changes first, so whatever the document asks during the switch
        // already gets the new answer.
        shell.monitoring = monitoring;
        document->SetMonitorMode(monitoring);
        QCoreApplication::processEvents();
    }

    bool Run(Command command) { return shell.commands.Execute(command); }
    bool Enabled(Command command) const { return shell.commands.Query(command).enabled; }
    void MoveTo(int row, int column) const { view->SetCursorPos({row, column}, true); }
    std::pair<int, int> Cursor() const { return {view->GetCursorPos().Row, view->GetCursorPos().Column}; }
    QStringList Picture() const { return PictureOf(*ladder); }
    CDlgLDInsInput& InputLine() const { return Child<CDlgLDInsInput>(*view, "instructionInput"); }

    CFakeServices shell;
    CDialogScript dialogs;
    // The same object is handed to the shell as the program's data, which is why Picture can show
    // the state of the open program.
    const std::shared_ptr<CLDFileData> ladder = std::make_shared<CLDFileData>();
    CLDDoc* document = nullptr;
    CLDView* view = nullptr;
};
