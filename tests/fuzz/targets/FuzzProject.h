#pragma once

#include "app/services/Project.h"
#include "compiler/DBParser.h"
#include "compiler/ILParser.h"
#include "tests/compiler/support/CompilerRig.h"

/// A project that does with foreign units what the program does with any: lists, draws, searches and compiles them.
class CFuzzProject : public CCompilerRig, public IModuleContext
{
public:
    CFuzzProject();
    ~CFuzzProject() override;

    /// Makes it a new project again, without reading the catalogue anew.
    void Reset();
    /// Puts these units, which include the four tables, in the place of the project's own.
    void Adopt(std::vector<tagFileProp> units);
    /// A program in each language, a subroutine, symbols and a data block. They compile clean.
    void AddSamples();

    void Use(const tagFileProp& unit);

    CDataCenter& GetDataCenter() override { return dataCenter; }
    const CXMLHDSetQueryer* GetHDSetQueryer() const override { return dataCenter.GetHDQueryer(); }
    const CXMLInsQueryer* GetInsQueryer() const override { return dataCenter.GetInsQueryer(); }
    CILParser* GetILParser() override { return &m_ilParser; }
    CDBParser* GetDBParser() override { return &m_dbParser; }

private:
    void Draw(const tagFileProp& unit);

    const tagHardwareConfig m_newHardware = hardware->GetConfig();
    CILParser m_ilParser{dataCenter};
    CDBParser m_dbParser{dataCenter};
};

/// Every kind of element, as FillLadder takes it.
QStringList SampleLadder();
/// Both kinds of branch, as FillChart takes them.
QStringList SampleChart();
/// Instruction lists that compile clean, with ";" for the line ends.
QStringList SampleLists();

/// What has been loaded can be saved, and what has been saved loads as the same.
void ExpectSurvivesSaving(CProFileData& data, CProFileData& empty);
