/*
 * Works the module list as a user would, by commands, clicks, keys and the context menu, and
 * compares the grid, the document's modules and the calls that the fake services recorded. Row 0
 * of the grid is its heading, so the module at index i stands in row i + 1; most expectations here
 * rest on that shift. Messages are announced to the dialog script before the action that raises
 * them. The forms built by hand stand for the one on the screen, to test what becomes of typed or
 * refused input when the list moves on.
 */
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/HardwareEditor.h"
#include "app/hardware/analog/AnalogOutputForm.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ModuleForm.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/forms/NumberField.h"
#include "app/hardware/list/ModuleProView.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Each number is the command for one model and one action: RI2D-4DA is appended by 10385 but
// inserted by 10318. They must agree with the commands that the hardware editor registers.
constexpr Command Append0808ERN{10368};
constexpr Command Append4AD{10383};
constexpr Command Append4DA{10385};
constexpr Command AppendCanBoard{10390};
constexpr Command AppendRs485Board{10395};
constexpr Command AppendEthernetBoard{10392};
constexpr Command Insert4DA{10318};

class ModuleList : public ::testing::Test
{
protected:
    // The list is shown and activated because the tests of keys and clicks need a window that can
    // take the focus.
    explicit ModuleList(quint16 model = 0xA004) : fake(model), document(fake.services), list(document)
    {
        list.OnInitialUpdate();
        list.resize(900, 300);
        ShowAndActivate(list);
    }

    CHDSetData& Hardware() { return *document.GetHDSetData(); }
    CVSFlexGrid& Grid() { return list.Grid(); }
    // The first five cells of a row. Column 1 holds the model, 2 and 3 the X and Y ranges and 4
    // the U range, so mid(1, 3) in a test means model, X and Y.
    QStringList Row(int row)
    {
        QStringList cells;
        for (int column = 0; column < CModuleProView::ColumnCount; ++column)
            cells << Grid().GetText(row, column);
        return cells.mid(0, 5);
    }
    /// The last call, and for a form that the list asked for, the number of that module's form before its index.
    QString LastCall()
    {
        // value() gives an empty string when no call was recorded, so the result is then empty
        // too.
        const QStringList words = fake.calls.value(fake.calls.size() - 1).split(' ');
        const int index = words.value(1).toInt();
        const std::vector<tagModule>& modules = *Hardware().GetHDsetProAddr();
        // Any other call, or an index beyond the modules, is returned as it was recorded.
        if (words.size() != 2 || words[0] != "ShowModuleView" || index >= static_cast<int>(modules.size()))
            return words.join(' ');
        CModuleForms forms;
        RegisterModuleForms(forms);
        // The module is looked up now, not when the call was made, so ask before the list changes
        // again. A recorded "ShowModuleView 3" on an analog input module becomes "ShowModuleView
        // 246 3"; a module without a form gives 0.
        const std::optional<int> layout = forms.LayoutOf(modules[static_cast<std::size_t>(index)].Traits().setup);
        return QString("ShowModuleView %1 %2").arg(layout.value_or(0)).arg(index);
    }

    // Declared in order of need: the document uses the services and the list uses the document, so
    // they must be destroyed the other way round.
    CFakeServices fake;
    CQLHDSetDoc document;
    CModuleProView list;
    CDialogScript dialogs;
};

} // namespace

TEST_F(ModuleList, ShowsTheRangesOfEachModuleInOctalBlocks)
{
    list.Append(Append0808ERN);
    list.Append(Append4AD);
    // Two modules were appended, so the first of them has index count - 2 and stands in row io +
    // 1.
    const int io = Hardware().GetModuleCount() - 2;
    EXPECT_EQ(Row(1).mid(1, 3), (QStringList{Hardware().GetMainModule()->TypeName, "X0-X15", "Y0-Y11"}));
    // X0-X15 is octal for 14 inputs and Y0-Y11 for 10 outputs. The next module starts at the next
    // multiple of eight, which is 16 for both, written 20 in octal; its eight points end at 27.
    EXPECT_EQ(Row(io + 1).mid(1, 3), (QStringList{"RI2D-0808ERN", "X20-X27", "Y20-Y27"}));
    // An analog module takes no X or Y points but a U block, here the first, with addresses 0 to
    // 199.
    EXPECT_EQ(Row(io + 2).mid(1, 4), (QStringList{"RI2D-4AD", "", "", "U0.0-U0.199"}));
    EXPECT_EQ(LastCall(), QString("ShowModuleView 246 %1").arg(io + 1)) << "the new module's form";
    EXPECT_EQ(list.GetCurrentModuleIndex(), io + 1);
    EXPECT_TRUE(fake.projectModified);
}

