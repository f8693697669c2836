/*
 * Tests the dialogs that connect to a PLC and change its serial settings or network address.
 * Simulated PLCs stand on serial ports and on loopback addresses, and the tests compare the
 * commands they receive with the status line, the message boxes and the stored link settings.
 * Searching and writing take time, so a test waits for a status text before it goes on. Several
 * tests set a cancel hook, which outlives the dialog and has to be taken away again.
 */
#include "app/framework/grid/VSFlexGrid.h"
#include "app/online/transfer/address/DlgETHIPSetNet.h"
#include "app/online/transfer/address/DlgEthIPSetPort.h"
#include "app/online/transfer/link/DlgProPortSetting.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/io/ComPorts.h"
#include "tests/app/online/monitor/GridInput.h"
#include "tests/app/online/transfer/OnlineDialogTest.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CommSettings : public COnlineDialogTest
{
protected:
    // Sets how the PLC talks before the dialog starts to search. In the tests below 0x24 goes with
    // 19200 baud and even parity, 0x35 with 38400 and odd, and 0x26 with 57600 and even.
    CDlgProPortSetting& OpenSerialPage(quint16 plcSerialWord)
    {
        plc.State()->serialWord = plcSerialWord;
        shell.commConfig = SerialConfigFor(plc);
        // The stored rate can differ from that of the PLC, so the search has to find the right one
        // by itself.
        shell.commConfig.baudRate = 19200;
        return Open();
    }

    CDlgProPortSetting& OpenNetworkPage()
    {
        // Written before the dialog is built, so that it comes up on the network page.
        CConfigPersist::WriteValue(Setting::ConnectionType, 2);
        Open();
        // An ASSERT would not compile here, since the function returns a value.
        EXPECT_TRUE(WaitForStatus(*dialog, "PLCs found"));
        return *dialog;
    }

    void Choose(const char* list, const QString& text)
    {
        auto& box = Child<QComboBox>(*dialog, list);
        box.setCurrentText(text);
        // Qt emits activated only when a user picks an entry, not for setCurrentText, so the
        // signal is sent by hand.
        emit box.activated(box.currentIndex());
    }

    void ConnectBySerialNumber(const QString& serialNumber, const QString& message)
    {
        Click(Child<QRadioButton>(*dialog, "bySerialNumber"));
        TypeOver(Child<QLineEdit>(*dialog, "serialNumber"), serialNumber);
        dialogs.ExpectMessage(message);
        Click(Action(*dialog));
    }

    CDlgProPortSetting& Open()
    {
        dialog = std::make_unique<CDlgProPortSetting>(shell);
        ShowAndActivate(*dialog);
        return *dialog;
    }

    // Belongs to the derived class and is therefore destroyed before the shell, the link and the
    // PLC that it works with.
    std::unique_ptr<CDlgProPortSetting> dialog;
};

TEST_F(CommSettings, FindsThePlcOnTheSerialPortAndWritesEvenParityAsEven)
{
    // The dialog starts from 19200 baud, but this PLC uses 38400 with odd parity. Finding it has
    // to correct the shell's settings and save them.
    OpenSerialPage(0x35);
    ASSERT_TRUE(WaitForStatus(*dialog, "Connected"));
    EXPECT_EQ(shell.commConfig.baudRate, 38400U);
    EXPECT_EQ(Child<QComboBox>(*dialog, "parity").currentText(), "Odd");
    EXPECT_THAT(shell.calls, testing::Contains("SaveCommConfig"));
    SaveScreenshot(*dialog, "comm-serial");

    // The button stays off for 4,800 baud with either number of stop bits. It must come on again
    // with the choices that follow, or the click could not send anything.
    Choose("baudRate", "4,800");
    EXPECT_FALSE(Action(*dialog).isEnabled());
    Choose("stopBits", "2");
    EXPECT_FALSE(Action(*dialog).isEnabled());
    Choose("stopBits", "1");
    Choose("baudRate", "19,200");
    Choose("parity", "Even");
    Click(Action(*dialog));
    EXPECT_THAT(plc.Requests(46), ElementsAre(Hex("00 24")));
    EXPECT_EQ(shell.commConfig.baudRate, 19200U);
    EXPECT_EQ(shell.commConfig.parity, CommParity::Even);
    // A command that still gets through shows that the link has followed the PLC to the new
    // settings.
    EXPECT_EQ(CCommInterface::PLC_ReadState(false, 0, 1, 0, nullptr, nullptr), __EnumCommResult::Done);
}

