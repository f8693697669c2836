/*
 * Drives the PID, temperature and pulse wizards the way a user does, typing into fields and
 * clicking buttons, then checks what reached the fake services. Those services hold the state a
 * test looks at afterwards: added units, variable comments, cross-references and recorded calls. A
 * wizard adds its subroutine only once Next is accepted on its last page, so the generated text is
 * read after that click. Expected messages are scripted before the click that raises them, and
 * Finished at the end confirms that the script was used up. The last two tests start the wizards
 * through their commands instead of constructing them.
 */
#include "app/editors/text/wizards/PIDGuide.h"
#include "app/editors/text/wizards/PTOGuide.h"
#include "app/editors/text/wizards/PulsePreview.h"
#include "app/editors/text/wizards/TPIDGuide.h"
#include "app/editors/text/wizards/Wizards.h"
#include "datamodel/core/units/CRTFileData.h"
#include "datamodel/core/units/ILFileData.h"
#include "platform/Language.h"

#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using testing::HasSubstr;

namespace {

// GoogleTest builds a new fixture for each test, so units, names and subroutine limits set in one
// test do not carry over to another.
class Wizards : public testing::Test
{
protected:
    // m_shell is a member and is therefore complete before this body runs. The registration
    // matters to the tests that execute commands; the others construct their wizard directly.
    Wizards() { RegisterWizards(m_shell.registry, m_shell.services); }

    static QPushButton& Button(QWidget& wizard, const char* name) { return Child<QPushButton>(wizard, name); }
    static QLineEdit& Field(QWidget& wizard, const char* name) { return Child<QLineEdit>(wizard, name); }

    /// The visible page's field: pages reuse names.
    static QLineEdit& Shown(QWidget& wizard, const char* name)
    {
        // The search also returns fields on hidden pages, so visibility picks the right one. The
        // wizard must already be shown, because a child of a hidden window is not visible either
        // and the search would end in the exception.
        for (QLineEdit* edit : wizard.findChildren<QLineEdit*>(name)) {
            if (edit->isVisible())
                return *edit;
        }
        throw std::runtime_error(std::string("No visible field named ") + name);
    }

    static void Next(QWidget& wizard) { Click(Button(wizard, "next")); }

    /// Leaves every page with Next, taking a picture of each first.
    static void WalkThrough(CWizardFrame& wizard, int pages, const QString& name)
    {
        // Pages count from 0 and picture names from 1. If a page refuses Next, the following round
        // finds the old page number and the failure names the wizard. After the last round the
        // wizard has finished, so the page is not checked again.
        for (int page = 0; page < pages; ++page) {
            EXPECT_EQ(wizard.CurrentPage(), page) << name;
            SaveScreenshot(wizard, QString("%1-page%2").arg(name).arg(page + 1));
            Next(wizard);
        }
    }

    // Returns null when no unit has exactly this caption. The pointer leads into m_shell.files, so
    // use it before adding further units.
    const tagFileProp* Added(const QString& caption) const
    {
        const auto found = std::ranges::find(m_shell.files, caption, &tagFileProp::Caption);
        return found == m_shell.files.end() ? nullptr : &*found;
    }

    QString TextOf(const QString& caption) const
    {
        const tagFileProp* unit = Added(caption);
        // The cast is unchecked: ask only for units that hold an instruction list. A unit that was
        // not added gives an empty string, which makes the text expectations fail instead of
        // crashing.
        return unit ? static_cast<const CILFileData&>(*unit->Data).GetText() : QString();
    }

    CFakeServices m_shell;
};

} // namespace