TEST_F(ModuleList, RefusesModulesBeyondTheMainModulesLimits)
{
    // Four are accepted; the fifth, below, must bring the message and leave the count alone.
    for (int added = 0; added < 4; ++added)
        list.Append(Append0808ERN);
    const int count = Hardware().GetModuleCount();
    // Announced before the call, since the message box waits for an answer inside Append.
    dialogs.ExpectMessage("at most 4 I/O modules");
    list.Append(Append0808ERN);
    EXPECT_EQ(Hardware().GetModuleCount(), count);

    // The limit on I/O modules does not touch boards: the CAN board still goes in, and then the
    // RS485 board is refused, so the count grows by one only.
    list.Append(AppendCanBoard);
    dialogs.ExpectMessage("no free place");
    list.Append(AppendRs485Board);
    EXPECT_EQ(Hardware().GetModuleCount(), count + 1);
}

TEST_F(ModuleList, RemovingABoardKeepsTheSettingsOfTheOtherOne)
{
    list.Append(AppendCanBoard);
    list.Append(AppendEthernetBoard);
    ASSERT_EQ(Hardware().GetCardNum(), 2);
    // Written after both boards are in, so that only the removal could disturb it.
    Hardware().GetCanbusSet()->BitRate = 2;
    // The row of the last module equals the module count, so this selects the Ethernet board.
    list.SelectRow(Hardware().GetModuleCount());
    dialogs.ExpectMessage("RI2D-ETH-BD", QMessageBox::Ok);
    list.Delete();
    EXPECT_EQ(Hardware().GetCardNum(), 1);
    EXPECT_EQ(Hardware().GetCanbusSet()->BitRate, 2);
}

TEST_F(ModuleList, MovesAndRemovesModulesAndShowsTheFormInTheirPlace)
{
    list.Append(Append4AD);
    list.Append(Append4DA);
    const int first = Hardware().GetModuleCount() - 2;
    // Finds a module by its model, wherever it stands now, and returns the number of its U block.
    // The number depends on the modules ahead of it, so it has to be asked anew after each change.
    const auto blockOf = [&](const QString& model) {
        const int index =
            static_cast<int>(std::ranges::find(*Hardware().GetHDsetProAddr(), model, &tagModule::TypeName) -
                             Hardware().GetHDsetProAddr()->begin());
        return list.CountUBlocks(index);
    };
    const int adBlock = blockOf("RI2D-4AD");

    list.SelectRow(first + 2);
    // RI2D-4DA goes from row first + 2 to first + 1 and takes over the block adBlock, while
    // RI2D-4AD behind it slips to adBlock + 1.
    list.Move(-1);
    EXPECT_EQ(Grid().GetText(first + 1, 1), "RI2D-4DA");
    EXPECT_EQ(Grid().GetText(first + 1, 4), QString("U%1.0-U%1.199").arg(adBlock));
    EXPECT_EQ(blockOf("RI2D-4AD"), adBlock + 1);
    // 249 is the form of the analog output module and 246 that of the analog input module; the
    // index is the new place.
    EXPECT_EQ(LastCall(), QString("ShowModuleView 249 %1").arg(first)) << "the moved module keeps its form";

    list.SelectRow(first + 1);
    dialogs.ExpectMessage("RI2D-4DA", QMessageBox::Ok);
    // The module behind moves up into the freed index, so the index of the last call stays the
    // same and only the form changes.
    list.Delete();
    EXPECT_EQ(Grid().GetText(first + 1, 1), "RI2D-4AD");
    EXPECT_EQ(LastCall(), QString("ShowModuleView 246 %1").arg(first)) << "its successor's form";

    list.SelectRow(first + 1);
    // The new module goes in front of the selected one, which moves down a row.
    list.Insert(Insert4DA);
    EXPECT_EQ(Grid().GetText(first + 1, 1), "RI2D-4DA");
    EXPECT_EQ(Grid().GetText(first + 2, 1), "RI2D-4AD");
    // After moving, removing and inserting, each module's number must again equal its index.
    for (int index = 0; index < Hardware().GetModuleCount(); ++index)
        EXPECT_EQ((*Hardware().GetHDsetProAddr())[index].number, index);
}

