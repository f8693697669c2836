/*
 * Lets the user tick curves on their way to or from a chart file, with one layout shared by both
 * dialogs. The export proposes a free file name, then accept checks the choice, saves, and closes
 * only after success. The import starts from data already read and thins out its curves in place
 * when the user confirms.
 */
#include "app/chart/DlgMonitChartExchange.h"

#include "app/chart/CurveChoiceGrid.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/MonitChartFile.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString RecentFolderKey = "RecentExportMonitChartPath";

QLabel* PathLabel(const QString& path)
{
    auto* label = new QLabel(QDir::toNativeSeparators(path));
    label->setObjectName("pathLabel");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

/// The file above the grid of curves, the buttons below it.
void LayOutExchange(QDialog& dialog, QLabel* path, QPushButton* browse, const QString& hint, CCurveChoiceGrid* grid)
{
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QCoreApplication::translate("CDlgMonitChartExport", "File:")));
    file->addWidget(path, 1);
    // The import passes null, since its file is already chosen.
    if (browse)
        file->addWidget(browse);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(file);
    layout->addWidget(new QLabel(hint));
    layout->addWidget(grid);
    layout->addWidget(CreateOkCancel(dialog));
    grid->setFocus();
}

} // namespace

CDlgMonitChartExport::CDlgMonitChartExport(const CMonitChartData& chart, const QString& defaultName,
                                           const QString& projectFolder, IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_chart(chart), m_prompts(prompts)
{
    setWindowTitle(tr("Export Chart"));
    CConfigPersist::ReadValue(RecentFolderKey, m_folder);
    if (m_folder.isEmpty())
        m_folder = projectFolder;
    const QDir folder(m_folder);
    QString path = folder.filePath(defaultName + ".qmc");
    // Proposes a name that is not taken: when Trend.qmc and Trend (1).qmc exist, it arrives at
    // Trend (2).qmc.
    for (int number = 1; QFileInfo::exists(path); ++number)
        path = folder.filePath(QString("%1 (%2).qmc").arg(defaultName).arg(number));
    m_path = PathLabel(path);

    // A curve without samples, or one that is hidden, is left out unless the user takes it.
    m_grid = new CCurveChoiceGrid(
        chart, [](const COscilloAxisY& curve) { return curve.visible && curve.GetDataLength() > 0; });
    auto* browse = new QPushButton(tr("&Browse..."));
    browse->setObjectName("browseButton");
    connect(browse, &QPushButton::clicked, this, &CDlgMonitChartExport::Browse);
    LayOutExchange(*this, m_path, browse, tr("Tick the curves to export:"), m_grid);
}

QString CDlgMonitChartExport::Path() const
{
    // The label is the only place that holds the path, in the platform's own separators, so it is
    // turned back for file access.
    return QDir::fromNativeSeparators(m_path->text());
}

void CDlgMonitChartExport::Browse()
{
    QString path = m_prompts.ChooseFileToSave(tr("Export Chart"), Path(), tr("Monitor Chart (*.qmc)"), {});
    if (path.isEmpty())
        return;
    if (!path.endsWith(".qmc"))
        path += ".qmc";
    m_path->setText(QDir::toNativeSeparators(path));
    // Held in memory only; accept writes it to the settings.
    m_folder = QFileInfo(path).absolutePath();
}

void CDlgMonitChartExport::accept()
{
    const QString path = Path();
    if (path.isEmpty())
        return m_prompts.Warn(tr("Choose the file to export to."));
    // Comes before the check of the ticks, so the folder is remembered even when no curve is
    // ticked and the export is refused.
    CConfigPersist::WriteValue(RecentFolderKey, m_folder);
    const std::vector<int> curves = m_grid->TakenCurves();
    if (curves.empty())
        return m_prompts.Warn(tr("Tick at least one curve to export."));
    QString error;
    bool saved = false;
    {
        // The inner block ends the wait cursor before a message is shown, which is why saved and
        // error live outside it.
        const CWaitCursor wait;
        saved = CMonitChartFile::Save(path, m_chart, curves, &error);
    }
    if (!saved)
        return m_prompts.ShowError(
            tr("The chart could not be written to %1: %2").arg(QDir::toNativeSeparators(path), error));
    m_prompts.Inform(tr("The chart is exported to %1.").arg(QDir::toNativeSeparators(path)));
    QDialog::accept();
}

CDlgMonitChartImport::CDlgMonitChartImport(const QString& path, CMonitChartData& read, IPrompts& prompts,
                                           QWidget* parent)
    : QDialog(parent), m_read(read), m_prompts(prompts)
{
    setWindowTitle(tr("Import Chart"));
    // Every curve starts ticked, hidden and empty ones included, unlike in the export.
    m_grid = new CCurveChoiceGrid(read, [](const COscilloAxisY&) { return true; });
    LayOutExchange(*this, PathLabel(path), nullptr, tr("Tick the curves to import. They replace the chart's curves."),
                   m_grid);
}

void CDlgMonitChartImport::accept()
{
    std::vector<int> taken = m_grid->TakenCurves();
    if (taken.empty())
        return m_prompts.Warn(tr("Tick at least one curve to import."));
    // A file may hold more curves than a chart; the first that are ticked are taken.
    const auto leftOut = qsizetype(taken.size()) - CMonitChartData::MaxCurves;
    // Cutting the list keeps its front: two over the limit drops the last two, and the message
    // shows the limit for both %1 and 2 for %2.
    if (leftOut > 0) {
        taken.resize(CMonitChartData::MaxCurves);
        m_prompts.Warn(tr("A chart holds at most %1 curves. The first %1 that are ticked are imported, and the other "
                          "%2 are left out.")
                           .arg(CMonitChartData::MaxCurves)
                           .arg(leftOut));
    }
    CMonitChartData::Curves kept;
    // The entries are moved out, so the old list is of no further use and is replaced at once.
    // Taking 0 and 2 of three curves puts them at 0 and 1, and the one that was at 1 goes with the
    // old list, so the grid's indices no longer fit after this.
    for (const int index : taken)
        kept.push_back(std::move(m_read.GetCurves()[index]));
    m_read.GetCurves() = std::move(kept);
    QDialog::accept();
}
