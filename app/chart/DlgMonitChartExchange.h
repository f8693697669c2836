#pragma once

#include <QDialog>

class CCurveChoiceGrid;
class CMonitChartData;
class IPrompts;
class QLabel;

/// Chooses the curves of a chart and the file that they go to, and writes it. The folder of the last export is
/// remembered, even when the export then fails; a failure keeps the user on the dialog and the old file whole.
class CDlgMonitChartExport : public QDialog
{
    Q_OBJECT

public:
    CDlgMonitChartExport(const CMonitChartData& chart, const QString& defaultName, const QString& projectFolder,
                         IPrompts& prompts, QWidget* parent = nullptr);

    QString Path() const;
    void accept() override;

private:
    void Browse();

    const CMonitChartData& m_chart;
    IPrompts& m_prompts;
    QString m_folder;
    QLabel* m_path;
    CCurveChoiceGrid* m_grid;
};

/// Chooses which curves of a chart file come into the chart. OK leaves only those in the file's data.
class CDlgMonitChartImport : public QDialog
{
    Q_OBJECT

public:
    CDlgMonitChartImport(const QString& path, CMonitChartData& read, IPrompts& prompts, QWidget* parent = nullptr);

    void accept() override;

private:
    CMonitChartData& m_read;
    IPrompts& m_prompts;
    CCurveChoiceGrid* m_grid;
};
