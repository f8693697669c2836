#pragma once

#include "compiler/LoweredUnit.h"
#include "compiler/verify/DataLine.h"
#include "datamodel/core/files/FileStruct.h"
#include "datamodel/core/units/POUFileData.h"

#include <QSet>

class CDataCenter;
class CHDSetData;

/// The three kinds of compile, for a data centre that has its queryers. Whether one succeeded is told by the log.
class CBuild
{
public:
    CBuild(std::span<const tagFileProp> files, CDataCenter& dataCenter, CDiagnostics& log)
        : m_files(files), m_dataCenter(dataCenter), m_log(log)
    {}

    void CompileDataBlock();
    void CompileUnit();
    /// Gives the size of the program part in bytes.
    qsizetype CompileProject();

private:
    void ListUnits();
    void CheckUnitsAreDistinct();
    void AddUnit(const tagFileProp& file, const CPOUFileData& callees, bool knowsAllCallees);
    void SaveNetworks(const tagFileProp& file);
    std::vector<tagDataLine> ReadDataBlock(const CProFileData* data);
    void ReportOnTable(FileType table);

    void AddPart(EnumHardFileType type, const QByteArray& body);
    qsizetype AddProgramParts();
    /// Empty when the main module has room for every module of the configuration.
    QString ModuleRefusalOf(const CHDSetData* hardware) const;
    void AddHardwarePart();
    void WriteUserCode();

    std::span<const tagFileProp> m_files;
    CDataCenter& m_dataCenter;
    CDiagnostics& m_log;

    CPOUFileData m_callees;
    QSet<QString> m_steps;
    std::vector<tagLoweredUnit> m_units;
    QByteArray m_image;
};
