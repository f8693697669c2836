#pragma once

#include "catalogue/Almanac.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/CRTFileData.h"
#include "datamodel/core/units/DBFileData.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"

#include <QTemporaryDir>

/// A data centre as a new project has it: a real model's queryers, hardware and tables, in a folder of its own.
class CTestProject
{
public:
    static constexpr quint16 DefaultModel = 0x8C44;

    explicit CTestProject(quint16 mainModuleNo = DefaultModel);

    /// The path of a file in the project's folder. The project itself is "Plant.qlpj".
    QString PathOf(const QString& fileName) const { return folder.filePath(fileName); }

    /// Adds a program to `files`, with the next number of its type.
    tagFileProp AddProgram(std::shared_ptr<CProFileData> data, FileType fileType, const QString& caption,
                           ProgType progType = ProgType::Main);

    QTemporaryDir folder;
    tagModuleQueryers queryers;
    CDataCenter dataCenter;
    std::shared_ptr<CGVTFileData> globals;
    std::shared_ptr<CDBFileData> dataBlock;
    std::shared_ptr<CHDSetData> hardware;
    std::shared_ptr<CCRTFileData> crossReferences;
    /// The project's file list, in the order of the ids.
    std::vector<tagFileProp> files;
};

/// What `data` stores in an archive.
QByteArray StoredBytes(CFileData& data);

/// Whether `data` loads from exactly these bytes.
[[nodiscard]] bool LoadBytes(CFileData& data, const QByteArray& bytes);

/// The header with which a unit of that version, without a password, begins.
QByteArray UnitHeaderBytes(const char* version);