TEST_F(CommSettings, ShowsTheLineSettingsThatTheLinkUses)
{
    // The simulated line cannot tell no parity from the PLC's even parity.
    plc.State()->serialWord = 0x24;
    shell.commConfig = SerialConfigFor(plc);
    shell.commConfig.parity = CommParity::None;
    Open();
    ASSERT_TRUE(WaitForStatus(*dialog, "Connected"));
    __CommConfigInfo_struct used;
    ASSERT_TRUE(CCommInterface::GetConfigurationOfCommumicator(&used));
    EXPECT_EQ(used.parity, CommParity::Even);
    EXPECT_EQ(Child<QComboBox>(*dialog, "parity").currentText(), "Even");
    EXPECT_EQ(shell.commConfig.parity, CommParity::Even) << "and stores it";
}

// Choosing another port must not let the settings found on the first one be written to whatever is
// on the second.
TEST_F(CommSettings, AnotherPortMustBeSearchedBeforeAnythingIsWritten)
{
    CSimulatedPlc other;
    // The second port has to exist before the dialog opens, or findData would not find it in the
    // list.
    const quint32 otherPort = SerialConfigFor(other, 10).comPort;
    OpenSerialPage(0x24);
    ASSERT_TRUE(WaitForStatus(*dialog, "Connected to the PLC on COM9"));
    const auto& ports = Child<QComboBox>(*dialog, "port");
    Choose("port", ports.itemText(ports.findData(otherPort)));
    EXPECT_FALSE(Child<QComboBox>(*dialog, "parity").isEnabled());
    EXPECT_FALSE(Action(*dialog).isEnabled());

    Click(Child<QPushButton>(*dialog, "search"));
    ASSERT_TRUE(WaitForStatus(*dialog, "Connected to the PLC on COM10"));
    Click(Action(*dialog));
    // Both simulators are checked, since a write that went to the old port would otherwise look
    // like success.
    EXPECT_THAT(plc.Requests(46), IsEmpty());
    EXPECT_THAT(other.Requests(46), ElementsAre(Hex("00 24")));
}

TEST_F(CommSettings, WithoutASerialPortOnlyClosingIsLeft)
{
    const std::vector<tagComPort> ports = AvailableComPorts();
    const auto variable = [](const tagComPort& port) { return "RER_COM" + QByteArray::number(port.number); };
    // Redirects every port to a path that does not exist while the dialog is being built.
    for (const tagComPort& port : ports)
        qputenv(variable(port), "/unplugged");
    CDlgProPortSetting settings(shell);
    // The environment belongs to the whole process, so it is put right before anything else runs.
    // The dialog must have looked for its ports in the constructor, as it is shown only after
    // this.
    for (const tagComPort& port : ports)
        qunsetenv(variable(port));
    ShowAndActivate(settings);
    EXPECT_TRUE(WaitForStatus(settings, "no serial port"));
    EXPECT_FALSE(Action(settings).isEnabled());
    EXPECT_FALSE(Child<QPushButton>(settings, "search").isEnabled());
    EXPECT_TRUE(settings.close());
}

TEST_F(CommSettings, RefusedWriteLeavesTheSettingsAndClosesTheLink)
{
    OpenSerialPage(0x24);
    ASSERT_TRUE(WaitForStatus(*dialog, "Connected"));
    plc.RefuseCommand(46);
    Choose("baudRate", "57,600");
    Click(Action(*dialog));
    EXPECT_TRUE(WaitForStatus(*dialog, "did not take"));
    // The PLC has kept its old settings, so the shell must not store the new ones.
    EXPECT_EQ(shell.commConfig.baudRate, 19200U);
    EXPECT_FALSE(CCommInterface::IsCommumicatorOpened());
    EXPECT_FALSE(Action(*dialog).isEnabled());
}

TEST_F(CommSettings, WriteCancelledAfterItWentOutSaysThatThePlcMayHaveTakenIt)
{
    OpenSerialPage(0x24);
    ASSERT_TRUE(WaitForStatus(*dialog, "Connected"));
    // Answers are lost while requests still arrive. The hook cancels only once the PLC has seen
    // command 46, so the write has been carried out although the dialog cannot know it.
    plc.AddFault({.direction = sim::Direction::FromPlc, .times = sim::Always});
    CCommInterface::SetCancelHook([this] { return !plc.Requests(46).empty(); });
    // The hook uses `this`, so it must be gone before the test object is, even when an assertion
    // leaves early.
    const auto unhook = qScopeGuard([] { CCommInterface::SetCancelHook({}); });
    Choose("baudRate", "57,600");
    Click(Action(*dialog));
    EXPECT_TRUE(WaitForStatus(*dialog, "the PLC may have taken them"));
    EXPECT_EQ(plc.State()->serialWord, 0x26);
    EXPECT_FALSE(CCommInterface::IsCommumicatorOpened());
}

