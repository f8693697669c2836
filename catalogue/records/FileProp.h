#pragma once

#include <QString>

#include <memory>

class CProFileData;

/// The numbers are stored in project and unit files.
enum class FileType {
    IL = 0,
    LD = 1,
    SFC = 2,
    GlobalVariables = 3,
    DataBlock = 4,
    ElementMonitor = 5,
    CrossReference = 6,
    Hardware = 7,
    ElementUse = 8,
    MonitorChart = 11,
    VisualPanel = 12,
    PanelImages = 13,
};

enum class ProgType { Main = 0, Subroutine = 1, Interrupt = 2, None = 3 };

constexpr bool IsProgramFile(FileType type)
{
    return type == FileType::IL || type == FileType::LD || type == FileType::SFC;
}

/// One unit of a project: a program, a table, a chart or a panel. Copies share the unit's data.
struct tagFileProp
{
    /// Null until the unit is loaded or created.
    std::shared_ptr<CProFileData> Data;
    int id = -1;
    ::FileType FileType = ::FileType::IL;
    ::ProgType ProgType = ::ProgType::None;
    /// The unit's name wherever it is shown or called.
    QString Caption;
    QString Author;
    QString FileDesc;
    /// The number of a program within its type; for an interrupt routine, its source.
    int POUID = -1;
    /// Only projects of the old XML form keep each unit in a file of its own.
    QString FileName;

    bool operator==(const tagFileProp&) const = default;
};
