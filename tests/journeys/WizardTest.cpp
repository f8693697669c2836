/*
 * Drives the program wizards through the user interface as a user would and checks the subroutine
 * text each of them writes. The three wizards run one after another in the same project, and each
 * leaves its subroutine open in the active view, where the test reads it. The main program then
 * calls PID_SUB, PLS_SUB and TPID_SUB by name, so it can compile only after the three wizards have
 * finished. The journey ends with a download to the simulated PLC.
 */
#include "app/editors/text/source/TextBaseView.h"
#include "app/editors/text/wizards/Wizards.h"
#include "tests/journeys/Journey.h"

using namespace WizardCommand;
using testing::HasSubstr;

namespace {

class Wizard : public CJourney
{
protected:
    /// Runs the wizard of the command from its first page to Finish, with what `onPage` types on the way.
    void RunToTheEnd(Command command, const QString& objectName, const std::function<void(QDialog&, int)>& onPage = {})
    {
        // The answer has to be in place before the command is chosen, because the dialog is worked
        // from inside this callback.
        Answer<QDialog>([objectName, onPage](QDialog& wizard) {
            ASSERT_EQ(wizard.objectName(), objectName);
            auto& next = Child<QPushButton>(wizard, "next");
            // The limit of 8 pages ends the loop when a page refuses to go on, so that the
            // expectation below reports it instead of the test hanging.
            for (int page = 0; wizard.isVisible() && page < 8; ++page) {
                if (onPage)
                    onPage(wizard, page);
                Click(next);
            }
            EXPECT_FALSE(wizard.isVisible()) << "the wizard is still open";
        });
        Choose(command);
        Settle();
    }

    // The cast to a reference throws std::bad_cast when the active view is no text view, so a
    // wrong view cannot pass for an empty text.
    QString ActiveText() { return dynamic_cast<CTextBaseView&>(ActiveView()).GetText(); }
};

} // namespace

TEST_F(Wizard, EachWizardsSubroutineIsCalledCompiledAndDownloaded)
{
    CreateProject("Oven", "Instruction List");
    RunToTheEnd(PidWizard, "pidWizard");
    EXPECT_THAT(ActiveText().toStdString(), HasSubstr("PID\t\t D26 D27 D0 D28"));
    SaveScreenshot(app.Frame(), "pid-wizard-subroutine");
    RunToTheEnd(PulseWizard, "ptoWizard", [](QDialog& wizard, int page) {
        // Pages count from 0, so the segments are entered on the second page, before its click on
        // next.
        if (page != 1)
            return;
        for (const auto& [frequency, pulses] : {std::pair{"8000", "2000"}, {"12000", "4000"}}) {
            TypeOver(Child<QLineEdit>(wizard, "frequency"), frequency);
            TypeOver(Child<QLineEdit>(wizard, "pulses"), pulses);
            Click(Child<QPushButton>(wizard, "addSegment"));
        }
    });
    EXPECT_THAT(ActiveText().toStdString(), HasSubstr("PLS\t\t 3000 2 Y0"));
    RunToTheEnd(TemperaturePidWizard, "tpidWizard", [](QDialog& wizard, int page) {
        if (page == 0)
            TypeOver(Child<QLineEdit>(wizard, "block"), "100");
    });
    EXPECT_THAT(ActiveText().toStdString(), HasSubstr("TPID\t\t D44 U0.10 D100 D46"));

    OpenFromTree(UnitId::FirstMainProgram);
    Type("ld sm0\ncall PID_SUB\nld x0\ncall PLS_SUB\nld sm0\ncall TPID_SUB\n");
    Press("F4");
    // This one is fatal, since without a compiled program the download below would prove nothing.
    ASSERT_THAT(Output(MessagePage::Compile).toStdString(), HasSubstr("Compiled without errors"));
    DownloadRunAndMonitor();
    EXPECT_FALSE(plc.State()->parts[sim::Part::UserCode].isEmpty());
}
