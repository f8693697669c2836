#include "catalogue/reading/ModuleLists.h"

#include "catalogue/reading/Description.h"
#include "catalogue/reading/HardwareTables.h"

namespace {

using pugi::xml_node;

/// A channel's mode travels to the PLC in four bits.
constexpr size_t MaxModes = 16;
constexpr int MaxSampleIndex = 7;

constexpr std::pair<const char*, quint16 tagModule::*> ModuleCounts[] = {
    {"Xnum", &tagModule::Xnum},     {"Ynum", &tagModule::Ynum},
    {"AD", &tagModule::AD},         {"DA", &tagModule::DA},
    {"SPECAD", &tagModule::SPECAD}, {"SPECDA", &tagModule::SPECDA},
    {"SPECPT", &tagModule::SPECPT}, {"SPECLC", &tagModule::SPECLC},
    {"SPECWT", &tagModule::SPECWT}, {"SpecTypeNo", &tagModule::SpecTypeNo}};

constexpr std::pair<const char*, int tagProgLimit::*> LimitItems[] = {
    {"MaxTsk", &tagProgLimit::MaxTsk},
    {"MaxSubProg", &tagProgLimit::MaxSubProg},
    {"MaxParam", &tagProgLimit::MaxParam},
    {"MaxCallDepth", &tagProgLimit::MaxCallDepth},
    {"MaxLoopDepth", &tagProgLimit::MaxLoopDepth},
    {"MaxLabel", &tagProgLimit::MaxLabel},
    {"MaxStackDepth", &tagProgLimit::MaxStackDepth},
    {"MaxSpecModule", &tagProgLimit::MaxSpecModule},
    {"InterSpecModule", &tagProgLimit::InterSpecModule},
    {"CommCardSupport", &tagProgLimit::CommCardSupport},
    {"MaxHOutCh", &tagProgLimit::MaxHOutCh},
    {"MaxHInCh", &tagProgLimit::MaxHInCh}};

/// Every channel starts as not used.
std::vector<tagMode> DefaultChannels(const tagModule& module)
{
    const ModuleSetup setup = module.Traits().setup;
    if (setup == ModuleSetup::Motion || module.modes.empty())
        return {};
    std::vector<tagMode> channels(tagModule::ChannelCount, module.modes.back());
    if (setup == ModuleSetup::AnalogInOut && !module.modes2.empty())
        channels[2] = channels[3] = module.modes2.back();
    return channels;
}

class CModuleReader
{
public:
    CModuleReader(CDescription& description, xml_node root, tagHardwareTables& tables)
        : m_description(description), m_root(root), m_tables(tables)
    {}

    void Read()
    {
        ReadLimits(m_root.child("ProgLimit"), m_tables.Limits);
        for (const xml_node node : m_root.child("MainModules").children("module"))
            m_tables.Models.push_back(ReadModel(node));
        if (m_tables.Models.empty())
            m_description.Refuse(m_description.Root(), QStringLiteral("there is no main module"));
        for (const xml_node node : m_root.child("IOModules").children("module"))
            m_tables.IOModules.push_back(ReadModule(node));
        for (const xml_node list : m_root.children("SpecialModules")) {
            for (const xml_node node : list.children("module"))
                m_tables.SpecialModules.push_back(ReadSpecialModule(node));
        }
        for (const xml_node node : m_root.child("CardModules").children("module"))
            m_tables.CardModules.push_back(ReadModule(node));
    }

private:
    void ReadLimits(xml_node node, tagProgLimit& limits)
    {
        for (const auto& [name, member] : LimitItems)
            m_description.Optional(node, name, limits.*member);
    }

    tagModule ReadModule(xml_node node)
    {
        tagModule module;
        module.TypeNo = m_description.Required<quint16>(node, "TypeNo");
        module.TypeID = m_description.Required<quint16>(node, "TypeID");
        module.TypeName = m_description.Text(node, "TypeName");
        module.Fname = m_description.Translated(m_root.child("GroupTitles"), node.parent().name());
        module.Remark = m_description.Translated(node, "Remark");
        m_tables.Remarks[{module.TypeID, module.TypeName}] = {module.Remark,
                                                              m_description.EveryLanguage(node, "Remark")};
        module.Desciption = node.child("Desciption") ? m_description.Translated(node, "Desciption") : module.Remark;
        for (const auto& [name, member] : ModuleCounts)
            m_description.Optional(node, name, module.*member);
        return module;
    }

