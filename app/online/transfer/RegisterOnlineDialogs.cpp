#include "app/online/transfer/RegisterOnlineDialogs.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/framework/passwords/DlgPassCode.h"
#include "app/framework/passwords/DlgVerify.h"
#include "app/online/transfer/DlgDownload.h"
#include "app/online/transfer/DlgProgress.h"
#include "app/online/transfer/DlgUpload.h"
#include "app/online/transfer/address/DlgETHIPSetNet.h"
#include "app/online/transfer/address/DlgEthIPSetPort.h"
#include "app/online/transfer/link/DlgProPortSetting.h"

namespace {

std::optional<tagPartChoice> ChoiceOf(auto&& dialog)
{
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetChoice()) : std::nullopt;
}

} // namespace

void AddOnlineDialogHelpPages(CFeatureHelp& help)
{
    help.AddPageOfDialogs<CDlgDownload, CDlgUpload, CDlgProgress, CDlgProPortSetting>("transfer.md");
}

void RegisterOnlineDialogs(CEditorRegistry& registry, const tagServices& services)
{
    AddOnlineDialogHelpPages(registry.help);
    IPlcLink& link = services.link;
    IModuleContext& module = services.module;
    tagOnlineDialogs& dialogs = registry.online;

    dialogs.chooseDownload = [&module](quint16 options, QWidget* parent) {
        return ChoiceOf(CDlgDownload(options, module.GetDataCenter(), parent));
    };
    dialogs.chooseUpload = [&link](QWidget* parent) { return ChoiceOf(CDlgUpload(link, parent)); };
    dialogs.transfer = [&module](TransferMode mode, tagPartChoice parts, bool noFinalStep, QWidget* parent) {
        CDlgProgress dialog(mode, parts, noFinalStep, module.GetDataCenter(), parent);
        return dialog.exec() == QDialog::Accepted && dialog.AllSucceeded();
    };
    dialogs.askPassword = &CDlgPassCode::Ask;
    dialogs.confirmByCode = [](QWidget* parent) { return CDlgVerify(parent).exec() == QDialog::Accepted; };
    dialogs.communicationSettings = [&link](QWidget* parent) { CDlgProPortSetting(link, parent).exec(); };
    dialogs.addressOverSerial = [&link](QWidget* parent) { CDlgEthIPSetPort(link, parent).exec(); };
    dialogs.addressOverNetwork = [](QWidget* parent) { CDlgETHIPSetNet(parent).exec(); };
}