TEST_F(ModuleList, AClickBelowTheModulesReturnsToTheModuleShown)
{
    const int shown = list.GetCurrentModuleIndex();
    fake.calls.clear();
    // The last module is in row count, so this row lies three below it.
    Grid().Select(Hardware().GetModuleCount() + 3, 1);
    EXPECT_EQ(Grid().GetSelection().lastRow, shown + 1);
    // The form is already on the screen, so returning to its row must not ask for it again.
    EXPECT_TRUE(fake.calls.isEmpty());
}

namespace {

/// A form whose one number the test refuses.
class CRefusingForm : public CModuleForm
{
public:
    CRefusingForm(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

private:
    // Builds no controls: the test sets the refused state itself through SetInputValid.
    void Build() override {}
};

/// Keeps one number of its module, in a field that stands for any setting of a form.
class CTypingForm : public CModuleForm
{
public:
    CTypingForm(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

    // Null until OnInitialUpdate has built the form; after that it points to the field that
    // AddNumber created.
    CNumberField* field = nullptr;

private:
    void Build() override
    {
        // Both functions ask for Module() at each call, so a value lands in whatever module the
        // form stands for at that moment. This is why the list must have typed input stored before
        // it reorders the modules.
        field = &AddNumber(
            AddGrid(AddGroup("Sample")), "5001", "Sample", 0, 9999, [this] { return Module()->AD; },
            [this](int value) { Module()->AD = static_cast<quint16>(value); });
    }
};

} // namespace

TEST_F(ModuleList, ANumberTypedBeforeTheListChangesGoesToItsOwnModule)
{
    list.Append(Append4AD);
    list.Append(Append4DA);
    const int analogIn = Hardware().GetModuleCount() - 2;
    std::vector<tagModule>& modules = *Hardware().GetHDsetProAddr();
    // Copied before the move, because afterwards the same index names the other module.
    const quint16 outputs = modules[analogIn + 1].AD;
    CTypingForm form(document, analogIn);
    form.OnInitialUpdate();
    ShowAndActivate(form);
    form.field->setFocus();
    // The text is set but editing is not finished: the field keeps the focus and nothing has been
    // stored yet when the list starts to move.
    form.field->setText("1234");

    list.SelectRow(analogIn + 1);
    // The 1234 must be stored while RI2D-4AD is still at analogIn; it then travels with the module
    // to analogIn + 1. Stored after the swap, it would land in RI2D-4DA.
    list.Move(1);
    EXPECT_EQ(modules[analogIn + 1].AD, 1234) << "the moved module took what was typed for it";
    EXPECT_EQ(modules[analogIn].AD, outputs) << "the other module kept its own";
    // The form was built for an index that now names another module, so it must no longer be tied
    // to it.
    EXPECT_TRUE(form.IsDetached());
}

TEST_F(ModuleList, KeepsTheFormThatHoldsARefusedNumber)
{
    list.Append(Append4AD);
    list.Append(Append4DA);
    const int analogIn = Hardware().GetModuleCount() - 2;
    list.SelectRow(analogIn + 1);
    // Makes RI2D-4AD the module shown, which is the row a refused click has to return to.
    list.ShowSelectedModuleView();
    CRefusingForm form(document, analogIn);
    form.OnInitialUpdate();
    form.SetInputValid(false);
    fake.calls.clear();

    // The refused number sends the selection back to the shown module without a call for another
    // form. The refusal holds once: it clears the state, so the same click below goes through.
    Grid().Select(analogIn + 2, 1);
    EXPECT_EQ(Grid().GetSelection().lastRow, analogIn + 1);
    EXPECT_TRUE(fake.calls.isEmpty());
    EXPECT_TRUE(form.IsInputValid()) << "the next attempt passes";
    Grid().Select(analogIn + 2, 1);
    EXPECT_EQ(LastCall(), QString("ShowModuleView 249 %1").arg(analogIn + 1));

    form.SetInputValid(false);
    list.SelectRow(analogIn + 1);
    dialogs.ExpectMessage("RI2D-4AD", QMessageBox::Ok);
    // Unlike a click, a removal is not held back by the refused number. RI2D-4DA moves up to index
    // analogIn, and its form is requested there.
    list.Delete();
    EXPECT_EQ(LastCall(), QString("ShowModuleView 249 %1").arg(analogIn)) << "a change of the list always "
                                                                             "builds the form anew";
}

TEST_F(ModuleList, AClickRefusedByARefusedOutputLeavesTheListOnTheModuleShown)
{
    list.Append(Append4AD);
    list.Append(Append4DA);
    const int analogOut = Hardware().GetModuleCount() - 1;
    CQLHDSetViewDA form(document, analogOut);
    form.OnInitialUpdate();
    ShowAndActivate(form);
    tagMode& channel = (*Hardware().GetHDsetProAddr())[analogOut].ChannelList[0];
    channel.Selection = 0;
    channel.Check = 1;
    // The channel was changed in the document behind the form's back, so the form has to read it
    // again before its output field can be used.
    form.Refresh();
    auto& output = Child<QLineEdit>(form, "ch1OutputValue");
    TypeOver(output, "30000");
    dialogs.ExpectMessage("Channel 1: the output value must lie");
    // Leaving the field ends the editing; only then is 30000 checked and the message shown.
    form.setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(form.IsInputValid());
    fake.calls.clear();

    // RI2D-4AD has index analogOut - 1 and therefore stands in row analogOut.
    const int analogInRow = analogOut;
    // The heading is not among the grid's items, so item rows count from 0 and lie one below the
    // grid's row numbers. The rectangle is in the viewport's coordinates, hence the click goes to
    // the viewport.
    const QRect cell = Grid().visualItemRect(Grid().item(analogInRow - 1, 0));
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_TRUE(fake.calls.isEmpty()) << "the form of RI2D-4DA stays";
    EXPECT_EQ(Grid().GetSelection().lastRow, analogOut + 1) << "the list shows the module whose form is shown";
    EXPECT_EQ(Grid().GetRow(), analogOut + 1);

    // If the selection had stayed on the clicked row, the question would name RI2D-4AD. Cancel
    // leaves all modules in place.
    dialogs.ExpectMessage("[RI2D-4DA]", QMessageBox::Cancel);
    list.ExecuteCommand(Command::RemoveModule);
    EXPECT_TRUE(dialogs.Finished()) << "Remove Module offers the module whose form is shown";
    EXPECT_EQ(Hardware().GetModuleCount(), analogOut + 1);

    // The first click has used up the refusal, so the same click now leads to the form of
    // RI2D-4AD.
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(LastCall(), QString("ShowModuleView 246 %1").arg(analogInRow - 1)) << "the next click passes";
    EXPECT_EQ(Grid().GetSelection().lastRow, analogInRow);
}

namespace {

/// The commands of the models, as the shell has them from the hardware editor's registration.
void AddModelCommands(CFakeServices& fake)
{
    // Registration has to come first, since the next line takes over the rows it filled in.
    RegisterHardwareEditor(fake.registry, fake.services);
    fake.commands.AddCommands(fake.registry.commands.Rows());
}

/// The list's context menu as "Append Module > I/O Modules", one line per submenu, with the models of the last level
/// after a colon.
QStringList ContextMenuOf(CModuleProView& list)
{
    static const QString Level = " > ";
    QStringList lines;
    // A std::function, because a lambda cannot call itself by name. The path grows by one title
    // per level: "", then "Append Module > ", then "Append Module > I/O Modules > ". Only entries
    // at this last depth, with two separators in the path, are models; entries such as Remove
    // Module are left out.
    std::function<void(const QMenu&, const QString&)> describe = [&](const QMenu& menu, const QString& path) {
        QStringList models;
        for (QAction* action : menu.actions()) {
            if (QMenu* submenu = action->menu())
                describe(*submenu, path + submenu->title().remove('&') + Level);
            else if (!action->isSeparator() && path.count(Level) == 2)
                models << action->text();
        }
        // Cuts the trailing " > " before the colon. A submenu without models gives no line.
        if (!models.isEmpty())
            lines << path.chopped(Level.size()) + ": " + models.join(' ');
    };
    // Queued before the event is sent, to run while the menu is open. If no menu opens it finds no
    // popup, and the result stays empty, which the monitoring test relies on.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            describe(*menu, {});
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {10, 10}, list.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&list, &request);
    // Lets the timer run here if the menu did not; it refers to local variables and must not be
    // left pending on return.
    QCoreApplication::processEvents();
    return lines;
}

/// A module list on a main module of its own, with the model commands registered.
struct CListOnMainModule
{
    explicit CListOnMainModule(quint16 model) : fake(model), document(fake.services), list(document)
    {
        AddModelCommands(fake);
        list.OnInitialUpdate();
        ShowAndActivate(list);
    }

