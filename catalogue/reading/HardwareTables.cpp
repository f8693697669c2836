#include "catalogue/reading/HardwareTables.h"

#include "catalogue/reading/Description.h"
#include "catalogue/reading/ModuleLists.h"

namespace {

using pugi::xml_node;

constexpr int MaxAddress = 32767;
constexpr int MaxInterrupt = 99;

template <class Record>
struct tagWordItem
{
    const char* Name;
    quint16 Record::*Member;
};

constexpr tagWordItem<tagModulePro> SwitchItems[] = {{"BatterySupport", &tagModulePro::BatterySupport},
                                                     {"DispBatteryInfo", &tagModulePro::DispBatteryInfo},
                                                     {"DispPort1Info", &tagModulePro::DispPort1Info},
                                                     {"ClockSupport", &tagModulePro::ClockSupport},
                                                     {"OnlineEditSupport", &tagModulePro::OnlineEditSupport},
                                                     {"ForceSupport", &tagModulePro::ForceSupport},
                                                     {"PasswordSupport", &tagModulePro::PasswordSupport},
                                                     {"InputFilterSupport", &tagModulePro::InputFilterSupport},
                                                     {"FreeProtocolSupport", &tagModulePro::FreeProtocolSupport},
                                                     {"ModbusSupport", &tagModulePro::ModbusSupport},
                                                     {"LinkSupport", &tagModulePro::LinkSupport},
                                                     {"CanSupport", &tagModulePro::CanSupport}};

constexpr tagWordItem<tagProjectSet> SystemItems[] = {
    {"Mbegin", &tagProjectSet::Mbegin},       {"Mlongth", &tagProjectSet::Mlongth},
    {"Sbegin", &tagProjectSet::Sbegin},       {"Slongth", &tagProjectSet::Slongth},
    {"Dbegin", &tagProjectSet::Dbegin},       {"Dlongth", &tagProjectSet::Dlongth},
    {"Cbegin", &tagProjectSet::Cbegin},       {"Clongth", &tagProjectSet::Clongth},
    {"Tbegin", &tagProjectSet::Tbegin},       {"Tlongth", &tagProjectSet::Tlongth},
    {"Mbegin2", &tagProjectSet::Mbegin2},     {"Mlongth2", &tagProjectSet::Mlongth2},
    {"Sbegin2", &tagProjectSet::Sbegin2},     {"Slongth2", &tagProjectSet::Slongth2},
    {"Dbegin2", &tagProjectSet::Dbegin2},     {"Dlongth2", &tagProjectSet::Dlongth2},
    {"Cbegin2", &tagProjectSet::Cbegin2},     {"Clongth2", &tagProjectSet::Clongth2},
    {"Tbegin2", &tagProjectSet::Tbegin2},     {"Tlongth2", &tagProjectSet::Tlongth2},
    {"WatchDog", &tagProjectSet::WatchDog},   {"Scantime", &tagProjectSet::Scantime},
    {"ExpertSet", &tagProjectSet::ExpertSet}, {"CommTime", &tagProjectSet::CommTime}};

constexpr std::pair<const char*, QString tagProjectSet::*> SystemTexts[] = {
    {"Author", &tagProjectSet::Author},         {"Version", &tagProjectSet::Version},
    {"Company", &tagProjectSet::Company},       {"UploadPw", &tagProjectSet::UploadPw},
    {"DownloadPw", &tagProjectSet::DownloadPw}, {"monitPw", &tagProjectSet::monitPw}};

/// Nothing when an item is missing, which fails one query and leaves the series usable.
template <class Record, size_t Count>
std::optional<Record> ReadWords(CDescription& description, xml_node node, const tagWordItem<Record> (&items)[Count])
{
    Record record;
    for (const auto& [name, member] : items) {
        if (!FindItem(node, name))
            return std::nullopt;
        record.*member = description.Required<quint16>(node, name);
    }
    return record;
}

std::optional<tagProjectSet> ReadSystemProperties(CDescription& description, xml_node root)
{
    const xml_node node = root.child("SystemProperties");
    std::optional<tagProjectSet> settings = ReadWords(description, node, SystemItems);
    if (!settings)
        return std::nullopt;
    for (const auto& [name, member] : SystemTexts) {
        const std::optional<QString> text = FindItem(node, name);
        if (!text)
            return std::nullopt;
        *settings.*member = *text;
    }
    for (const char* name : {"T1", "T2", "T3"}) {
        const std::optional<QString> text = FindItem(root.child("TimerPrecision"), name);
        if (!text)
            return std::nullopt;
        settings->TimerPrecisions << *text;
    }
    return settings;
}

/// A later list overrides an earlier one, so a series states only where it differs from the common ranges.
void ReadElementRanges(CDescription& description, xml_node root, tagHardwareTables& tables)
{
    for (const xml_node list : root.children("Elements")) {
        for (const xml_node node : list.children()) {
            tagAddressLimit limit{description.InRange(node, "StartAddr", 0, MaxAddress)};
            limit.Last = description.InRange(node, "EndAddr", limit.First, MaxAddress);
            limit.NumberSystem = description.Required(node, "NumberSystem");
            if (limit.NumberSystem != 8 && limit.NumberSystem != 10)
                description.Refuse(node, QStringLiteral("the number system is neither 8 nor 10"));
            const QString name = QString::fromUtf8(node.name()).toUpper();
            const ElemClass elemClass = ElemClassFromName(name);
            (elemClass == ElemClass::Other ? tables.OtherLimits[name] : tables.ClassLimits[int(elemClass)]) = limit;
        }
    }
}

void ReadSystemElements(CDescription& description, xml_node root, tagHardwareTables& tables)
{
    for (const xml_node node : root.child("ReadOnlyElement").children())
        tables.ReadOnlyElements.insert(QString::fromUtf8(node.name()));
    for (const xml_node node : root.child("SpecRegisterRange").children()) {
        tables.RegisterRanges.insert(QString::fromUtf8(node.name()),
                                     {description.Required(node, "LowBound"), description.Required(node, "HighBound")});
    }
    for (const xml_node node : root.child("SystemElements").children()) {
        const QString prefix = QString::fromUtf8(node.name());
        const int number = description.InRange(node, "number", 0, MaxAddress);
        tables.SystemElements[ElemClassFromName(prefix)].push_back(
            {number, description.Translated(node), tables.ReadOnlyElements.contains(prefix + QString::number(number))});
    }
    for (auto& [elemClass, elements] : tables.SystemElements)
        std::ranges::sort(elements, {}, &tagSystemElement::Number);
}

void ReadInterrupts(CDescription& description, xml_node table, tagHardwareTables& tables)
{
    description.Optional(table, "limit", tables.InterruptLimit);
    for (const xml_node node : table.children()) {
        const int first = description.InRange(node, "number", 0, MaxInterrupt);
        const int last = node.attribute("last") ? description.InRange(node, "last", first, MaxInterrupt) : first;
        for (int number = first; number <= last; ++number)
            tables.Interrupts[number] = description.Translated(node).replace(u"%1"_qs, QString::number(number - first));
    }
}

std::map<int, QString> ReadCodeTexts(CDescription& description, xml_node table)
{
    std::map<int, QString> texts;
    for (const xml_node node : table.children())
        texts[description.Required(node, "code")] = description.Translated(node);
    return texts;
}

std::map<int, tagRunError> ReadRunErrors(CDescription& description, xml_node table)
{
    std::map<int, tagRunError> errors;
    for (const xml_node group : table.children()) {
        for (const xml_node node : group.children("error"))
            errors[description.Required(node, "code")] = {description.Translated(node),
                                                          description.Translated(group, "level")};
    }
    return errors;
}

} // namespace

std::optional<tagHardwareTables> ReadHardwareTables(CDescription& description)
{
    const xml_node root = description.Root().child("HARDWAREDEF");
    tagHardwareTables tables;
    tables.Version = description.Text(root, "version");
    ReadModuleLists(description, root, tables);
    tables.Switches = ReadWords(description, root.child("ModCharacter"), SwitchItems);
    tables.SystemProperties = ReadSystemProperties(description, root);
    ReadElementRanges(description, root, tables);
    ReadSystemElements(description, root, tables);
    ReadInterrupts(description, root.child("Interrupts"), tables);
    tables.RunErrors = ReadRunErrors(description, root.child("PLCRunError"));
    tables.RunStates = ReadCodeTexts(description, root.child("PLCRunState"));
    tables.BatteryStates = ReadCodeTexts(description, root.child("PLCBatteryState"));
    tables.SpecialModuleTypes = ReadCodeTexts(description, root.child("SpecialModuleTypes"));
    return description.Ok() ? std::optional(std::move(tables)) : std::nullopt;
}