TEST_F(Wizards, ThePIDWizardWithItsDefaultsAddsPIDSubAndOpensIt)
{
    CDlgPIDGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    EXPECT_FALSE(Button(wizard, "back").isEnabled());
    WalkThrough(wizard, 5, "pid-wizard");

    // The fifth Next is the finishing one: it closes the wizard and adds the unit.
    EXPECT_FALSE(wizard.isVisible());
    const tagFileProp* unit = Added("PID_SUB");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->id, 32);
    EXPECT_EQ(unit->POUID, 256) << "a wizard's subroutine carries its mark";
    EXPECT_EQ(unit->FileType, FileType::IL);
    EXPECT_EQ(unit->ProgType, ProgType::Subroutine);
    EXPECT_EQ(unit->Data->GetLVTData()->GetSize(), 4) << "one empty row of each class";
    const QString text = TextOf("PID_SUB");
    EXPECT_TRUE(text.contains("MOV\t\t 0 D26 "));
    EXPECT_TRUE(text.contains("PID\t\t D26 D27 D0 D28 "));
    // A superset match allows other recorded calls and any order; only the presence of these two
    // is required.
    EXPECT_THAT(m_shell.calls, testing::IsSupersetOf({QString("OpenFileById 32"), QString("RefreshProjectTree")}));
    EXPECT_FALSE(m_shell.globals->ExistsAddress("D26")) << "comments only when asked";
    const std::vector<CCRTRefItem>& references = m_shell.crossReferences->GetCRTRefArray();
    // The test never saves the unit itself, so finishing the wizard must also have entered its
    // operands in the cross-references.
    EXPECT_TRUE(std::ranges::any_of(references, [](const CCRTRefItem& row) {
        return row.GetFileName() == "PID_SUB" && row.GetElemName() == "D27";
    }));
}

TEST_F(Wizards, BackKeepsWhatWasTypedAndAFaultKeepsThePage)
{
    CDialogScript dialogs;
    CDlgPIDGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    // The parameter block takes 26 registers, so a start of 10 covers D10 to D35 and runs into the
    // default output at D28 to D34.
    TypeOver(Shown(wizard, "block"), "10");
    dialogs.ExpectMessage("D10 to D35 and the output D28 to D34");
    Next(wizard);
    EXPECT_EQ(wizard.CurrentPage(), 0);

    // A block from D100 ends at D125 and leaves D28 to D34 free, so the same click now moves on.
    TypeOver(Shown(wizard, "block"), "100");
    Next(wizard);
    // The second page derives its labels from the block typed on the first: the gain is three
    // registers after the start, 100 + 3.
    EXPECT_EQ(Child<QLabel>(wizard, "proportionalGainRegister").text(), "D103");
    TypeOver(Shown(wizard, "proportionalGain"), "250");
    Click(Button(wizard, "back"));
    EXPECT_EQ(Shown(wizard, "block").text(), "100");
    Next(wizard);
    EXPECT_EQ(Shown(wizard, "proportionalGain").text(), "250") << "Next shows the page again without its defaults";

    // Enter moves nowhere, and Escape asks first.
    QTest::keyClick(&wizard, Qt::Key_Return);
    EXPECT_EQ(wizard.CurrentPage(), 1);
    // Answering Cancel to the question keeps the wizard open; the same question answered with Ok
    // closes it, whether it came from Escape or the Cancel button.
    dialogs.ExpectMessage("Leave the PID wizard", QMessageBox::Cancel);
    QTest::keyClick(&wizard, Qt::Key_Escape);
    EXPECT_TRUE(wizard.isVisible());
    dialogs.ExpectMessage("Leave the PID wizard", QMessageBox::Ok);
    Click(Button(wizard, "cancel"));
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(dialogs.Finished());
    // Leaving early must not leave a unit behind.
    EXPECT_FALSE(Added("PID_SUB"));
}

TEST_F(Wizards, ThePIDWizardWritesCommentsAndRefusesATakenName)
{
    // The existing name is in lower case while the wizard proposes PID_SUB, so the clash is found
    // only if names are compared without regard to case.
    m_shell.AddProgram(std::make_shared<CILFileData>(), FileType::IL, "pid_sub", ProgType::Subroutine);
    CDialogScript dialogs;
    CDlgPIDGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    // Four clicks lead from page 0 to page 4, the last one, which holds the name and the comment
    // box.
    for (int page = 0; page < 4; ++page)
        Next(wizard);
    Click(Child<QCheckBox>(wizard, "writeComments"));
    dialogs.ExpectMessage("already has a unit named \"PID_SUB\"");
    Next(wizard);
    // A refused name puts the focus back on its field, ready for correction.
    EXPECT_TRUE(Field(wizard, "name").hasFocus());
    dialogs.ExpectMessage("cannot contain");
    TypeOver(Field(wizard, "name"), "PID/1");
    Next(wizard);
    // Twelve characters at two bytes each would be 24 bytes; the field keeps the first ten, which
    // fill the 20 bytes exactly.
    TypeOver(Field(wizard, "name"), "温度控制回路第一号子程序");
    EXPECT_EQ(Field(wizard, "name").text(), "温度控制回路第一号子") << "20 bytes";
    Next(wizard);
    EXPECT_TRUE(dialogs.Finished());
    ASSERT_TRUE(Added("温度控制回路第一号子"));
    // The register's comment carries only nine of the name's ten characters before the
    // description: 18 bytes of name and 10 of text make 28.
    EXPECT_EQ(m_shell.globals->FindGVTItemByAddress("D26")->GetComment(), "温度控制回路第一号 Set value");
    // Comments are also written for single bits of a register, here bit 0 of D1.
    EXPECT_EQ(m_shell.globals->FindGVTItemByAddress("D1.0")->GetComment(), "PID: direct action");
}

