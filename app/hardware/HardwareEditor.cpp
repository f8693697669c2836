/*
 * Plugs the hardware editor into the application's registry: help pages, model commands, the
 * Hardware menu, the editor's maker and the lookup of module forms. Commands and menus are both
 * built from the rows of ModuleMenuRows, so a model listed there for one of the three families
 * gets its commands and its menu entries together. RegisterHardwareEditor is the entry point that
 * runs the other steps.
 */
#include "app/hardware/HardwareEditor.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/hardware/analog/AnalogForms.h"
#include "app/hardware/analog/LoopControlDialog.h"
#include "app/hardware/boards/BoardForms.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/io/IOForms.h"
#include "app/hardware/list/ModuleProView.h"
#include "app/hardware/main/MainForms.h"
#include "app/hardware/main/PulseOutputDialog.h"
#include "app/hardware/motion/MotionForms.h"
#include "app/hardware/network/EthernetForm.h"
#include "app/hardware/network/LinkStationDialogs.h"
#include "app/hardware/network/NetworkForms.h"

#include <array>

namespace {

/// The commands that add the models: the model's name is their text in every language.
std::vector<tagCommandInfo> ModelCommandRows()
{
    // Each model yields two commands, one to append and one to insert, both with the model as
    // their text.
    std::vector<tagCommandInfo> rows;
    for (const ModuleFamily family : {ModuleFamily::IO, ModuleFamily::Special, ModuleFamily::Board}) {
        for (const tagModuleMenuRow& row : ModuleMenuRows(family)) {
            rows.push_back({row.append, row.model});
            rows.push_back({row.insert, row.model});
        }
    }
    return rows;
}

// The entries keep the order of the family's rows; `append` picks which of a row's two commands
// each entry runs.
tagMenuEntry FamilyMenu(const char* name, const char* title, ModuleFamily family, bool append)
{
    std::vector<tagMenuEntry> entries;
    for (const tagModuleMenuRow& row : ModuleMenuRows(family))
        entries.emplace_back(append ? row.append : row.insert);
    return {name, title, std::move(entries)};
}

tagMenuEntry ModulesMenu(const char* name, const char* title, bool append)
{
    // The menus keep their names for as long as the program runs.
    const std::array names = append ? std::array{"appendIOModules", "appendSpecialModules", "appendBoards"}
                                    : std::array{"insertIOModules", "insertSpecialModules", "insertBoards"};
    // QT_TRANSLATE_NOOP only marks a title for translation and passes it on unchanged.
    return {name,
            title,
            {FamilyMenu(names[0], QT_TRANSLATE_NOOP("Menu", "&I/O Modules"), ModuleFamily::IO, append),
             FamilyMenu(names[1], QT_TRANSLATE_NOOP("Menu", "&Special Modules"), ModuleFamily::Special, append),
             FamilyMenu(names[2], QT_TRANSLATE_NOOP("Menu", "&Communication Boards"), ModuleFamily::Board, append)}};
}

} // namespace

// Several forms share a page, such as both pulse forms, so a page's text must suit each context
// listed with it. Dialogs are matched by their type instead of a context.
void AddHardwareHelpPages(CFeatureHelp& help)
{
    using enum HelpContext;
    help.AddPages({
        {HardwareConfiguration, "hardware.md"},
        {MainModuleForm, "hardware.md"},
        {IOModuleForm, "io-module.md"},
        {AnalogInputForm, "analog-input.md"},
        {AnalogOutputForm, "analog-output.md"},
        {BuiltInChannelsForm, "built-in-channels.md"},
        {LoopControlForm, "loop-control.md"},
        {CounterForm, "counter.md"},
        {PulseOutputBoardForm, "pulse-boards.md"},
        {PulseGeneratorForm, "pulse-boards.md"},
        {SerialBoardForm, "serial-boards.md"},
        {CanCardForm, "can-board.md"},
        {CanRs232BoardForm, "can-board.md"},
        {EthernetForm, "ethernet.md"},
    });
    help.AddViewPage(ViewKind::Hardware, HardwareConfiguration);
    help.AddPageOfDialogs<CDlgLCControl>("loop-control.md");
    help.AddPageOfDialogs<CQL2VHSOConfigDlg, CFreedomSet, CModbusSet, CVODuruSet>("hardware.md");
    help.AddPageOfDialogs<CDlgCanVODuruSet>("can-board.md");
    help.AddPageOfDialogs<CDlgETHVODuruSet, CDlgETHModbusSet>("ethernet.md");
}

// A new group of forms must be added to this list, or its forms never reach the lookup made in
// RegisterHardwareEditor.
void RegisterModuleForms(CModuleForms& forms)
{
    for (const auto registerForms : {RegisterMainForms, RegisterIOForms, RegisterAnalogForms, RegisterBoardForms,
                                     RegisterMotionForms, RegisterNetworkForms})
        registerForms(forms);
}

void RegisterHardwareEditor(CEditorRegistry& registry, const tagServices& services)
{
    AddHardwareHelpPages(registry.help);
    // Built at the first call and kept until the program ends.
    static const std::vector<tagCommandInfo> rows = ModelCommandRows();
    registry.commands.AddCommands(rows);
    registry.commands.AddMenu({"hardwareMenu",
                               QT_TRANSLATE_NOOP("Menu", "&Hardware"),
                               {ModulesMenu("appendModule", QT_TRANSLATE_NOOP("Menu", "&Append Module"), true),
                                ModulesMenu("insertModule", QT_TRANSLATE_NOOP("Menu", "&Insert Module"), false),
                                Command::Separator, Command::RemoveModule, Command::MoveItemUp, Command::MoveItemDown}},
                              {ViewKind::Hardware});

    // Holds the services by reference, so they must outlive the registered maker.
    registry.editors[FileType::Hardware] = [&services] { return MakeEditor<CQLHDSetDoc, CModuleProView>(services); };
    // Shared with the function stored below, which keeps the forms alive after this one returns.
    // The maker is looked up at each call, by document and module index.
    const auto forms = std::make_shared<CModuleForms>();
    RegisterModuleForms(*forms);
    registry.moduleForm = [forms](CMDIDocument& hardware, int moduleIndex) {
        return forms->MakerFor(hardware, moduleIndex);
    };
}
