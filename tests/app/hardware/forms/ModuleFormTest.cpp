#include "app/hardware/forms/ModuleForm.h"
#include "app/framework/controls/MultiBaseSpin.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/forms/NumberField.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <limits>

namespace {

struct tagSample
{
    int speed = 0;
    int filter = 0;
    int mode = 0;
    int enabled = 0;
    int count = 50;
    int preset = 0;
};

/// A form made the way every module form is: a table of fields over a record.
class CSampleForm : public CModuleForm
{
public:
    CSampleForm(CMDIDocument& hardware, tagSample& record) : CModuleForm(hardware, 0), r(record) {}

    tagSample& r;
    int defaults = 0;

private:
    void Build() override
    {
        QGridLayout& grid = AddGrid(AddGroup(tr("Sample")));
        AddList(
            grid, "5301", "Filter", {"0.8", "1.6", "3.2"}, [this] { return r.filter; },
            [this](int index) { r.filter = index; });
        AddCheck(
            grid, "5168", "Enabled", [this] { return r.enabled; }, [this](int on) { r.enabled = on; });
        for (const int mode : {0, 1, 2}) {
            AddRadio(
                grid, "modes", QString("mode%1").arg(mode), QString("Mode %1").arg(mode), mode,
                [this] { return r.mode; }, [this](int value) { r.mode = value; });
        }
        CNumberField& count = AddNumber(
            grid, "5466", "Count", 10, 200, [this] { return r.count; }, [this](int value) { r.count = value; });
        EnableWhen(count, [this] { return r.enabled != 0; });
        AddNumber(
            grid, "5397", "Preset", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            [this] { return r.preset; }, [this](int value) { r.preset = value; });
        AddDefaultAndHelp(HelpButton::Shown);
    }

    void RestoreDefaults() override
    {
        ++defaults;
        r = {};
    }

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::MainModuleForm; }
};

class FormBase : public ::testing::Test
{
protected:
    FormBase() : document(fake.services), form(document, record)
    {
        form.OnInitialUpdate();
        form.resize(400, 400);
        ShowAndActivate(form);
    }

    CNumberField& Count() { return Child<CNumberField>(form, "5466"); }
    CNumberField& Preset() { return Child<CNumberField>(form, "5397"); }
    void LeaveTheField() { Child<QComboBox>(form, "5301").setFocus(Qt::TabFocusReason); }

    CFakeServices fake;
    CMDIDocument document;
    tagSample record;
    CSampleForm form;
    CDialogScript dialogs;
};

} // namespace

TEST_F(FormBase, ShowsTheRecordWithoutMarkingAnything)
{
    record = {0, 7, 5, 1, 120};
    form.Refresh();
    EXPECT_EQ(Child<QComboBox>(form, "5301").currentIndex(), -1) << "an unknown index selects nothing";
    for (const char* mode : {"mode0", "mode1", "mode2"})
        EXPECT_FALSE(Child<QRadioButton>(form, mode).isChecked()) << mode;
    EXPECT_TRUE(Child<QCheckBox>(form, "5168").isChecked());
    EXPECT_EQ(Count().text(), "120");
    EXPECT_TRUE(Count().isEnabled());
    EXPECT_FALSE(fake.projectModified);
    EXPECT_EQ(record.filter, 7);
}

TEST_F(FormBase, WritesWhatTheUserChoosesAtOnce)
{
    QComboBox& filter = Child<QComboBox>(form, "5301");
    filter.setCurrentIndex(2);
    emit filter.activated(2);
    EXPECT_EQ(record.filter, 2);
    EXPECT_TRUE(fake.projectModified);

    Click(Child<QRadioButton>(form, "mode2"));
    EXPECT_EQ(record.mode, 2);
    EXPECT_FALSE(Count().isEnabled());
    Click(Child<QCheckBox>(form, "5168"));
    EXPECT_EQ(record.enabled, 1);
    EXPECT_TRUE(Count().isEnabled()) << "the rules follow the record";
}