TEST_F(Wizards, FinishStopsAtTheModelsSubroutineLimitAndWritesNothing)
{
    // With a limit of one and SBR0 already present, there is no room for the wizard's subroutine.
    m_shell.subroutineLimit = 1;
    m_shell.AddProgram(std::make_shared<CILFileData>(), FileType::IL, "SBR0", ProgType::Subroutine);
    CDialogScript dialogs;
    CDlgTPIDGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    for (int page = 0; page < 4; ++page)
        Next(wizard);
    // Ticked so that the last expectation means something: without it D44 would get no comment
    // even if the limit check came too late.
    Click(Child<QCheckBox>(wizard, "writeComments"));
    dialogs.ExpectMessage("at most 1 subroutines");
    Next(wizard);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_FALSE(Added("TPID_SUB"));
    EXPECT_FALSE(m_shell.globals->ExistsAddress("D44"));
}

TEST_F(Wizards, TheTemperatureWizardWithItsDefaultsCallsTPIDOnU0Word10)
{
    CDlgTPIDGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    WalkThrough(wizard, 5, "tpid-wizard");
    const QString text = TextOf("TPID_SUB");
    EXPECT_TRUE(text.contains("MOV\t\t 0 D1 "));
    EXPECT_TRUE(text.contains("MOV\t\t 240 D3 "));
    // By default the output starts at D46, and its seven registers reach D52.
    EXPECT_TRUE(text.contains("TPID\t\t D44 U0.10 D0 D46 "));
}

TEST_F(Wizards, TheTemperatureWizardKeepsItsOutputWithinTheRegistersAndTheSignOfEveryLimit)
{
    CDialogScript dialogs;
    CDlgTPIDGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    // Seven registers from D7995 would end at D8001. The highest start that fits is D7993, whose
    // last register is D7999.
    TypeOver(Shown(wizard, "output"), "7995");
    dialogs.ExpectMessage("The 7 output registers must end within the model's D registers: the first can be at most "
                          "D7993.");
    Next(wizard);
    EXPECT_EQ(wizard.CurrentPage(), 0);
    EXPECT_TRUE(Shown(wizard, "output").hasFocus());
    Shown(wizard, "output").clear();
    // Pasting reaches the field by another way than typing. Whatever the field keeps of the
    // negative number, Next must refuse the page with the same message.
    QApplication::clipboard()->setText("-100");
    Shown(wizard, "output").paste();
    dialogs.ExpectMessage("at most D7993");
    Next(wizard);
    EXPECT_EQ(wizard.CurrentPage(), 0);
    EXPECT_TRUE(dialogs.Finished());

    // Back to the default output, so that the following pages can be reached.
    TypeOver(Shown(wizard, "output"), "46");
    Next(wizard);
    Next(wizard);
    Next(wizard);
    ASSERT_EQ(wizard.CurrentPage(), 3);
    // Each pair of limits is ticked before its fields are filled in.
    for (const char* pair : {"limit0Used", "limit1Used"})
        Click(Child<QCheckBox>(wizard, pair));
    for (const auto& [name, typed] :
         {std::pair{"limit0First", "50"}, {"limit0Second", "-50"}, {"limit1First", "-5"}, {"limit1Second", "-50"}}) {
        Shown(wizard, name).clear();
        // The keys arrive one at a time, so the field must accept a lone minus sign on the way to
        // -50, and must leave the finished number as typed.
        QTest::keyClicks(&Shown(wizard, name), typed);
        EXPECT_EQ(Shown(wizard, name).text(), typed) << name;
    }
    Next(wizard);
    Next(wizard);
    const QString text = TextOf("TPID_SUB");
    // Only limit1First was given -5, so this line ties that field to D8.
    EXPECT_TRUE(text.contains("MOV\t\t -5 D8 ")) << text;
    EXPECT_TRUE(text.contains("MOV\t\t -50 D9 ")) << text;
}