    tagModel ReadModel(xml_node node)
    {
        tagModel model{ReadModule(node), m_tables.Limits, m_description.Required<quint16>(node, "IOModSupport")};
        ReadLimits(node, model.Limits);
        tagModule& module = model.Module;
        module.SPECNAME = FindItem(node, "SPECNAME").value_or(QString());
        module.Remark1 = m_description.Translated(node, "Remark1");
        module.SerialHeadR = m_description.Text(node.parent(), "SerialHeadR");
        module.SerialHeadT = m_description.Text(node.parent(), "SerialHeadT");
        module.AD = module.SPECAD + module.SPECPT + module.SPECLC + module.SPECWT;
        module.DA = module.SPECDA;
        return model;
    }

    tagModule ReadSpecialModule(xml_node node)
    {
        tagModule module = ReadModule(node);
        module.modes = ReadModes(NamedList(node, "modes", "ModeLists"));
        module.modes2 = ReadModes(NamedList(node, "modes2", "ModeLists"));
        if (module.modes.empty() && module.Traits().setup != ModuleSetup::Motion)
            m_description.Refuse(node, QStringLiteral("%1 has no modes").arg(module.TypeName));
        module.ChannelList = DefaultChannels(module);
        m_tables.ModuleWords[module.TypeNo] = ReadWords(NamedList(node, "words", "WordLists"));
        return module;
    }

    /// The list, shared by several modules, that an attribute names.
    xml_node NamedList(xml_node node, const char* item, const char* table)
    {
        const pugi::xml_attribute name = node.attribute(item);
        if (!name)
            return {};
        const xml_node list = m_root.child(table).child(name.value());
        if (!list)
            m_description.Refuse(node, QStringLiteral("there is no list \"%1\"").arg(QString::fromUtf8(name.value())));
        return list;
    }

    std::vector<tagMode> ReadModes(xml_node list)
    {
        std::vector<tagMode> modes;
        for (const xml_node node : list.children())
            modes.push_back(ReadMode(node));
        if (modes.size() > MaxModes)
            m_description.Refuse(list, QStringLiteral("there are too many modes"));
        return modes;
    }

    tagMode ReadMode(xml_node node)
    {
        tagMode mode{.Selection = tagMode::Unused, .ExtraValue = tagMode::DefaultExtraValue};
        mode.Id = m_description.Required<qint16>(node, "Id");
        mode.Name = m_description.Translated(node, "Name");
        m_description.Optional(node, "Zero", mode.Zero);
        m_description.Optional(node, "Max", mode.Max);
        m_description.Optional(node, "Check", mode.Check);
        m_description.Optional(node, "Out", mode.Out);
        if (FindItem(node, "Sample"))
            mode.Sample = qint16(m_description.InRange(node, "Sample", 0, MaxSampleIndex));
        mode.AZero = FindItem(node, "AZero").value_or(QString());
        mode.AMax = FindItem(node, "AMax").value_or(QString());
        return mode;
    }

    std::vector<tagModuleWord> ReadWords(xml_node list)
    {
        std::vector<tagModuleWord> words;
        for (const xml_node node : list.children()) {
            tagModuleWord& word = words.emplace_back();
            m_description.Optional(node, "block", word.Block);
            word.First = {m_description.InRange(node, "number", 0, WordsPerUBlock - 1), m_description.Translated(node),
                          m_description.Text(node, "access") == u"R"};
            if (const std::optional<QString> channels = FindItem(node, "per"))
                word.Repeats = *channels == u"DA" ? tagModuleWord::Repeat::PerOutput : tagModuleWord::Repeat::PerInput;
        }
        return words;
    }

    CDescription& m_description;
    const xml_node m_root;
    tagHardwareTables& m_tables;
};

} // namespace

void ReadModuleLists(CDescription& description, pugi::xml_node root, tagHardwareTables& tables)
{
    CModuleReader(description, root, tables).Read();
}
