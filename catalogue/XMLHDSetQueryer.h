#pragma once

#include "catalogue/BaseQueryer.h"
#include "catalogue/records/Element.h"
#include "catalogue/records/Instruction.h"
#include "catalogue/records/Module.h"
#include "catalogue/records/ProjectSet.h"

#include <map>
#include <optional>

struct tagHardwareTables;

/// The addresses of a class of elements. All 0, and false, for a class that the series does not have.
struct tagAddressLimit
{
    int First = 0;
    int Last = 0;
    /// 8 or 10.
    int NumberSystem = 0;

    explicit operator bool() const { return NumberSystem != 0; }
    bool operator==(const tagAddressLimit&) const = default;
};

/// An SM relay, an SD register or a word of a U block.
struct tagSystemElement
{
    /// For U, the number after the point.
    int Number = 0;
    QString Comment;
    bool ReadOnly = false;

    QString Access() const { return ReadOnly ? QStringLiteral("R") : QStringLiteral("R/W"); }
};

struct tagRunError
{
    QString Description;
    QString Level;
};

/// The hardware of one series: its models, the modules that they take, their elements and their limits.
class CXMLHDSetQueryer final : public CBaseQueryer
{
public:
    explicit CXMLHDSetQueryer(tagHardwareTables tables);

    // Copies, in catalogue order. The special modules include the built-in ones.
    std::vector<tagModule> GetMainModule() const;
    std::vector<tagModule> GetIOModule() const;
    std::vector<tagModule> GetSpecialModule() const;
    std::vector<tagModule> GetCardModule() const;

    /// The model of exactly that number, else the first that passes g_IsSameMainModule; with SerialHead set.
    std::optional<tagModule> GetMainModuleProByNO(quint16 typeNo) const;
    /// An I/O module or a special module. Numbers from 3 to 0x0FFF are looked for among the I/O modules first.
    std::optional<tagModule> GetModuleProByNO(quint16 typeNo) const;
    std::optional<tagModule> GetModuleProByID(quint16 typeId) const;
    /// The remark to show for a configured module: the catalogue's own remark comes in the program's language,
    /// whichever language it was stored in; a remark of the user's stays as it is.
    QString ShownRemark(const tagModule& module) const;

    QString GetMainModuleVersion() const;
    /// Sets the series' defaults, which leave out the binding code, SafePw and the pulse outputs. Sets nothing when the
    /// description lacks an item.
    bool GetSystemProperties(tagProjectSet& settings) const;
    /// Nothing when the description lacks a switch or the model.
    std::optional<tagModulePro> GetModulePro(quint16 typeNo) const;
    /// The series' own limits for a number that names none of its models.
    tagProgLimit GetProgLimit(quint16 typeNo) const;

    /// Takes the name of a class in either case, or "C16", "C32", "PX", "PY". The limits of "U" are those of the number
    /// after the point. With radix 8 the limits of an octal class come as they are written: 177 for 127.
    tagAddressLimit GetAddressLimitByName(QStringView name, int radix = 0) const;
    /// Takes the true number: 8 for X10.
    bool VerifyElemAddr(QStringView name, qint64 number) const;
    bool VerifyElemAddr(ElemClass elemClass, qint64 number) const;
    /// Takes a whole name, such as "SM0", in either case.
    bool IsElemReadOnly(const QString& element) const;
    /// The values that a special register accepts, where they are fewer than its type's.
    std::optional<tagValueRange> GetSpecRegRange(const QString& element) const;

    /// The SM relays or SD registers that have a meaning, by rising number.
    std::vector<tagSystemElement> GetSystemElements(ElemClass elemClass) const;
    /// All words of one U block of a special module. The built-in analog module has its outputs in block 1.
    std::vector<tagSystemElement> GetModuleWords(const tagModule& module, int block = 0) const;

    /// Source number to text. The numbers 70 to 93 are one block with one text.
    const std::map<int, QString>& GetIntrList() const;
    /// How many interrupt routines a project may have.
    int GetIntrLimit() const;

    std::optional<tagRunError> GetRunErrInfo(int code) const;
    std::optional<QString> GetRunStateInfo(int code) const;
    std::optional<QString> GetBatteryInfo(int code) const;
    /// Takes the top four bits of a special module's number, as 1 to 15.
    std::optional<QString> GetExSpecModType(int type) const;

private:
    ~CXMLHDSetQueryer() override;

    const std::unique_ptr<const tagHardwareTables> m_tables;
};