TEST_F(Wizards, ThePulseWizardTablesThreeSegmentsUpToD3016)
{
    CDialogScript dialogs;
    CDlgPTOGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    SaveScreenshot(wizard, "pto-wizard-page1");
    // The value is corrected only when the field loses the focus, which happens as the next field
    // is typed into: 70000 becomes 65535.
    TypeOver(Field(wizard, "startFrequency"), "70000");
    TypeOver(Field(wizard, "maxFrequency"), "5000");
    EXPECT_EQ(Field(wizard, "startFrequency").text(), "65535") << "leaving the field brought it into its range";
    // Both frequencies are now 5000. Equal values are refused too, since the start must lie below
    // the maximum.
    TypeOver(Field(wizard, "startFrequency"), "5000");
    dialogs.ExpectMessage("below the maximum");
    Next(wizard);
    EXPECT_TRUE(Field(wizard, "maxFrequency").hasFocus());
    TypeOver(Field(wizard, "maxFrequency"), "100000");
    Next(wizard);
    ASSERT_EQ(wizard.CurrentPage(), 1);
    // No segment exists yet, so there is nothing to delete.
    EXPECT_FALSE(Button(wizard, "deleteSegment").isEnabled());

    const auto add = [&](const char* frequency, const char* pulses) {
        TypeOver(Field(wizard, "frequency"), frequency);
        TypeOver(Field(wizard, "pulses"), pulses);
        Click(Button(wizard, "addSegment"));
    };
    // Ten pulses are too few to get from the 5000 Hz start to 10000 Hz, so this segment is refused
    // and not added.
    dialogs.ExpectMessage("at least 395 pulses");
    add("10000", "10");
    add("10000", "2000");
    // A segment must differ in frequency from the one before it, so the repeated 10000 Hz is
    // refused as well.
    dialogs.ExpectMessage("same frequency");
    add("10000", "2000");
    add("20000", "8000");
    add("15000", "3000");
    EXPECT_EQ(Child<QLabel>(wizard, "segment").text(), "3 of 3");
    // Only the accepted segments count: 2000 + 8000 + 3000 = 13000.
    EXPECT_EQ(Child<QLabel>(wizard, "total").text(), "13000");
    SaveScreenshot(wizard, "pto-wizard-page2");
    // The editor stood on the segment added last, the third, so one step back shows the second.
    Click(Button(wizard, "previousSegment"));
    EXPECT_EQ(Field(wizard, "frequency").text(), "20000");
    EXPECT_TRUE(Button(wizard, "nextSegment").isEnabled());
    Next(wizard);

    ASSERT_EQ(wizard.CurrentPage(), 2);
    // Each segment takes four registers, so three fill D3000 to D3011. Five more follow, which
    // makes 17 and ends the table at D3016.
    EXPECT_EQ(Child<QLabel>(wizard, "lastRegister").text(), "D3016");
    EXPECT_EQ(Child<QLabel>(wizard, "tableSize").text(), "The table takes 17 registers.");
    Click(Child<QCheckBox>(wizard, "writeComments"));
    SaveScreenshot(wizard, "pto-wizard-page3");
    Next(wizard);
    EXPECT_TRUE(dialogs.Finished());
    const QString text = TextOf("PLS_SUB");
    // The third segment starts at 3000 + 2 * 4 = 3008. DMOV writes a double word, so the frequency
    // occupies D3008 and D3009.
    EXPECT_TRUE(text.contains("DMOV\t\t 15000 D3008 \n"));
    EXPECT_TRUE(text.contains("MOV\t\t 1000 D3016\n"));
    // The instruction must agree with the table: its start at 3000 and its three segments.
    EXPECT_TRUE(text.endsWith("PLS\t\t 3000 3 Y0\n"));
    // The name is followed by the full-width comma U+FF0C, not the ASCII one.
    EXPECT_TRUE(m_shell.globals->FindGVTItemByAddress("D3000")->GetComment().startsWith(u"PLS_SUB\uFF0C"));
}

