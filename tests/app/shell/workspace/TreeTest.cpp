/*
 * Works the project tree as a user would: adding, deleting, moving and renaming units, choosing
 * interrupts, inserting instructions and searching the project. A unit is addressed by a number
 * that also gives its place, with subroutines counted from 32 and interrupt routines from 96, so
 * many actions renumber units whose editors are open. The tests therefore keep a pointer to an
 * editor and check that its number follows. Answers to dialogs are queued beforehand, and a
 * refused entry leaves the dialog open for the next try within the same handler.
 */
#include "app/shell/units/DLGProFind.h"
#include "app/shell/units/DlgIntrSel.h"
#include "app/shell/units/DlgProgProperty.h"
#include "datamodel/core/ErrorCenter.h"
#include "tests/app/shell/workspace/WorkspaceFixture.h"

#include <QCheckBox>

using testing::ElementsAre;

TEST_F(Workspace, DeletingAndMovingSubroutinesRenumbersThemAndTheirEditors)
{
    Run(Command::AddSubroutine);
    Run(Command::AddSubroutine);
    // The editor of SBR2, the unit added last, which has number 34 at this point.
    const CMDIDocument* third = app.Windows().GetActiveDocument();
    dialogs.ExpectMessage("Delete SBR1");
    EXPECT_TRUE(Run(Command::Clear, Unit(Subroutine + 1)));
    EXPECT_THAT(Children(NodeKind::Subroutines), ElementsAre("SBR0", "SBR2"));
    // SBR2 moves up into the gap left by SBR1 and keeps its name; its open editor has to take the
    // new number as well.
    EXPECT_EQ(third->GetPOUID(), 33);

    EXPECT_TRUE(Run(Command::MoveItemUp, Unit(33)));
    EXPECT_THAT(Children(NodeKind::Subroutines), ElementsAre("SBR2", "SBR0"));
    EXPECT_EQ(Tree().currentItem()->text(0), "SBR2");
    // Number 32 now belongs to SBR2, which is first and cannot go higher.
    EXPECT_FALSE(IsEnabled(Command::MoveItemUp, Unit(Subroutine)));
    for (const int id : {Main, UnitId::GlobalVariables, UnitId::Hardware, UnitId::ElementUse}) {
        EXPECT_FALSE(IsEnabled(Command::DeleteItem, Unit(id)));
        EXPECT_FALSE(IsEnabled(Command::RenameItem, Unit(id)));
    }
    // While monitoring, the list of units is fixed: neither deleting nor adding is allowed.
    app.State().SetMonitoring(true);
    EXPECT_FALSE(IsEnabled(Command::DeleteItem, Unit(Subroutine)));
    EXPECT_FALSE(Run(Command::AddMainProgram));
    app.State().SetMonitoring(false);
}

