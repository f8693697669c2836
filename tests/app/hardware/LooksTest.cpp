/*
 * Shows the forms, dialogs and context menu of the hardware editor on fake services, once in
 * English and once in Chinese, and checks that labels, buttons and lists have the room they ask
 * for. The fixture installs the language first, then builds the services and a document; a test
 * puts modules into the document, opens a form on a module's index and passes it to a helper that
 * shows, measures and saves a picture. The menu is different: it is grabbed from the screen while
 * open. Picture names carry the language and the scale, so runs in another language or scale write
 * other files.
 */
#include "app/hardware/HardwareEditor.h"
#include "app/hardware/analog/AnalogBoardForm.h"
#include "app/hardware/analog/AnalogInputForm.h"
#include "app/hardware/analog/AnalogOutputForm.h"
#include "app/hardware/analog/LoopControlDialog.h"
#include "app/hardware/analog/LoopControlForm.h"
#include "app/hardware/analog/SpecialModuleForm.h"
#include "app/hardware/analog/WeighingForm.h"
#include "app/hardware/boards/SerialBoardForms.h"
#include "app/hardware/boards/TypeNumber5Form.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/io/IOModuleForm.h"
#include "app/hardware/list/ModuleProView.h"
#include "app/hardware/main/MainModuleForm.h"
#include "app/hardware/main/PulseOutputDialog.h"
#include "app/hardware/motion/HighSpeedCounterForm.h"
#include "app/hardware/motion/PulseGeneratorForm.h"
#include "app/hardware/motion/PulseOutputBoardForm.h"
#include "app/hardware/network/CanBoardForms.h"
#include "app/hardware/network/EthernetForm.h"
#include "app/hardware/network/LinkStationDialogs.h"
#include "app/services/Prompts.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Language.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

/// Every text that shows is whole: no label, button or list is narrower than it asks to be.
void ExpectNothingClipped(QWidget& window, const QString& name)
{
    // The search goes through the whole tree below the window. Visibility is asked relative to the
    // window, so widgets on hidden pages or in hidden groups are passed over, whatever the state
    // of the window itself.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window) ||
            !(qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child)))
            continue;
        // The step buttons sit inside their field, as small as it is.
        if (auto* tool = qobject_cast<QToolButton*>(child); tool && tool->arrowType() != Qt::NoArrow)
            continue;
        // The hint follows the text and font of the moment, so a longer translation raises what is
        // wanted. The checks are EXPECT, not ASSERT, so that one run names all the clipped widgets
        // of a window.
        const QSize wanted = child->minimumSizeHint();
        EXPECT_GE(child->width(), wanted.width()) << name.toStdString() << ": " << child->objectName().toStdString();
        EXPECT_GE(child->height(), wanted.height()) << name.toStdString() << ": " << child->objectName().toStdString();
    }
}

/// What the screen shows over a rectangle of the desktop. The rectangle is in the desktop's points, the grab in the
/// screen's pixels, of which a point covers two at double scale.
QImage GrabOfScreen(const QRect& area)
{
    // The whole screen is grabbed because popup menus are windows of their own, which a picture of
    // the list widget would not contain.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const qreal pixelsPerPoint = screen.devicePixelRatio();
    // At a ratio of 2, an area at (10, 20) of 100 by 50 points is copied from pixel (20, 40) with
    // 200 by 100 pixels. The product is rounded only at the end, which matters for ratios such as
    // 1.5.
    return screen.copy(QRectF(QPointF(area.topLeft()) * pixelsPerPoint, QSizeF(area.size()) * pixelsPerPoint).toRect())
        .toImage();
}

QString Suffix(Language language)
{
    // With the variable unset or "1" nothing is added; with "1.5" a Chinese run gives "-zh-x1.5".
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    return QString(language == Language::Chinese ? "-zh" : "-en") + (scale == "1" ? "" : "-x" + scale);
}

/// Speaks the language before the catalogue is read, since the catalogue names its modes in the language of the moment.
struct tagSpeaking
{
    explicit tagSpeaking(Language spoken) { InstallTranslations("RERadovevuza", spoken); }
    // Puts English back, so that a later test in the same process does not inherit Chinese texts.
    ~tagSpeaking() { InstallTranslations("RERadovevuza", Language::English); }
};

class Looks : public ::testing::TestWithParam<Language>
{
protected:
    // The order of the member declarations, not of this list, decides what is built first; see the
    // note at the members.
    Looks() : speaking(GetParam()), fake(0xC044), document(fake.services) {}

