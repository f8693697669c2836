#include "app/hardware/HardwareEditor.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/hardware/boards/SerialBoardForms.h"
#include "app/hardware/boards/TypeNumber5Form.h"
#include "app/hardware/boards/UnavailableForm.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/io/IOModuleForm.h"
#include "app/hardware/list/ModuleProView.h"
#include "app/hardware/main/MainModuleForm.h"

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
    const std::string prefix = append ? "append" : "insert";
    static std::vector<std::string> names;
    names.push_back(prefix + "IOModules");
    names.push_back(prefix + "SpecialModules");
    names.push_back(prefix + "Boards");
    const std::size_t first = names.size() - 3;
    return {name,
            title,
            {FamilyMenu(names[first].c_str(), QT_TRANSLATE_NOOP("Menu", "&I/O Modules"), ModuleFamily::IO, append),
             FamilyMenu(names[first + 1].c_str(), QT_TRANSLATE_NOOP("Menu", "&Special Modules"), ModuleFamily::Special,
                        append),
             FamilyMenu(names[first + 2].c_str(), QT_TRANSLATE_NOOP("Menu", "&Communication Boards"),
                        ModuleFamily::Board, append)}};
}

} // namespace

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
    // The features registered after this one bring the other forms.
    for (int kind = static_cast<int>(ModuleFormKind::Special); kind <= static_cast<int>(ModuleFormKind::Weighing);
         ++kind) {
        registry.moduleForms[static_cast<ModuleFormKind>(kind)] = [kind](CMDIDocument& hardware, int moduleIndex) {
            return std::make_unique<CUnavailableModuleForm>(hardware, static_cast<ModuleFormKind>(kind), moduleIndex);
        };
    }
    RegisterModuleForm<CQLHDSetView>(registry, ModuleFormKind::MainModule);
    RegisterModuleForm<CQLHDSetIOView>(registry, ModuleFormKind::InputOutput);
    RegisterModuleForm<CQLHDSetViewGM>(registry, ModuleFormKind::TypeNumber5);
    RegisterModuleForm<CQLHDSetviewRS232>(registry, ModuleFormKind::Rs232Board);
    RegisterModuleForm<CQLHDSetViewRS485>(registry, ModuleFormKind::Rs485Board);
}
