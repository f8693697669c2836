#pragma once

#include "app/framework/SettingDefaults.h"
#include "comm/link/CommInterface.h"
#include "tests/app/support/FakeServices.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QCheckBox>

/// A shell whose link is open to a simulated PLC, which discovery also finds.
class COnlineDialogTest : public testing::Test
{
protected:
    COnlineDialogTest()
    {
        RegisterSettingDefaults();
        // Also undoes whatever options an earlier test has set.
        SetNetHelpOptions(NetHelpOptionsFor(plc));
    }

    static QPushButton& Action(QDialog& dialog) { return Child<QPushButton>(dialog, "action"); }
    static QCheckBox& Box(QDialog& dialog, const char* name) { return Child<QCheckBox>(dialog, name); }

    [[nodiscard]] static bool WaitForStatus(QDialog& dialog, const QString& fragment)
    {
        // The label is read anew at each check, and false comes back after a minute.
        return WaitUntil([&] { return Child<QLabel>(dialog, "status").text().contains(fragment); },
                         std::chrono::minutes(1));
    }

    CSimulatedPlc plc;
    COpenLink link{UdpConfigFor(plc)};
    CFakeServices shell;
    CDialogScript dialogs;
};