    // Appends the first catalogue entry of that name, looking through I/O, special and card
    // modules in turn, and returns its index, which is the last one. A name found in none of them
    // adds nothing and gives 0, the index of the main module.
    int Add(const QString& model)
    {
        const CXMLHDSetQueryer& catalogue = *fake.GetHDSetQueryer();
        for (const auto& family : {catalogue.GetIOModule(), catalogue.GetSpecialModule(), catalogue.GetCardModule()}) {
            for (const tagModule& module : family) {
                if (module.TypeName == model) {
                    document.GetHDSetData()->AddModule(module);
                    return document.GetHDSetData()->GetModuleCount() - 1;
                }
            }
        }
        return 0;
    }

    /// The form as the editor holds it, in the place that the window leaves it at 1366 by 768, after the user's
    /// `choices` of list entries by the lists' names.
    void Look(CModuleForm& form, const QString& name, const std::vector<std::pair<QString, int>>& choices = {})
    {
        // Builds the controls; the search by name below finds no list before this has run.
        form.OnInitialUpdate();
        for (const auto& [list, entry] : choices) {
            auto* box = form.findChild<QComboBox*>(list);
            ASSERT_TRUE(box) << list.toStdString();
            box->setCurrentIndex(entry);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so
            // the signal is sent by hand for slots that listen to it.
            emit box->activated(entry);
        }
        QScrollArea area;
        // The area stretches the form to its viewport but never below the form's minimum size; a
        // larger form scrolls instead of being squeezed.
        area.setWidgetResizable(true);
        area.setWidget(&form);
        area.resize(1120, 446);
        ShowAndActivate(area);
        ExpectNothingClipped(form, name);
        SaveScreenshot(form, "hardware-" + name + Suffix(GetParam()));
        // setWidget gave the form to the area, which would delete it on leaving this method. The
        // form belongs to the caller, so it is taken back first.
        area.takeWidget();
    }

    /// A form of its own on module `moduleIndex`, looked at as above.
    template <typename Form>
    void LookAt(int moduleIndex, const QString& name, const std::vector<std::pair<QString, int>>& choices = {})
    {
        // The form lives only for this call. An Add in the argument list has already run by now,
        // so the index names an existing module.
        Form form(document, moduleIndex);
        Look(form, name, choices);
    }

    void Look(QDialog& dialog, const QString& name)
    {
        // A dialog is measured at the size it chooses for itself, not in a fixed area as the forms
        // are.
        dialog.adjustSize();
        ShowAndActivate(dialog);
        ExpectNothingClipped(dialog, name);
        SaveScreenshot(dialog, "hardware-" + name + Suffix(GetParam()));
        dialog.reject();
    }

    // Keep this order: the language must be in place before the fake services read the catalogue,
    // and the document needs those services. Destruction runs backwards, so English returns last.
    tagSpeaking speaking;
    CFakeServices fake;
    CQLHDSetDoc document;
};

// A link that never connects, reads nothing and writes nothing, so that the pulse output dialog
// can be shown without a controller.
class CNoRegisters : public IRegisterLink
{
    bool Connect() override { return false; }
    std::optional<std::vector<quint16>> Read(int, int) override { return std::nullopt; }
    bool Write(const std::vector<std::pair<int, quint16>>&) override { return false; }
};

} // namespace