TEST_F(Workspace, RenamingAChartRefusesBadNamesAndEditsAgain)
{
    constexpr int chart = 256;
    // Types into the editor inside the tree and confirms with Return. The last line edit is taken,
    // because one from an earlier try may still exist. The wait gives a refused name time to open
    // the editor again, so one rename command serves all three names.
    const auto enter = [this](const QString& text) {
        auto* editor = Tree().viewport()->findChildren<QLineEdit*>().last();
        ASSERT_TRUE(editor->isVisible());
        TypeOver(*editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(100);
    };
    ASSERT_TRUE(Run(Command::RenameItem, Unit(chart)));
    dialogs.ExpectMessage("already named");
    enter("Monitor Table 0");
    dialogs.ExpectMessage("cannot contain");
    enter("a/b");
    enter("Pressure");
    EXPECT_THAT(Children(NodeKind::MonitorCharts), ElementsAre("Pressure"));
    EXPECT_TRUE(app.Session().IsModified());
}

TEST_F(Workspace, PropertiesRenameCallsInUnsavedTextAndProtectTheUnit)
{
    Type(Main, "LD X0\nCALL SBR0\n");
    dialogs.Expect<CDlgProgProperty>([&](CDlgProgProperty& dialog) {
        // Enters a text that must be refused. The accept call then only raises the message and the
        // dialog stays open.
        const auto refused = [&](const QString& field, const QString& text, const QString& message) {
            Child<QLineEdit>(dialog, field).setText(text);
            dialogs.ExpectMessage(message);
            dialog.accept();
        };
        refused("name", " ", "Enter a name");
        refused("name", "Main motor", "one word");
        // Differs from MAIN0 only in case, which does not make it a new name.
        refused("name", "main0", "already named");
        // A valid name has to be in place first, or the password checks below would not be
        // reached.
        Child<QLineEdit>(dialog, "name").setText("Motor");
        Child<QCheckBox>(dialog, "protected").setChecked(true);
        refused("password", "密码", "only English");
        // The confirmation is still empty here, so the two do not match.
        refused("password", "secret", "differ");
        Child<QLineEdit>(dialog, "confirmation").setText("secret");
        dialog.accept();
    });
    Run(Command::ItemProperties, Unit(Subroutine));
    SaveAndReopen();
    // The call was renamed in text that had not been saved when the dialog was accepted.
    EXPECT_EQ(TextOf(Main).toUpper(), "LD X0 CALL MOTOR");
    EXPECT_TRUE(Entry(Subroutine).Data->IsDataCrypted());

    dialogs.Expect([](QDialog& dialog) {
        Child<QLineEdit>(dialog, "password").setText("secret");
        dialog.accept();
    });
    dialogs.ExpectMessage("is correct");
    DoubleClick(Unit(Subroutine));
    // The right password decrypts the data and lets the double click go on to open the editor.
    EXPECT_FALSE(Entry(Subroutine).Data->IsDataCrypted());
    EXPECT_EQ(app.Windows().GetActiveUnitId(), Subroutine);
}

TEST_F(Workspace, InterruptRoutinesAreAddedAsARunAndFollowTheirNumber)
{
    // A source that is not in the list gives a null item, which leaves nothing selected.
    const auto choose = [](CDlgIntrSel& dialog, const QString& source) {
        auto& list = Child<QTreeWidget>(dialog, "freeList");
        list.setCurrentItem(list.findItems(source, Qt::MatchExactly).value(0));
    };
    dialogs.Expect<CDlgProgProperty>([&](CDlgProgProperty& properties) {
        dialogs.Expect<CDlgIntrSel>([&](CDlgIntrSel& dialog) {
            // The list offers 70 but not 71, yet a count of 2 from 70 creates both routines.
            EXPECT_TRUE(Child<QTreeWidget>(dialog, "freeList").findItems("71", Qt::MatchExactly).isEmpty());
            choose(dialog, "70");
            Child<QLineEdit>(dialog, "count").setText("24");
            dialogs.ExpectMessage("is 94");
            dialog.accept();
            Child<QLineEdit>(dialog, "count").setText("2");
            dialog.accept();
        });
        Child<QLineEdit>(properties, "name").setText("Count");
        Click(Child<QPushButton>(properties, "chooseInterrupt"));
        SaveScreenshot(properties, "unit-properties");
        properties.accept();
    });
    Run(Command::AddInterruptRoutines);
    EXPECT_THAT(Children(NodeKind::Interrupts), ElementsAre("Count_70", "Count_71"));

    const CMDIDocument* editor = app.Windows().GetActiveDocument();
    dialogs.Expect<CDlgProgProperty>([&](CDlgProgProperty& properties) {
        dialogs.Expect<CDlgIntrSel>([&](CDlgIntrSel& dialog) {
            // Accepting without a new choice keeps 71, which is refused because a routine, this
            // very one, already has it.
            dialogs.ExpectMessage("71 already has");
            dialog.accept();
            choose(dialog, "0");
            SaveScreenshot(dialog, "interrupt-selection");
            dialog.accept();
        });
        Click(Child<QPushButton>(properties, "chooseInterrupt"));
        properties.accept();
    });
    // Interrupt routines are numbered 96 plus their interrupt, so this is 167, and choosing
    // interrupt 0 turns it into 96.
    Run(Command::ItemProperties, Unit(96 + 71));
    EXPECT_THAT(Children(NodeKind::Interrupts), ElementsAre("Count_0", "Count_70"));
    EXPECT_EQ(editor->GetPOUID(), 96);
}

TEST_F(Workspace, TheSecondItemFollowsTheEditorAndHandsOverTheBareInstruction)
{
    app.Units().AddInterruptRoutines({.name = "Edge", .interruptNumber = 0}, 1);
    EXPECT_EQ(app.Workspace().GetListMode(), ListMode::LDInstructions);
    DoubleClick({NodeKind::Instruction});
    // The instruction arrives without operands or any other text of the tree item.
    EXPECT_THAT(inserted, ElementsAre("LD"));
    DoubleClick(Unit(UnitId::GlobalVariables));
    // The variable table takes no instructions, so their nodes leave the tree altogether.
    EXPECT_EQ(Tree().FindNode({NodeKind::Instruction}), nullptr);
    app.Session().CloseProject();
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
}

TEST_F(Workspace, FindInProjectSeesUnsavedTextAndRemembersItsOptions)
{
    Type(Main, "LD X0\nCALL SBR0\n");
    dialogs.Expect<CDLGProFind>([&](CDLGProFind& dialog) {
        // No kind of unit is ticked yet. The search text needs no typing, as it comes from the
        // subroutine the command was run on.
        dialogs.ExpectMessage("at least one kind");
        dialog.accept();
        Child<QCheckBox>(dialog, "instructionLists").setChecked(true);
        SaveScreenshot(dialog, "find-in-project");
        dialog.accept();
    });
    Run(Command::FindItemInProject, Unit(Subroutine));
    const std::vector<tagErrMsg> found = CErrorCenter::GetMessages(MessagePage::Search);
    // Has to stop the test on failure, since the next line reads the second message.
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[1].UnitName, "MAIN0");

    // Opened without a text of its own, so what it shows can only be remembered from the search
    // before.
    const CDLGProFind again(app.Session(), {});
    EXPECT_EQ(Child<QLineEdit>(again, "findText").text(), "SBR0");
    EXPECT_TRUE(Child<QCheckBox>(again, "instructionLists").isChecked());
}
