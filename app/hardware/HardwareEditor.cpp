#include "app/hardware/HardwareEditor.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/hardware/analog/AnalogForms.h"
#include "app/hardware/boards/BoardForms.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/io/IOForms.h"
#include "app/hardware/list/ModuleProView.h"
#include "app/hardware/main/MainForms.h"
#include "app/hardware/motion/MotionForms.h"
#include "app/hardware/network/NetworkForms.h"

#include <array>

namespace {

/// The commands that add the models: the model's name is their text in every language.
std::vector<tagCommandInfo> ModelCommandRows()
{
    std::vector<tagCommandInfo> rows;
    for (const ModuleFamily family : {ModuleFamily::IO, ModuleFamily::Special, ModuleFamily::Board}) {
        for (const tagModuleMenuRow& row : ModuleMenuRows(family)) {
            rows.push_back({row.append, row.model});
            rows.push_back({row.insert, row.model});
        }
    }
    return rows;
}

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
    return {name,
            title,
            {FamilyMenu(names[0], QT_TRANSLATE_NOOP("Menu", "&I/O Modules"), ModuleFamily::IO, append),
             FamilyMenu(names[1], QT_TRANSLATE_NOOP("Menu", "&Special Modules"), ModuleFamily::Special, append),
             FamilyMenu(names[2], QT_TRANSLATE_NOOP("Menu", "&Communication Boards"), ModuleFamily::Board, append)}};
}

} // namespace

void RegisterModuleForms(CModuleForms& forms)
{
    for (const auto registerForms : {RegisterMainForms, RegisterIOForms, RegisterAnalogForms, RegisterBoardForms,
                                     RegisterMotionForms, RegisterNetworkForms})
        registerForms(forms);
}

void RegisterHardwareEditor(CEditorRegistry& registry, const tagServices& services)
{
    static const std::vector<tagCommandInfo> rows = ModelCommandRows();
    registry.commands.AddCommands(rows);
    registry.commands.AddMenu({"hardwareMenu",
                               QT_TRANSLATE_NOOP("Menu", "&Hardware"),
                               {ModulesMenu("appendModule", QT_TRANSLATE_NOOP("Menu", "&Append Module"), true),
                                ModulesMenu("insertModule", QT_TRANSLATE_NOOP("Menu", "&Insert Module"), false),
                                Command::Separator, Command::RemoveModule, Command::MoveItemUp, Command::MoveItemDown}},
                              {ViewKind::Hardware});

    registry.editors[FileType::Hardware] = [&services]() -> tagEditor {
        auto document = std::make_unique<CQLHDSetDoc>(services);
        auto list = std::make_unique<CModuleProView>(*document);
        return {std::move(document), std::move(list)};
    };
    const auto forms = std::make_shared<CModuleForms>();
    RegisterModuleForms(*forms);
    registry.moduleForm = [forms](CMDIDocument& hardware, int moduleIndex) {
        return forms->MakerFor(hardware, moduleIndex);
    };
}