TEST_F(CommSettings, CancelledSearchCanBeRepeatedWithAValidTimeout)
{
    // Set before the dialog opens, because the search begins by itself. The hook stops it before
    // it finds anything.
    CCommInterface::SetCancelHook([] { return true; });
    OpenSerialPage(0x27);
    ASSERT_TRUE(WaitForStatus(*dialog, "was stopped"));
    CCommInterface::SetCancelHook({});
    plc.State()->serialWord = 0x24;

    QWidget& page = *Child<QTabWidget>(*dialog, "pages").currentWidget();
    Child<QCheckBox>(page, "ownTimeout").setChecked(true);
    // 9 and 180001 lie just outside the limits, and "soon" is no number. The search must not start
    // with any of them, while 10, the lowest value allowed, is taken and stored.
    for (const char* timeout : {"9", "180001", "soon"}) {
        TypeOver(Child<QLineEdit>(page, "timeout"), timeout);
        dialogs.ExpectMessage("from 10 to 180000");
        Click(Child<QPushButton>(*dialog, "search"));
    }
    TypeOver(Child<QLineEdit>(page, "timeout"), "10");
    Click(Child<QPushButton>(*dialog, "search"));
    ASSERT_TRUE(WaitForStatus(*dialog, "Connected"));
    EXPECT_EQ(CConfigPersist::ReadNumber(Setting::UserTimeout), 10U);
}

TEST_F(CommSettings, ConnectsToAPlcFromTheList)
{
    OpenNetworkPage();
    dialogs.ExpectMessage("Choose a PLC");
    Click(Action(*dialog));

    auto& list = Child<QTreeWidget>(*dialog, "plcs");
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), "RI2D-4024M");
    list.setCurrentItem(list.topLevelItem(0));
    dialogs.ExpectMessage("Connected");
    Click(Action(*dialog));
    SaveScreenshot(*dialog, "comm-network");
    EXPECT_EQ(shell.commConfig.remotePort, plc.UdpPort());
    EXPECT_TRUE(CCommInterface::IsCommumicatorOpened());

    // Emptied first, so that a failed attempt which stored its target all the same would show up
    // in the kind.
    shell.commConfig = {};
    plc.GoSilent();
    dialogs.ExpectMessage("does not answer");
    Click(Action(*dialog));
    EXPECT_EQ(shell.commConfig.kind, CommKind::None);
    EXPECT_FALSE(CCommInterface::IsCommumicatorOpened());
}

TEST_F(CommSettings, OfSeveralPlcsOnlyTheChosenOneIsReached)
{
    // Both PLCs use the same port number, so only their addresses tell them apart.
    CSimulatedPlc second(plc.UdpPort(), 2);
    tagNetHelpOptions options = NetHelpOptionsFor(plc);
    // With this mask the broadcast address of an adapter is its own address, so each of the two
    // reaches a single PLC. The options must be in place before the page opens and searches.
    options.listAdapters = [] {
        return std::vector<tagNetworkAdapter>{{"a", "A", "127.0.0.1", "255.255.255.255"},
                                              {"b", "B", "127.0.0.2", "255.255.255.255"}};
    };
    SetNetHelpOptions(options);

    auto& list = Child<QTreeWidget>(OpenNetworkPage(), "plcs");
    ASSERT_EQ(list.topLevelItemCount(), 2);
    list.setCurrentItem(list.topLevelItem(0));
    dialogs.ExpectMessage("Connected to the PLC at 127.0.0.2");
    Click(Action(*dialog));

    CDlgETHIPSetNet addresses;
    ShowAndActivate(addresses);
    ASSERT_TRUE(WaitForStatus(addresses, "network: 2"));
    Child<CVSFlexGrid>(addresses, "plcs").SetChecked(1, 0, true);
    dialogs.ExpectMessage("has taken");
    Click(Action(addresses));
    // Exactly one command on each side: neither connecting nor writing may touch the PLC that was
    // not chosen.
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(65));
    EXPECT_THAT(second.CommandCodes(), ElementsAre(83));
}