TEST(PulseWizardMaximum, ReachesTwoHundredKilohertzOnlyOnTheModelsThatDo)
{
    const struct
    {
        quint16 model;
        const char* highest;
    } models[] = {{0xC044, "200000"}, {0x7044, "200000"}, {0x8C44, "100000"}};
    for (const auto& [model, highest] : models) {
        // The model is fixed when the services are constructed, so each round needs its own, and
        // the shared fixture is not used.
        CFakeServices shell(model);
        CDlgPTOGuide wizard(shell.services);
        ShowAndActivate(wizard);
        QLineEdit& maximum = Child<QLineEdit>(wizard, "maxFrequency");
        EXPECT_EQ(maximum.text(), highest) << "the default, on " << model;
        TypeOver(maximum, "150000");
        // Typing here only moves the focus out of the maximum, which makes that field bring its
        // value into range.
        TypeOver(Child<QLineEdit>(wizard, "startFrequency"), "5000");
        EXPECT_EQ(maximum.text(), model == 0x8C44 ? "100000" : "150000") << model;
        TypeOver(maximum, "250000");
        TypeOver(Child<QLineEdit>(wizard, "startFrequency"), "5000");
        EXPECT_EQ(maximum.text(), highest) << "the nearer end of the range, on " << model;
    }
}