    // Tests unpack these with a structured binding as fake, document and list, so the order counts
    // there as well as for construction.
    CFakeServices fake;
    CQLHDSetDoc document;
    CModuleProView list;
};

QStringList FamiliesOf(const QStringList& menu)
{
    QStringList families;
    // "Append Module > I/O Modules: RI2D-0808ERN" becomes "Append Module > I/O Modules".
    for (const QString& line : menu)
        families << line.section(':', 0, 0);
    return families;
}

} // namespace

TEST(ModuleListMenu, OffersOnlyTheFamiliesThatTheMainModuleTakes)
{
    struct tagCase
    {
        quint16 model;
        QStringList families;
    };
    const tagCase cases[] = {
        {0xA004,
         {"Append Module > I/O Modules", "Append Module > Special Modules", "Append Module > Communication Boards"}},
        {0xF004, {"Append Module > I/O Modules"}},
        {0xE004, {"Append Module > Special Modules", "Append Module > Communication Boards"}},
    };
    for (const tagCase& test : cases) {
        CListOnMainModule on(test.model);
        // The whole list is compared, so an unwanted Insert Module entry would fail the test as
        // surely as a missing family.
        EXPECT_EQ(FamiliesOf(ContextMenuOf(on.list)), test.families)
            << Qt::hex << test.model << ": on the main module's row nothing can be inserted";
    }
}

TEST(ModuleListMenu, LeavesTheRs232BoardOutWhereTheMainModuleHasNoPlaceForIt)
{
    for (const auto& [model, offered] : {std::pair{0x9B33, false}, std::pair{0xA004, true}}) {
        CListOnMainModule on(static_cast<quint16>(model));
        const QStringList menu = ContextMenuOf(on.list);
        const auto boards = std::ranges::find_if(menu, [](const QString& line) { return line.contains("Boards"); });
        // The family itself must be offered by both main modules; only the one board in it
        // differs.
        ASSERT_NE(boards, menu.end());
        EXPECT_EQ(boards->contains("RI2D-RS232-BD"), offered) << Qt::hex << model;
    }
}

TEST(ModuleListMenu, TheMenuBarOffersOnlyTheModelsOfTheContextMenu)
{
    constexpr Command AppendRs232Board{10394};
    struct tagCase
    {
        quint16 mainModule;
        Command command;
        bool enabled;
    };
    const tagCase cases[] = {
        {0xA004, Append4AD, true},     {0xA004, AppendRs232Board, true}, {0xF004, Append0808ERN, true},
        {0xF004, Append4AD, false},    {0xF004, AppendCanBoard, false},  {0x9B33, AppendRs232Board, false},
        {0x9B33, Append0808ERN, true}, {0xE004, Append0808ERN, false},
    };
    // Each case is checked in three ways: the state of the command, the context menu and the
    // effect of Append. With 0xF004 and RI2D-4AD, the command is disabled, the menu lacks the
    // model and the count stays as it was.
    for (const tagCase& test : cases) {
        CListOnMainModule on(test.mainModule);
        auto& [fake, document, list] = on;
        // Brings the enabled states up to date with this list before they are read.
        fake.commands.UpdateActions();
        const QString model = fake.commands.Action(test.command)->text();
        EXPECT_EQ(fake.commands.Action(test.command)->isEnabled(), test.enabled)
            << Qt::hex << test.mainModule << " " << model.toStdString();
        EXPECT_EQ(ContextMenuOf(list).join('\n').contains(model), test.enabled) << Qt::hex << test.mainModule;

        const int count = document.GetHDSetData()->GetModuleCount();
        // Calls the list directly, past the disabled command, so the list itself has to refuse the
        // model.
        list.Append(test.command);
        EXPECT_EQ(document.GetHDSetData()->GetModuleCount(), count + (test.enabled ? 1 : 0))
            << "a model the main module does not take is never added";
    }
}

namespace {

/// Opens the list's context menu, hands `choose` the entry of the special module `model` under Append Module, and
/// closes the menu; returns the menu, which is gone by then.
QPointer<QMenu> ChooseInContextMenu(CModuleProView& list, const char* model,
                                    const std::function<void(QAction&)>& choose)
{
    // A QPointer turns null when the menu is deleted, so the caller can tell whether it is gone.
    QPointer<QMenu> shown;
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // An ASSERT in here leaves only this lambda, not the test; the check of `chosen` after the
        // events reports that no choice was made.
        ASSERT_TRUE(shown);
        auto* special = shown->findChild<QMenu*>("appendSpecialModulesMenu");
        ASSERT_TRUE(special);
        const QList<QAction*> models = special->actions();
        const auto entry = std::ranges::find(models, model, &QAction::text);
        ASSERT_NE(entry, models.end());
        choose(**entry);
        chosen = true;
        shown->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {10, 10}, list.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&list, &request);
    QCoreApplication::processEvents();
    // processEvents does not carry out deleteLater, so deferred deletions are sent explicitly; a
    // menu deleted that way is then gone before the pointer is returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chosen) << model;
    return shown;
}

} // namespace