TEST_F(FormBase, RefusesANumberOutsideItsRangeWhenTheFieldIsLeft)
{
    record.enabled = 1;
    form.Refresh();
    TypeOver(Count(), "300");
    dialogs.ExpectMessage("from 10 to 200");
    Child<QComboBox>(form, "5301").setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(dialogs.Messages().size(), 1) << "the message box's own focus change is no second check";
    EXPECT_EQ(record.count, 50);
    EXPECT_EQ(Count().text(), "50");
    EXPECT_TRUE(Count().hasFocus());
    EXPECT_FALSE(form.IsInputValid());
    EXPECT_FALSE(fake.projectModified);

    form.SetInputValid(true);
    Count().setText("120abc");
    form.CommitCellEdit();
    EXPECT_EQ(record.count, 120);
    EXPECT_EQ(Count().text(), "120");
    EXPECT_TRUE(fake.projectModified);
}

TEST_F(FormBase, RefusesANumberBeyondThirtyTwoBitsAsTyped)
{
    record.preset = 7;
    form.Refresh();
    for (const char* typed : {"3000000000", "-2147483649", "99999999999"}) {
        TypeOver(Preset(), typed);
        dialogs.ExpectMessage("from -2147483648 to 2147483647");
        LeaveTheField();
        EXPECT_TRUE(dialogs.Finished()) << typed;
        EXPECT_EQ(record.preset, 7) << typed;
        EXPECT_EQ(Preset().text(), "7") << typed;
    }
    TypeOver(Preset(), "-2147483648");
    LeaveTheField();
    EXPECT_EQ(record.preset, std::numeric_limits<int>::min()) << "both ends are accepted";
}

TEST_F(FormBase, RefusesAnEmptyFieldAsANumberOutsideItsRange)
{
    record = {.enabled = 1, .count = 120, .preset = 7};
    form.Refresh();
    const struct
    {
        CNumberField& field;
        const int& stored;
        const char* message;
    } fields[] = {{Count(), record.count, "from 10 to 200"}, {Preset(), record.preset, "from -2147483648"}};
    for (const auto& entry : fields) {
        const int before = entry.stored;
        // As pasted: the field takes no blank, and a minus sign only where the range has negative numbers.
        for (const char* typed : {"", " ", "-"}) {
            entry.field.setFocus();
            entry.field.setText(typed);
            dialogs.ExpectMessage(entry.message);
            LeaveTheField();
            EXPECT_TRUE(dialogs.Finished()) << entry.message << " '" << typed << "'";
            EXPECT_EQ(entry.stored, before) << "'" << typed << "' is no 0";
            EXPECT_EQ(entry.field.text(), QString::number(before)) << "'" << typed << "'";
        }
    }
    EXPECT_FALSE(fake.projectModified);
}

TEST_F(FormBase, TakesOutAMinusThatIsNotInFront)
{
    Preset().setFocus();
    Preset().clear();
    QTest::keyClicks(&Preset(), "12-3");
    EXPECT_EQ(Preset().text(), "123");
    LeaveTheField();
    EXPECT_EQ(record.preset, 123);

    Preset().setFocus();
    Preset().clear();
    QApplication::clipboard()->setText("-45-6");
    Preset().paste();
    EXPECT_EQ(Preset().text(), "-456") << "a pasted number is mended the same way";
    QTest::keyClick(&Preset(), Qt::Key_Home);
    QTest::keyClicks(&Preset(), "-");
    EXPECT_EQ(Preset().text(), "-456") << "a second sign in front is not typed";
}

TEST_F(FormBase, AnAcceptedNumberMakesTheInputValidOnlyWhereTheFormSaysSo)
{
    record.enabled = 1;
    form.Refresh();
    for (const bool accepting : {false, true}) {
        form.SetInputValid(true);
        form.SetAcceptingMakesInputValid(accepting);
        TypeOver(Count(), "300");
        dialogs.ExpectMessage("from 10 to 200");
        LeaveTheField();
        EXPECT_FALSE(form.IsInputValid());
        TypeOver(Count(), "120");
        LeaveTheField();
        EXPECT_EQ(record.count, 120);
        EXPECT_EQ(form.IsInputValid(), accepting);
    }
}

TEST_F(FormBase, StepsWithinTheRangeAndChecksBeforeAButtonActs)
{
    record.enabled = 1;
    record.count = 199;
    form.Refresh();
    Count().Spin().OnDeltaPos(1);
    Count().Spin().OnDeltaPos(1);
    EXPECT_EQ(record.count, 200);

    TypeOver(Count(), "5");
    dialogs.ExpectMessage("from 10 to 200");
    Click(Child<QPushButton>(form, "defaults"));
    EXPECT_EQ(form.defaults, 0) << "Default waits until the number is mended";
}

