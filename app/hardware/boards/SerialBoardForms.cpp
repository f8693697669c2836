/*
 * Builds the protocol choice of the two serial boards on the shared controls of CModuleForm. The
 * RS232 form leaves nearly everything to AddRS232Protocol and only says where the records are. The
 * RS485 form stores its protocol as one code, enables only the settings button of the chosen
 * protocol, and edits each settings record through EditCopy.
 */
#include "app/hardware/boards/SerialBoardForms.h"

#include "app/hardware/forms/ports/PortDialogs.h"
#include "datamodel/hardware/HDSetData.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

/// The choices of the RS485 port's protocol, in the order of its codes.
constexpr const char* ProtocolNames[] = {"ownProtocol", "freeProtocol", "modbusProtocol", "linkProtocol"};

} // namespace

void CQLHDSetviewRS232::Build()
{
    QGridLayout& grid = AddGrid(AddGroup(tr("Protocol of the RS232 port"), "protocolGroup"));
    // The records are passed as functions, so each use reads the configuration as it then stands.
    AddRS232Protocol(
        grid, [this]() -> tagRS232& { return *Hardware().GetOnlyRS232(); },
        [this]() -> tagFreedomSet& { return *Hardware().GetRS232FreedomSet(); },
        [this]() -> tagModbusSet& { return *Hardware().GetRS232ModbusSet(); });
    AddDefaultAndHelp();
}

void CQLHDSetviewRS232::RestoreDefaults()
{
    Hardware().InitialOnlyRS232();
}

// The extra arguments go to the dialog's constructor between the copy and the parent window; only
// the link settings need one.
template <typename Record, typename Dialog, typename... Arguments>
void CQLHDSetViewRS485::EditCopy(Record& record, Arguments... arguments)
{
    Record copy = record;
    Dialog dialog(copy, arguments..., this);
    // Only CModbusSet has this setting, so the test must be made at compile time for the other
    // dialogs to build.
    if constexpr (std::is_same_v<Dialog, CModbusSet>)
        dialog.SetRoleOpen(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A cancelled dialog has returned above, so the record and the modified mark are then left as
    // they were.
    record = std::move(copy);
    MarkModified();
}

void CQLHDSetViewRS485::Build()
{
    QGridLayout& grid = AddGrid(AddGroup(tr("Protocol of the RS485 port"), "protocolGroup"));
    const QString texts[] = {CPortTexts::Protocol(PortProtocol::Own), CPortTexts::Protocol(PortProtocol::Freedom),
                             CPortTexts::Protocol(PortProtocol::Modbus), CPortTexts::Protocol(PortProtocol::Link)};
    // The loop index is the stored protocol code as well as the index into both name arrays, so
    // all of them must keep the same order.
    for (int protocol = 0; protocol < 4; ++protocol) {
        AddRadio(
            grid, "rs485Protocol", ProtocolNames[protocol], texts[protocol], protocol,
            [this] { return Hardware().GetProtocolTypePort2(); },
            [this](int chosen) { Hardware().SetProtocolTypePort2(static_cast<quint16>(chosen)); });
    }
    auto* buttons = new QHBoxLayout;
    grid.addLayout(buttons, grid.rowCount(), 0, 1, 2);
    QPushButton& freedom =
        AddButton(*buttons, "freeProtocolSettings", CPortTexts::SettingsButton(PortProtocol::Freedom),
                  [this] { EditCopy<tagFreedomSet, CFreedomSet>(*Hardware().GetFreedomSet2()); });
    QPushButton& modbus = AddButton(*buttons, "modbusSettings", CPortTexts::SettingsButton(PortProtocol::Modbus),
                                    [this] { EditCopy<tagModbusSet, CModbusSet>(*Hardware().GetModbusSet2()); });
    QPushButton& link = AddButton(*buttons, "linkSettings", CPortTexts::SettingsButton(PortProtocol::Link), [this] {
        EditCopy<tagVODuruSet, CVODuruSet>(*Hardware().GetVODuruSet2(),
                                           LinkWindow::SerialLow(2, Services().project.GetMainModuleName()));
    });
    buttons->addStretch(1);
    // Reads the stored code and not the radio buttons, so the answer is right even before the form
    // is filled.
    const auto chosen = [this](PortProtocol protocol) {
        return Hardware().GetProtocolTypePort2() == static_cast<quint16>(protocol);
    };
    EnableWhen(freedom, [chosen] { return chosen(PortProtocol::Freedom); });
    EnableWhen(modbus, [chosen] { return chosen(PortProtocol::Modbus); });
    EnableWhen(link, [chosen] { return chosen(PortProtocol::Link); });
    AddDefaultAndHelp();
}

void CQLHDSetViewRS485::Fill()
{
    // Must run first, since it checks the radio button that the loop looks for.
    CModuleForm::Fill();
    // The checked choice has the keyboard.
    for (const char* name : ProtocolNames) {
        if (auto* radio = findChild<QAbstractButton*>(name); radio && radio->isChecked())
            radio->setFocus();
    }
}

void CQLHDSetViewRS485::RestoreDefaults()
{
    // Only the choice of protocol goes back; the settings records of the other protocols keep
    // their contents.
    Hardware().SetProtocolTypePort2(static_cast<quint16>(PortProtocol::Own));
}