TEST(ModuleListMenu, AModelChosenThereIsAppendedOnceTheMenuHasGone)
{
    CListOnMainModule on(0xA004);
    auto& [fake, document, list] = on;
    const int count = document.GetHDSetData()->GetModuleCount();
    const QPointer<QMenu> shown = ChooseInContextMenu(list, "RI2D-4AD", [](QAction& model) {
        EXPECT_TRUE(model.isEnabled());
        // Triggered while the menu is still open; the module must be there once the helper has
        // returned, and just once.
        model.trigger();
    });
    EXPECT_EQ(document.GetHDSetData()->GetModuleCount(), count + 1);
    EXPECT_EQ(document.GetHDSetData()->GetHDsetProAddr()->back().TypeName, "RI2D-4AD");
    EXPECT_FALSE(shown) << "the menu lives only while it is shown";
}

TEST(ModuleListMenu, AModelChosenAfterMonitoringBeganUnderTheOpenMenuAddsNothing)
{
    CListOnMainModule on(0xA004);
    auto& [fake, document, list] = on;
    const int count = document.GetHDSetData()->GetModuleCount();
    ChooseInContextMenu(list, "RI2D-4AD", [&fake](QAction& model) {
        fake.monitoring = true;
        fake.commands.UpdateActions();
        EXPECT_FALSE(model.isEnabled()) << "the open menu follows the list's state";
        // Triggering a disabled action does nothing in Qt, so the count below stays the same.
        model.trigger();
    });
    EXPECT_EQ(document.GetHDSetData()->GetModuleCount(), count);
}

