#pragma once

#include "catalogue/records/FileProp.h"

#include <optional>
#include <span>

class CDataCenter;
class CDBParser;
class CILParser;
class CXMLHDSetQueryer;
class CXMLInsQueryer;

/// The ids of a project's fixed entries.
namespace UnitId {
inline constexpr int GlobalVariables = 0;
inline constexpr int DataBlock = 1;
inline constexpr int Hardware = 2;
inline constexpr int CrossReference = 3;
inline constexpr int ElementUse = 4;
inline constexpr int FirstMainProgram = 16;
/// Asks for the element-use table on the data of the cross references.
inline constexpr int ElementUseOfCrossReference = -3;
/// A document that is no entry of the project.
inline constexpr int None = 0xFFFF;
} // namespace UnitId

/// What depends on the project's PLC model. Queryers and verifiers are null without a project, and are replaced when
/// the model changes: ask each time.
class IModuleContext
{
public:
    virtual ~IModuleContext() = default;

    virtual CDataCenter& GetDataCenter() = 0;
    virtual const CXMLHDSetQueryer* GetHDSetQueryer() const = 0;
    virtual const CXMLInsQueryer* GetInsQueryer() const = 0;
    virtual CILParser* GetILParser() = 0;
    virtual CDBParser* GetDBParser() = 0;
};

struct tagPOUCounts
{
    int subroutines = 0;
    int interrupts = 0;
    int subroutineLimit = 0;
    int interruptLimit = 0;
};

/// Adds the units that a feature has made to the open project, and keeps the tree and the cross references in step.
/// Without a project it counts nothing and adds nothing.
class IUnits
{
public:
    virtual ~IUnits() = default;

    virtual tagPOUCounts GetPOUCounts() const = 0;
    /// Gives the unit the id that its kind and POUID call for. Nothing when no id is free for it.
    virtual std::optional<int> InsertUnit(const tagFileProp& unit) = 0;
};

/// The open project. Without one the queries give nothing and the changes do nothing.
class IProject
{
public:
    virtual ~IProject() = default;

    virtual bool HasOpenProject() const = 0;
    virtual std::optional<tagFileProp> GetFileProp(int id) const = 0;
    /// By rising id; valid until a unit is added, removed or moved.
    virtual std::span<const tagFileProp> GetProjectFileList() const = 0;
    /// Without regard to case.
    virtual bool IsFileNameUsed(const QString& caption) const = 0;
    /// Without a project, that of a compiled file which is being downloaded.
    virtual QString GetProjectFilePath() const = 0;
    /// The series, such as "RI2D".
    virtual QString GetMainModuleName() const = 0;

    virtual QString GetProjectPassword() const = 0;
    virtual void SetProjectPassword(const QString& password) = 0;

    virtual void SetModifiedFlag(bool modified) = 0;
    /// Writes the project file if the project is modified. The open documents are not asked to store themselves.
    virtual bool Save() = 0;
};
