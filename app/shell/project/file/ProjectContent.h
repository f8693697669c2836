#pragma once

#include "catalogue/records/FileProp.h"

#include <vector>

class CDataCenter;

/// The language of new programs. The numbers are stored, and are not those of FileType.
enum class DefaultEditor { LD = 0, IL = 1, SFC = 2 };

struct tagProjectHead
{
    QString description;
    DefaultEditor defaultEditor = DefaultEditor::LD;
    /// The series, such as "RI2D".
    QString mainModuleName;
    QString mainModuleVersion;
    /// Written back as it was read.
    qint32 reserved = 0;
    QString password;
    QString lastSaveTime;
    QString creationTime;
    /// The path of the series' description. Only its last component is stored.
    QString moduleConfigFile;
    /// Once a project password has been given, even an empty one, the plain head says that the project has one.
    bool passwordGiven = false;
};

/// All that a project file holds.
struct tagProjectContent
{
    tagProjectHead head;
    /// By rising id.
    std::vector<tagFileProp> units;
};

/// The empty data of a unit; null for a number that is no file type.
std::shared_ptr<CProFileData> CreateFileData(FileType type, CDataCenter& dataCenter);

/// What follows the last slash or backslash: stored paths may come from another system.
QString LastPathComponent(const QString& path);

/// A compile makes file names of captions. This gives one from outside "_" for whatever a file name cannot hold.
QString PlainCaption(QString caption);
