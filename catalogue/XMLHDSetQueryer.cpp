/*
 * Answers questions about one series from tables that are moved in at construction and stay
 * constant afterwards. Main modules are found through FindModel, other modules by an exact number
 * or id, and elements by class or by upper-case name. Most answers are copies, which a caller may
 * change freely; GetIntrList alone returns a reference into the tables. What is not found comes
 * back as an empty optional, a false limit, an empty list or a default, depending on the method.
 */
#include "catalogue/XMLHDSetQueryer.h"

#include "catalogue/reading/FindModel.h"
#include "catalogue/reading/HardwareTables.h"

namespace {

/// Set in the number of a main module with transistor outputs.
constexpr quint16 TransistorBit = 0x0010;

constexpr tagValueRange IOModuleNumbers{3, 0x0FFF};

// The key is a pointer to a member, so one search serves both TypeNo and TypeID. The first match
// wins and is returned as a copy.
std::optional<tagModule> FindModule(const std::vector<tagModule>& modules, quint16 tagModule::*key, quint16 value)
{
    const auto found = std::ranges::find(modules, value, key);
    return found == modules.end() ? std::nullopt : std::optional(*found);
}

template <class Value>
std::optional<Value> FindCode(const std::map<int, Value>& table, int code)
{
    const auto found = table.find(code);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

int OctalDigitsAsDecimal(int number)
{
    // Writes the number in octal and reads those digits as decimal: 127 becomes "177" and then
    // 177.
    return QString::number(number, 8).toInt();
}

bool Contains(const tagAddressLimit& limit, qint64 number)
{
    // The test of the limit itself matters: a class that the series lacks has First and Last at 0,
    // and would otherwise accept the number 0.
    return limit && number >= limit.First && number <= limit.Last;
}

int RepeatCount(const tagModuleWord& word, const tagModule& module)
{
    if (word.Repeats == tagModuleWord::Repeat::Once)
        return 1;
    // Capped at ChannelCount, however many inputs or outputs the module states.
    return std::min<int>(word.Repeats == tagModuleWord::Repeat::PerInput ? module.AD : module.DA,
                         tagModule::ChannelCount);
}

} // namespace

CXMLHDSetQueryer::CXMLHDSetQueryer(tagHardwareTables tables)
    : m_tables(std::make_unique<tagHardwareTables>(std::move(tables)))
{}

// Defined here, where tagHardwareTables is complete; the header only declares it.
CXMLHDSetQueryer::~CXMLHDSetQueryer() = default;

std::vector<tagModule> CXMLHDSetQueryer::GetMainModule() const
{
    std::vector<tagModule> modules;
    for (const tagModel& model : m_tables->Models)
        modules.push_back(model.Module);
    return modules;
}

std::vector<tagModule> CXMLHDSetQueryer::GetIOModule() const
{
    return m_tables->IOModules;
}

std::vector<tagModule> CXMLHDSetQueryer::GetSpecialModule() const
{
    return m_tables->SpecialModules;
}

std::vector<tagModule> CXMLHDSetQueryer::GetCardModule() const
{
    return m_tables->CardModules;
}

std::optional<tagModule> CXMLHDSetQueryer::GetMainModuleProByNO(quint16 typeNo) const
{
    const tagModel* model = FindModel(m_tables->Models, typeNo, &tagModel::Module);
    if (!model)
        return std::nullopt;
    tagModule module = model->Module;
    // The model's record holds both serial heads, and the number asked for decides between them,
    // not the model's own. That matters when FindModel returns a model with a different number.
    // The change is made on a copy.
    module.SerialHead = typeNo & TransistorBit ? module.SerialHeadT : module.SerialHeadR;
    return module;
}

std::optional<tagModule> CXMLHDSetQueryer::GetModuleProByNO(quint16 typeNo) const
{
    // A number in this range that no I/O module has still falls through to the special modules;
    // one outside it, such as 0x1003, goes straight there.
    if (IOModuleNumbers.Contains(typeNo)) {
        if (std::optional<tagModule> module = FindModule(m_tables->IOModules, &tagModule::TypeNo, typeNo))
            return module;
    }
    return FindModule(m_tables->SpecialModules, &tagModule::TypeNo, typeNo);
}

QString CXMLHDSetQueryer::ShownRemark(const tagModule& module) const
{
    const auto described = m_tables->Remarks.find({module.TypeID, module.TypeName});
    // Every holds the remarks that count as the catalogue's own for this id and name. One of them
    // is swapped for Shown; any other text is returned untouched.
    const bool catalogues = described != m_tables->Remarks.end() && described->second.Every.contains(module.Remark);
    return catalogues ? described->second.Shown : module.Remark;
}

std::optional<tagModule> CXMLHDSetQueryer::GetModuleProByID(quint16 typeId) const
{
    switch (ModuleKindOf(typeId)) {
    case ModuleKind::Main:
        // GetMainModule returns a temporary list, which is fine only because FindModule returns a
        // copy and no pointer into it.
        return FindModule(GetMainModule(), &tagModule::TypeID, typeId);
    case ModuleKind::IO:
        return FindModule(m_tables->IOModules, &tagModule::TypeID, typeId);
    case ModuleKind::BuiltIn:
    case ModuleKind::Special:
        return FindModule(m_tables->SpecialModules, &tagModule::TypeID, typeId);
    case ModuleKind::Card:
        return FindModule(m_tables->CardModules, &tagModule::TypeID, typeId);
    case ModuleKind::Unknown:
        break;
    }
    return std::nullopt;
}

QString CXMLHDSetQueryer::GetMainModuleVersion() const
{
    return m_tables->Version;
}

bool CXMLHDSetQueryer::GetSystemProperties(tagProjectSet& settings) const
{
    if (!m_tables->SystemProperties)
        return false;
    // The defaults are completed in a copy: the three values that belong to the project are
    // carried over first, then the whole is moved into the caller's settings. Moving earlier would
    // lose them.
    tagProjectSet defaults = *m_tables->SystemProperties;
    defaults.BindingCode = settings.BindingCode;
    defaults.SafePw = settings.SafePw;
    defaults.PulseOutputs = settings.PulseOutputs;
    settings = std::move(defaults);
    return true;
}

std::optional<tagModulePro> CXMLHDSetQueryer::GetModulePro(quint16 typeNo) const
{
    const tagModel* model = FindModel(m_tables->Models, typeNo, &tagModel::Module);
    if (!model || !m_tables->Switches)
        return std::nullopt;
    tagModulePro switches = *m_tables->Switches;
    // The switches are common to the series; only IOModSupport comes from the model.
    switches.IOModSupport = model->IOModSupport;
    return switches;
}

tagProgLimit CXMLHDSetQueryer::GetProgLimit(quint16 typeNo) const
{
    const tagModel* model = FindModel(m_tables->Models, typeNo, &tagModel::Module);
    return model ? model->Limits : m_tables->Limits;
}

tagAddressLimit CXMLHDSetQueryer::GetAddressLimitByName(QStringView name, int radix) const
{
    const ElemClass elemClass = ElemClassFromName(name);
    // A name that is no class is looked up in upper case among the other limits. An unknown one
    // gives a default limit, which tests as false.
    tagAddressLimit limit = elemClass == ElemClass::Other ? m_tables->OtherLimits.value(name.toString().toUpper())
                                                          : m_tables->ClassLimits[int(elemClass)];
    // Only an octal class is rewritten. With the default radix of 0 the limits stay true numbers,
    // which VerifyElemAddr relies on when it compares.
    if (radix == 8 && limit.NumberSystem == 8) {
        limit.First = OctalDigitsAsDecimal(limit.First);
        limit.Last = OctalDigitsAsDecimal(limit.Last);
    }
    return limit;
}

bool CXMLHDSetQueryer::VerifyElemAddr(QStringView name, qint64 number) const
{
    return Contains(GetAddressLimitByName(name), number);
}

bool CXMLHDSetQueryer::VerifyElemAddr(ElemClass elemClass, qint64 number) const
{
    const auto index = size_t(elemClass);
    // The index is checked first, so a class without a place in the table is refused and not read
    // past its end.
    return index < m_tables->ClassLimits.size() && Contains(m_tables->ClassLimits[index], number);
}

bool CXMLHDSetQueryer::IsElemReadOnly(const QString& element) const
{
    return m_tables->ReadOnlyElements.contains(element.toUpper());
}

std::optional<tagValueRange> CXMLHDSetQueryer::GetSpecRegRange(const QString& element) const
{
    const auto found = m_tables->RegisterRanges.find(element.toUpper());
    return found == m_tables->RegisterRanges.end() ? std::nullopt : std::optional(*found);
}

std::vector<tagSystemElement> CXMLHDSetQueryer::GetSystemElements(ElemClass elemClass) const
{
    const auto found = m_tables->SystemElements.find(elemClass);
    return found == m_tables->SystemElements.end() ? std::vector<tagSystemElement>() : found->second;
}

std::vector<tagSystemElement> CXMLHDSetQueryer::GetModuleWords(const tagModule& module, int block) const
{
    std::vector<tagSystemElement> words;
    // Every word gets an entry first, writable and without a comment, so that words without a
    // description still appear and the index equals the number.
    for (int number = 0; number < WordsPerUBlock; ++number)
        words.push_back({number});

    const auto described = m_tables->ModuleWords.find(module.TypeNo);
    if (described == m_tables->ModuleWords.end())
        return words;
    for (const tagModuleWord& word : described->second) {
        // A word of another block gets a count of 0, and the loop below skips it.
        const int count = word.Block == block ? RepeatCount(word, module) : 0;
        // A word repeated per channel fills consecutive places: from number 2 with a count of 3 it
        // describes words 2, 3 and 4, with "%1" replaced by 1, 2 and 3. The second condition stops
        // it at the end of the block.
        for (int channel = 0; channel < count && word.First.Number + channel < WordsPerUBlock; ++channel) {
            tagSystemElement& element = words[word.First.Number + channel];
            // QString::replace changes the string in place, so it works on a copy of the table's
            // comment.
            element.Comment = QString(word.First.Comment).replace(u"%1"_qs, QString::number(channel + 1));
            element.ReadOnly = word.First.ReadOnly;
        }
    }
    return words;
}

const std::map<int, QString>& CXMLHDSetQueryer::GetIntrList() const
{
    // The reference is valid only as long as the queryer lives.
    return m_tables->Interrupts;
}

int CXMLHDSetQueryer::GetIntrLimit() const
{
    return m_tables->InterruptLimit;
}

std::optional<tagRunError> CXMLHDSetQueryer::GetRunErrInfo(int code) const
{
    return FindCode(m_tables->RunErrors, code);
}

std::optional<QString> CXMLHDSetQueryer::GetRunStateInfo(int code) const
{
    return FindCode(m_tables->RunStates, code);
}

std::optional<QString> CXMLHDSetQueryer::GetBatteryInfo(int code) const
{
    return FindCode(m_tables->BatteryStates, code);
}

std::optional<QString> CXMLHDSetQueryer::GetExSpecModType(int type) const
{
    return FindCode(m_tables->SpecialModuleTypes, type);
}