// All looks share one document, and each Add appends to it, so a form is always opened on the
// module just added while the earlier ones stay in place.
TEST_P(Looks, EveryFormShowsWhole)
{
    CModuleProView list(document);
    Add("RI2D-0808ERN");
    Add("RI2D-4AD");
    list.OnInitialUpdate();
    list.resize(1120, list.sizeHint().height());
    ShowAndActivate(list);
    SaveScreenshot(list, "hardware-list" + Suffix(GetParam()));
    list.hide();

    LookAt<CQLHDSetView>(0, "main-module");
    // Pairs of pulse outputs that drive an axis together, each way.
    auto& pairs = document.GetHDSetData()->GetProjectSet()->PulseOutputs;
    // The reference reaches into the document, so the second look at module 0 differs from the
    // first by these two modes.
    pairs.at(0).Mode = 1;
    pairs.at(2).Mode = 2;
    LookAt<CQLHDSetView>(0, "main-module-axes");
    LookAt<CQLHDSetIOView>(Add("RI2D-1616ETN"), "io-module");
    LookAt<CQLHDSetviewRS232>(Add("RI2D-RS232-BD"), "rs232-board");
    LookAt<CQLHDSetViewRS485>(Add("RI2D-RS485-BD"), "rs485-board");
    LookAt<CQLHDSetViewGM>(Add("RI2D-GM"), "type-number-5");
    LookAt<CQLHDSetView2HC>(Add("RI2D-2HC"), "high-speed-counter");
    LookAt<CQLHDSetView2PG>(Add("RI2D-2PG"), "pulse-output-module");
    LookAt<CQLHDSetViewPG>(Add("RI2D-1PG-BD"), "pulse-generator-board");
    LookAt<CQLHDSetViewCard>(Add("RI2D-CAN-BD"), "can-card");
    // Set between two looks: the CAN card above is pictured with the settings as they were, the
    // next board with these.
    document.GetHDSetData()->GetRSCanSet()->NotUsed = false;
    document.GetHDSetData()->GetRSCanSet()->ParameterMode = true;
    document.GetHDSetData()->GetRSCanSet()->BitRate = 7;
    LookAt<CQLHDSetViewCANRS232>(Add("RI2D-CAN-RS232-BD"), "can-rs232-board");
    LookAt<CQLHDSetViewETH>(Add("RI2D-ETH-BD"), "ethernet-module");
}