TEST_F(CommSettings, SerialNumberIsCheckedThenSoughtOnTheLanAndOnlyThenLookedUp)
{
    // A PLC with a main module that is not known is left out of the list. It must still be found
    // by its serial number below.
    plc.State()->mainModule = 0x1234;
    OpenNetworkPage();
    EXPECT_EQ(Child<QTreeWidget>(*dialog, "plcs").topLevelItemCount(), 0);
    // Drops the frames of the first search, so that the next check sees only what the wrong number
    // causes.
    plc.ClearRecords();
    ConnectBySerialNumber("C2AB241310001", "not a PLC's serial number");
    EXPECT_TRUE(plc.ReceivedFrames().empty());

    // Small letters are accepted, and the number is stored in capitals.
    ConnectBySerialNumber("c2ab240310001", "Connected");
    EXPECT_TRUE(shell.commConfig.inLan);
    EXPECT_EQ(CConfigPersist::ReadText("last_connected_PLC_serial_NO"), "C2AB240310001");
    EXPECT_EQ(CConfigPersist::ReadNumber(Setting::ConnectionType), 1U);

    constexpr int DiscoveryFrame = 0x40;
    // With the discovery frames lost, the PLC cannot be found on the LAN. The lookup that follows
    // still leads to it, which inLan = false records.
    plc.AddFault({.type = DiscoveryFrame, .times = sim::Always});
    ConnectBySerialNumber("C2AB240310001", "Connected");
    EXPECT_FALSE(shell.commConfig.inLan);
    ConnectBySerialNumber("C2AB240310002", "found neither");
}

using PlcAddress = COnlineDialogTest;

TEST_F(PlcAddress, OverTheNetworkWritesOnlyValidTickedRowsAndClosesTheLink)
{
    CDlgETHIPSetNet dialog;
    ShowAndActivate(dialog);
    ASSERT_TRUE(WaitForStatus(dialog, "network: 1"));
    auto& grid = Child<CVSFlexGrid>(dialog, "plcs");
    plc.ClearRecords();
    // No row is ticked yet, so this click must send nothing and show no message.
    Click(Action(dialog));

    grid.SetChecked(1, 0, true);
    // Its Enter must not write: the gateway and the mask are still the old ones.
    TypeInCell(grid, 1, 3, "10.0.0.7");
    grid.SetText(1, 3, "300.1.1.1");
    dialogs.ExpectMessage("\"300.1.1.1\" is not valid");
    Click(Action(dialog));
    // Blanks inside the address are allowed and are gone after the write. The port 65536 is one
    // more than the highest, so the row as a whole is still refused.
    grid.SetText(1, 3, "192.168.  1. 20");
    grid.SetText(1, 6, "65536");
    dialogs.ExpectMessage("not a UDP port");
    Click(Action(dialog));
    EXPECT_THAT(plc.CommandCodes(), IsEmpty());

    grid.SetText(1, 4, "192.168.1.1");
    grid.SetText(1, 5, "255.255.255.0");
    grid.SetText(1, 6, "65535");
    dialogs.ExpectMessage("has taken");
    Click(Action(dialog));
    SaveScreenshot(dialog, "address-network");
    const sim::tagNetwork network = plc.State()->network;
    // The address is held as one number with its first part on top: C0 A8 01 14 is 192.168.1.20.
    EXPECT_THAT((std::array{network.address, network.gateway, network.mask, quint32{network.port}}),
                ElementsAre(0xC0A80114, 0xC0A80101, 0xFFFFFF00, 65535));
    EXPECT_EQ(grid.GetText(1, 3), "192.168.1.20");
    EXPECT_FALSE(CCommInterface::IsCommumicatorOpened());
}

TEST_F(PlcAddress, OverTheLinkReadsChecksAndWrites)
{
    CDlgEthIPSetPort dialog(shell);
    ShowAndActivate(dialog);
    auto& address = Child<QLineEdit>(dialog, "ipAddress");
    // The present address is read from the PLC after the dialog has opened. Typing earlier could
    // be overwritten by the answer.
    ASSERT_TRUE(WaitUntil([&] { return address.text() == "127.0.0.1"; }));
    SaveScreenshot(dialog, "address-serial");

    TypeOver(address, "10.0.0");
    dialogs.ExpectMessage("IP address");
    Click(Action(dialog));
    EXPECT_THAT(plc.Requests(68), IsEmpty());

    TypeOver(address, "10.0.0.7");
    dialogs.ExpectMessage("has taken");
    Click(Action(dialog));
    EXPECT_EQ(plc.State()->network.address, 0x0A000007U);
    // The mask was not typed, so the write has to carry on the one that was read.
    EXPECT_EQ(plc.State()->network.mask, 0xFF000000U);

    plc.AddFault({.direction = sim::Direction::FromPlc, .times = sim::Always});
    // One request 68 is left from the write above, so the second is the one to wait for.
    CCommInterface::SetCancelHook([this] { return plc.Requests(68).size() > 1; });
    const auto unhook = qScopeGuard([] { CCommInterface::SetCancelHook({}); });
    TypeOver(address, "10.0.0.8");
    dialogs.ExpectMessage("the PLC may have taken them");
    Click(Action(dialog));
    EXPECT_EQ(plc.State()->network.address, 0x0A000008U);

    shell.connects = false;
    dialogs.ExpectMessage("No PLC is connected");
    Click(Action(dialog));
}

} // namespace