TEST_F(ModuleList, OffersInsertBelowTheMainModuleAndNothingWhileMonitoring)
{
    AddModelCommands(fake);
    list.Append(Append4AD);
    // Row 1 is the main module, so row 2 is the first in front of which a module can be inserted.
    list.SelectRow(2);
    const QStringList families = FamiliesOf(ContextMenuOf(list));
    EXPECT_TRUE(families.contains("Insert Module > Special Modules")) << families.join('\n').toStdString();

    fake.monitoring = true;
    EXPECT_TRUE(ContextMenuOf(list).isEmpty());
    const int count = Hardware().GetModuleCount();
    // On the last row, removing and moving up would be possible if monitoring did not forbid them.
    list.SelectRow(count);
    for (const Command command : {Command::RemoveModule, Command::MoveItemUp, Append4AD}) {
        fake.commands.UpdateActions();
        EXPECT_FALSE(fake.commands.Action(command)->isEnabled()) << static_cast<int>(command);
    }
    // These calls bypass the disabled commands. No message is announced either, as Delete must not
    // even ask.
    list.Append(Append4AD);
    list.Delete();
    list.Move(-1);
    EXPECT_EQ(Hardware().GetModuleCount(), count) << "while monitoring, the list changes nothing";
}

TEST_F(ModuleList, DeleteAndAltArrowsActOnTheSelectedModule)
{
    list.Append(Append4AD);
    list.Append(Append4DA);
    const int last = Hardware().GetModuleCount();
    list.SelectRow(last);
    Grid().setFocus();
    // The selection moves along with the module, so Alt+Down right after brings the same module
    // back to the last row.
    QTest::keyClick(&Grid(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Grid().GetText(last - 1, 1), "RI2D-4DA");
    QTest::keyClick(&Grid(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Grid().GetText(last, 1), "RI2D-4DA");

    // The Delete key asks for confirmation as the command does, and Ok lets the removal go ahead.
    dialogs.ExpectMessage("RI2D-4DA", QMessageBox::Ok);
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    EXPECT_EQ(Hardware().GetModuleCount(), last - 1);
}
