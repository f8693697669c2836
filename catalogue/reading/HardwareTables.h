#pragma once

#include "catalogue/XMLHDSetQueryer.h"

#include <QHash>
#include <QSet>

class CDescription;

struct tagModel
{
    tagModule Module;
    tagProgLimit Limits;
    quint16 IOModSupport = 0;
};

/// A word of a U block, or one word for each of the module's channels.
struct tagModuleWord
{
    enum class Repeat { Once, PerInput, PerOutput };

    int Block = 0;
    /// When repeated, "%1" in the comment stands for the channel.
    tagSystemElement First;
    Repeat Repeats = Repeat::Once;
};

struct tagRemark
{
    QString Shown;
    QStringList Every;
};

struct tagHardwareTables
{
    QString Version;
    std::vector<tagModel> Models;
    std::vector<tagModule> IOModules;
    std::vector<tagModule> SpecialModules;
    std::vector<tagModule> CardModules;
    /// By the special module's TypeNo.
    std::map<quint16, std::vector<tagModuleWord>> ModuleWords;

    tagProgLimit Limits;
    std::optional<tagModulePro> Switches;
    std::optional<tagProjectSet> SystemProperties;

    std::array<tagAddressLimit, ElemClassCount> ClassLimits;
    /// The ranges that are no class, such as "C16".
    QHash<QString, tagAddressLimit> OtherLimits;
    QSet<QString> ReadOnlyElements;
    QHash<QString, tagValueRange> RegisterRanges;
    std::map<ElemClass, std::vector<tagSystemElement>> SystemElements;

    std::map<int, QString> Interrupts;
    int InterruptLimit = 0;
    std::map<int, tagRunError> RunErrors;
    std::map<int, QString> RunStates;
    std::map<int, QString> BatteryStates;
    std::map<int, QString> SpecialModuleTypes;
    /// Each module's remark in the program's language and in every language, by its TypeID and model name.
    std::map<std::pair<quint16, QString>, tagRemark> Remarks;
};

std::optional<tagHardwareTables> ReadHardwareTables(CDescription& description);