TEST(PulsePreview, DrawsTheAxesAloneUntilThereIsASegment)
{
    // Looks for an exact colour, so a blended edge pixel does not count. The conversion to RGB32
    // gives every pixel full alpha, as qRgb does, which makes the comparison valid.
    const auto has = [](CPulsePreview& preview, QRgb colour) {
        const QImage image = preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    const QRgb shown = qRgb(255, 0, 0);
    const QRgb other = qRgb(50, 50, 50);
    CPulsePreview preview;
    preview.resize(360, 160);
    // No segments, and -1 as the index because none is selected.
    preview.SetPulses({}, {}, -1);
    EXPECT_FALSE(has(preview, shown) || has(preview, other));
    // Index 1 selects the second of two segments, so both the colour of the selected one and that
    // of the others must appear.
    preview.SetPulses({}, {{6000, 1000}, {9000, 2000}}, 1);
    EXPECT_TRUE(has(preview, shown));
    EXPECT_TRUE(has(preview, other));
}

TEST_F(Wizards, DeletingTheOnlySegmentStartsTheEditorOverAndATrainNeedsOne)
{
    CDialogScript dialogs;
    CDlgPTOGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    Next(wizard);
    dialogs.ExpectMessage("at least one segment");
    // The first Next left page 0 with its defaults; this one is refused because the train is still
    // empty.
    Next(wizard);
    EXPECT_EQ(wizard.CurrentPage(), 1) << "PLS needs a segment";
    TypeOver(Field(wizard, "frequency"), "6000");
    TypeOver(Field(wizard, "pulses"), "500");
    Click(Button(wizard, "addSegment"));
    Click(Button(wizard, "deleteSegment"));
    // The editor returns to its defaults and does not keep the deleted 6000 and 500.
    EXPECT_EQ(Field(wizard, "frequency").text(), "5000");
    EXPECT_EQ(Field(wizard, "pulses").text(), "10");
    for (const char* button : {"deleteSegment", "modifySegment", "previousSegment", "nextSegment"})
        EXPECT_FALSE(Button(wizard, button).isEnabled()) << button;
    // Deleting the only segment brings back the same refusal as before the first was added.
    dialogs.ExpectMessage("at least one segment");
    Next(wizard);
    EXPECT_EQ(wizard.CurrentPage(), 1);
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(Wizards, AChangedSegmentIsCheckedAsANewOneIs)
{
    CDialogScript dialogs;
    CDlgPTOGuide wizard(m_shell.services);
    ShowAndActivate(wizard);
    Next(wizard);
    const auto type = [&](const char* frequency, const char* pulses) {
        TypeOver(Field(wizard, "frequency"), frequency);
        TypeOver(Field(wizard, "pulses"), pulses);
    };
    type("10000", "2000");
    Click(Button(wizard, "addSegment"));
    type("20000", "8000");
    Click(Button(wizard, "addSegment"));
    // Goes back to the first segment, whose predecessor is the start frequency.
    Click(Button(wizard, "previousSegment"));
    // The first segment: within the page's range and with the pulses of the ramp from the start frequency.
    for (const auto& [frequency, pulses, message] :
         {std::tuple{"150000", "2000", "between the start frequency 5000 Hz and the maximum frequency 100000 Hz"},
          {"0", "2000", "between the start frequency"},
          {"10000", "10", "at least 395 pulses"},
          {"10000", "1000000", "between 1 and 999999"}}) {
        // Unlike the fields of the first page, these do not pull a value into range when left:
        // 150000 stays and reaches the check behind the button.
        type(frequency, pulses);
        dialogs.ExpectMessage(message);
        Click(Button(wizard, "modifySegment"));
    }
    EXPECT_TRUE(dialogs.Finished());
    type("8000", "1500");
    Click(Button(wizard, "modifySegment"));
    Click(Button(wizard, "nextSegment"));
    // The second segment would now equal the first, just changed to 8000 Hz, so the change is
    // refused and 20000 remains in the table at D3004.
    type("8000", "9000");
    dialogs.ExpectMessage("same frequency");
    Click(Button(wizard, "modifySegment"));
    EXPECT_TRUE(dialogs.Finished());

    Next(wizard);
    Next(wizard);
    const QString text = TextOf("PLS_SUB");
    EXPECT_TRUE(text.contains("DMOV\t\t 8000 D3000 \n")) << text;
    EXPECT_TRUE(text.contains("DMOV\t\t 20000 D3004 \n")) << text;
}

TEST_F(Wizards, EveryPageReadsWellInChinese)
{
    // The language applies to the whole program, so it is set back at the end. The inner block
    // destroys the wizards before that switch.
    InstallTranslations("RERadovevuza", Language::Chinese);
    {
        CDlgPIDGuide pid(m_shell.services);
        ShowAndActivate(pid);
        WalkThrough(pid, 5, "pid-wizard-zh");
        CDlgTPIDGuide tpid(m_shell.services);
        ShowAndActivate(tpid);
        WalkThrough(tpid, 5, "tpid-wizard-zh");
        CDlgPTOGuide pto(m_shell.services);
        ShowAndActivate(pto);
        SaveScreenshot(pto, "pto-wizard-zh-page1");
        Next(pto);
        // The pulse wizard cannot pass its second page without a segment, so it gets one here
        // instead of going through WalkThrough.
        TypeOver(Field(pto, "frequency"), "8000");
        TypeOver(Field(pto, "pulses"), "2000");
        Click(Button(pto, "addSegment"));
        SaveScreenshot(pto, "pto-wizard-zh-page2");
        Next(pto);
        SaveScreenshot(pto, "pto-wizard-zh-page3");
        Next(pto);
        EXPECT_TRUE(Added("PLS_SUB"));
    }
    InstallTranslations("RERadovevuza", Language::English);
}

TEST_F(Wizards, TheCommandsRunTheirWizards)
{
    using namespace WizardCommand;
    CDialogScript dialogs;
    for (const Command command : {PidWizard, PulseWizard, TemperaturePidWizard}) {
        // The command runs the wizard as a dialog, so the script must be ready to close it.
        // Rejecting the wizard still counts as a command carried out.
        dialogs.Expect<CWizardFrame>([](CWizardFrame& wizard) { wizard.done(QDialog::Rejected); });
        EXPECT_TRUE(m_shell.commands.FrameCommands().ExecuteCommand(command)) << static_cast<int>(command);
    }
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(Wizards, AWizardOpensOverTheFrameWhileAFloatingPaneIsActive)
{
    QMainWindow frame;
    frame.setGeometry(100, 100, 1000, 700);
    m_shell.dialogParent = &frame;
    auto* pane = new QDockWidget("Output", &frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
    ShowAndActivate(frame);
    // Floating makes the pane a window of its own that can be the active one, so a wizard placed
    // by the active window would land on it.
    pane->setFloating(true);
    pane->setGeometry(900, 600, 300, 200);
    ShowAndActivate(*pane);
    // Without this the test would prove nothing, so it stops here if the pane did not become
    // active.
    ASSERT_EQ(QApplication::activeWindow(), pane);

    CDialogScript dialogs;
    dialogs.Expect<CWizardFrame>([&](CWizardFrame& wizard) {
        EXPECT_EQ(wizard.parentWidget(), &frame);
        // Centred on the frame, give or take its title bar, and not on the pane.
        const QPoint centre = wizard.frameGeometry().center();
        const int fromFrame = (centre - frame.frameGeometry().center()).manhattanLength();
        // The wizard must be over ten times nearer to the frame's centre than to the pane's. Those
        // centres lie about 450 + 250 = 700 pixels apart, which leaves it roughly 70 of play.
        EXPECT_LT(fromFrame * 10, (centre - pane->frameGeometry().center()).manhattanLength()) << fromFrame;
        wizard.done(QDialog::Rejected);
    });
    EXPECT_TRUE(m_shell.commands.FrameCommands().ExecuteCommand(WizardCommand::PidWizard));
    EXPECT_TRUE(dialogs.Finished());
}