TEST_F(FormBase, DefaultRestoresAndMarksAndHelpOpensTheTopic)
{
    record = {3, 2, 1, 1, 150};
    form.Refresh();
    Click(Child<QPushButton>(form, "defaults"));
    EXPECT_EQ(form.defaults, 1);
    EXPECT_EQ(record.count, 50);
    EXPECT_EQ(Count().text(), "50");
    EXPECT_TRUE(Child<QRadioButton>(form, "mode0").isChecked());
    EXPECT_TRUE(fake.projectModified);

    Click(Child<QPushButton>(form, "help"));
    EXPECT_EQ(fake.calls.last(), QString("WinHelp %1").arg(0x20065));
}

TEST_F(FormBase, ADetachedFormWritesNothing)
{
    record.enabled = 1;
    form.Refresh();
    TypeOver(Count(), "300");
    form.Detach();
    EXPECT_TRUE(document.GetViews().empty());
    Child<QComboBox>(form, "5301").setFocus(Qt::TabFocusReason);
    Click(Child<QCheckBox>(form, "5168"));
    EXPECT_EQ(record.enabled, 1);
    EXPECT_FALSE(fake.projectModified);
}

TEST(NumberField, NeverClampsTypingButStepsWithinItsRange)
{
    CNumberField field;
    field.SetRange(0, 100);
    field.setText("70000");
    EXPECT_EQ(field.Value(), 70000);
    EXPECT_FALSE(field.Accepts(field.Value()));
    field.setText(" 12ab");
    EXPECT_EQ(field.Value(), 12);
    field.setText("");
    EXPECT_EQ(field.Value(), 0);

    field.SetValue(99);
    field.Spin().OnDeltaPos(1);
    field.Spin().OnDeltaPos(1);
    EXPECT_EQ(field.Value(), 100);

    field.SetRange(100, 0);
    field.Spin().OnDeltaPos(1);
    EXPECT_EQ(field.Value(), 99) << "a falling range counts down on the up button";
    EXPECT_EQ(field.RangeMessage(), "Enter a number from 0 to 100.");
}

TEST(NumberField, StepsInOctal)
{
    CNumberField field;
    field.SetBase(8);
    field.SetRange(0, 0377);
    field.SetValue(7);
    field.Spin().OnDeltaPos(1);
    EXPECT_EQ(field.text(), "10");
    field.SetValue(017);
    field.Spin().OnDeltaPos(1);
    EXPECT_EQ(field.text(), "20");
    EXPECT_EQ(field.Value(), 16);
    EXPECT_EQ(field.RangeMessage(), "Enter an octal number from 0 to 377.");
}

TEST(ModuleSetup, ComesFromTheNumberFirstThenTheId)
{
    const auto setup = [](quint16 typeNo, quint16 typeId) {
        tagModule module;
        module.TypeNo = typeNo;
        module.TypeID = typeId;
        return module.Traits().setup;
    };
    EXPECT_EQ(setup(ModuleNo::Motion, 350), ModuleSetup::Motion);
    EXPECT_EQ(setup(ModuleNo::Weighing, 2), ModuleSetup::Weighing);
    EXPECT_EQ(setup(0x1234, 0), ModuleSetup::BuiltInAnalog);
    EXPECT_EQ(setup(0x1234, 2), ModuleSetup::LoopControl);
    EXPECT_EQ(setup(0x1234, 150), ModuleSetup::Main);
    EXPECT_EQ(setup(0x1234, 250), ModuleSetup::IO);
    EXPECT_EQ(setup(0x1234, 450), ModuleSetup::AnalogOutput);
    EXPECT_EQ(setup(0x1234, 506), ModuleSetup::Rs232Board);
    for (const quint16 none : {3, 99, 500, 507})
        EXPECT_EQ(setup(0x1234, none), ModuleSetup::None) << none;
}

TEST(FormBuiltWhileShown, ShowsItsFields)
{
    CFakeServices fake;
    CMDIDocument document(fake.services);
    tagSample record;
    CSampleForm form(document, record);
    form.resize(400, 400);
    ShowAndActivate(form);
    form.OnInitialUpdate();
    QApplication::processEvents();
    EXPECT_TRUE(Child<QWidget>(form, "mode1").isVisible());
}
