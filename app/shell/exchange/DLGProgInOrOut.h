#pragma once

#include "app/shell/exchange/UnitExchange.h"

#include <QDialog>

class CVSFlexGrid;
class QLabel;
class QLineEdit;

/// Imports the ticked library files of a folder, or exports the ticked programs to it.
class CDLGProgInOrOut : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { Import = 0, Export = 1 };
    enum Column { Tick, Source, Kind, Target, Comment };

    CDLGProgInOrOut(Mode mode, const tagServices& services, CProjectSession& session, CUnitService& units,
                    QWidget* parent = nullptr);

    /// Also remembers it for the next time.
    void SetFolder(const QString& folder);
    /// Works through the ticked rows, then shows how many succeeded. An import ends at its first failure.
    void Run();

private:
    bool IsImport() const { return m_mode == Mode::Import; }
    const char* FolderSetting() const;
    void SetUpGrid();
    void CreateLayout();
    void FillGrid();
    void AddRow(const QString& name, ProgType kind, const QString& comment);
    CUnitExchange::Outcome Transfer(int row);

    const Mode m_mode;
    CUnitExchange m_exchange;
    std::vector<tagInFileHead> m_files;
    std::vector<tagFileProp> m_programs;
    QLineEdit* m_folder;
    CVSFlexGrid* m_grid;
    /// The library files of the folder that are not listed, each with its reason.
    QLabel* m_refusals;
};