TEST_P(Looks, TheModuleListMenuShowsWhole)
{
    // The editor's commands are registered and handed over before the menu is opened.
    RegisterHardwareEditor(fake.registry, fake.services);
    fake.commands.AddCommands(fake.registry.commands.Rows());
    CModuleProView list(document);
    Add("RI2D-0808ERN");
    list.OnInitialUpdate();
    list.resize(700, 240);
    ShowAndActivate(list);
    bool shown = false;
    // Queued before the menu is asked for, so that it runs while the menu is open, be it in a loop
    // of the menu's own or in processEvents below.
    QTimer::singleShot(0, [&] {
        // Down the first entry of each level: Append Module, then its first family.
        QRect seen = list.frameGeometry();
        QMenu* level = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Two steps down at most: the first opens the submenu of Append Module, the second that of
        // its first family. Each step widens the rectangle by the level it leaves; the last level
        // is added after the loop.
        for (int depth = 0; level && depth < 2; ++depth) {
            seen |= level->geometry();
            QAction* first = level->actions().value(0);
            if (!first || !first->menu())
                break;
            level->setActiveAction(first);
            // The submenu is placed at the top right corner of its entry, and the wait lets it be
            // painted before the screen is grabbed.
            first->menu()->popup(level->mapToGlobal(level->actionGeometry(first).topRight()));
            QTest::qWait(50);
            level = first->menu();
        }
        if (level) {
            seen |= level->geometry();
            // Set only when a menu was really there; otherwise the test would pass without having
            // seen one.
            shown = true;
            SaveScreenshot(GrabOfScreen(seen), "hardware-list-menu" + Suffix(GetParam()));
        }
        // Closes the innermost menu first and goes on until none is open, so that no popup stays
        // to hold up the test.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, {40, 40}, list.mapToGlobal(QPoint(40, 40)));
    QApplication::sendEvent(&list, &request);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown);
}

// Each settings object is declared before the dialog that receives it, so it outlives the dialog.
// The links get one station each, so that their dialogs are not looked at empty.
TEST_P(Looks, EveryDialogShowsWhole)
{
    tagFreedomSet freedom;
    CFreedomSet freedomDialog(freedom);
    Look(freedomDialog, "free-protocol");
    tagModbusSet modbus;
    CModbusSet modbusDialog(modbus);
    Look(modbusDialog, "modbus");
    tagVODuruSet link;
    link.OwnStation = 0;
    link.Stations = {{1, 0, 9, 10, 19}};
    CVODuruSet linkDialog(link, 3000);
    Look(linkDialog, "plc-link");
    tagCanVODuru canLink;
    canLink.OwnStation = 0;
    canLink.Stations = {{1, 0, 9, 10, 19}};
    CDlgCanVODuruSet canDialog(canLink, "VI1Z");
    Look(canDialog, "can-link");
    tagETHVODuruSet ethernetLink;
    ethernetLink.OwnStation = 0;
    ethernetLink.Stations = {{1, {192, 168, 1, 20}, 0, 9, 10, 19}};
    CDlgETHVODuruSet ethernetDialog(ethernetLink);
    Look(ethernetDialog, "ethernet-link");
    tagETHModbusSet ethernetModbus;
    ethernetModbus.Mode = 1;
    ethernetModbus.Station = 1;
    ethernetModbus.Stations = {{{192, 168, 1, 30}, 2}};
    CDlgETHModbusSet modbusStations(ethernetModbus);
    Look(modbusStations, "ethernet-modbus");
    tagPulseOutput pulse;
    CNoRegisters plc;
    CMessagePrompts prompts;
    CQL2VHSOConfigDlg pulseDialog(0, pulse, 7999, plc, prompts);
    Look(pulseDialog, "pulse-output");
}

// Every look adds a module of its own, so the choices made for an "in use" picture do not show in
// another. Entries 1 and 2 put two channels into different modes in one picture.
TEST_P(Looks, EveryAnalogFormShowsWhole)
{
    LookAt<CQLHDSetViewAD>(Add("RI2D-8TC"), "analog-input");
    LookAt<CQLHDSetViewAD>(Add("RI2D-4AD"), "analog-input-in-use", {{"ch1Mode", 1}, {"ch2Mode", 2}});
    LookAt<CQLHDSetViewDA>(Add("RI2D-4DA"), "analog-output");
    LookAt<CQLHDSetViewDA>(Add("RI2D-4DA"), "analog-output-in-use", {{"ch1Mode", 1}, {"ch2Mode", 2}});
    LookAt<CQLHDSetView2AD2DA>(Add("RI2D-2AD2DA"), "analog-board");
    LookAt<CQLHDSetViewWT>(Add("RI2D-4WT"), "weighing");
    tagLCControl loop;
    CMessagePrompts prompts;
    CDlgLCControl loopDialog(loop, prompts);
    Look(loopDialog, "loop-control-dialog");
}

TEST_P(Looks, TheLoopControlFormShowsWhole)
{
    // This main module brings its loop control module with it, so nothing is added; the fixture's
    // own document, on another model, is not used here.
    CFakeServices sixLoops(0xA604);
    CQLHDSetDoc hardware(sixLoops.services);
    const std::vector<tagModule>& modules = *hardware.GetHDSetData()->GetHDsetProAddr();
    const auto loopModule = std::ranges::find(modules, quint16{2}, &tagModule::TypeID);
    // Must come before the subtraction below, which for end() would give an index one past the
    // last module.
    ASSERT_NE(loopModule, modules.end());
    CQLHDSetViewLC form(hardware, static_cast<int>(loopModule - modules.begin()));
    Look(form, "loop-control");
    // Look begins by building the form, so the second picture takes a new form rather than the one
    // already built.
    CQLHDSetViewLC inUse(hardware, static_cast<int>(loopModule - modules.begin()));
    Look(inUse, "loop-control-in-use", {{"ch1Mode", 1}, {"ch2Mode", 2}});
}

TEST_P(Looks, EveryFamilyOfMainModuleShowsWhole)
{
    for (const auto& [model, name] : {std::pair{0xA004, "main-module-va1r"}, std::pair{0xE004, "main-module-va0d"},
                                      std::pair{0x9B33, "main-module-vi1z"}, std::pair{0x8C44, "main-module-ri2d"}}) {
        // Each model needs services and a document of its own. The codes are int in the pairs,
        // hence the cast.
        CFakeServices main(static_cast<quint16>(model));
        CQLHDSetDoc hardware(main.services);
        CQLHDSetView form(hardware, 0);
        Look(form, name);
    }
}

TEST_P(Looks, TheBuiltInChannelsFormShowsWhole)
{
    for (const auto& [model, name] : {std::pair{0xA404, "special-4ad2da"}, std::pair{0xA204, "special-ad-pt-da"},
                                      std::pair{0xA704, "special-wt"}}) {
        CFakeServices main(static_cast<quint16>(model));
        CQLHDSetDoc hardware(main.services);
        const std::vector<tagModule>& modules = *hardware.GetHDSetData()->GetHDsetProAddr();
        // The channels are built into the main module, so their entry is searched for by its
        // TypeID instead of relying on a fixed index.
        const auto builtIn = std::ranges::find(modules, quint16{0}, &tagModule::TypeID);
        ASSERT_NE(builtIn, modules.end()) << name;
        CQLHDSetViewSpec form(hardware, static_cast<int>(builtIn - modules.begin()));
        Look(form, name);
    }
}

// Runs each test of the fixture twice; the parameter selects both the installed language and the
// suffix of the picture names.
INSTANTIATE_TEST_SUITE_P(BothLanguages, Looks, ::testing::Values(Language::English, Language::Chinese));
