#include "app/framework/dialogs/FileDialogLocale.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

namespace {

// The columns of QFileSystemModel.
enum Column { Name, Size, Type, Modified };

class CLocalisedFiles final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != Size && index.column() != Modified))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == Modified)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
    }
};

/// The dialog keeps its sidebar narrow enough to cut "Computer" and the home folder's name.
void WidenSidebar(QFileDialog& dialog)
{
    constexpr int WidestSidebar = 220;
    auto* sidebar = dialog.findChild<QListView*>("sidebar");
    if (!sidebar || !sidebar->model())
        return;
    const int entries = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + sidebar->spacing() + 8;
    sidebar->setMinimumWidth(std::min(std::max(entries, sidebar->minimumWidth()), WidestSidebar));
}

/// Fits the columns to the localised texts; when a wider sidebar or longer dates push the last column out of sight,
/// the dialog grows as far as the screen allows, once, so that a size the user chose stays.
void FitColumns(QFileDialog& dialog, QTreeView& details)
{
    constexpr char Grown[] = "grownForColumns";
    for (const int column : {Size, Type, Modified})
        details.resizeColumnToContents(column);
    const int missing = details.header()->length() - details.viewport()->width();
    if (missing <= 0 || !dialog.isVisible() || dialog.property(Grown).toBool())
        return;
    dialog.setProperty(Grown, true);
    const QRect screen = dialog.screen()->availableGeometry();
    const int width = std::min(dialog.width() + missing, screen.width());
    // It grows to both sides and stays on the screen.
    const int frameLeft = dialog.frameGeometry().left() - (width - dialog.width()) / 2;
    const int frameWidth = dialog.frameGeometry().width() + width - dialog.width();
    const int shift =
        std::clamp(frameLeft, screen.left(), std::max(screen.left(), screen.left() + screen.width() - frameWidth)) -
        dialog.frameGeometry().left();
    QRect place = dialog.geometry().translated(shift, 0);
    place.setWidth(width);
    dialog.setGeometry(place);
}

/// The dialog's own widths cut dates and the longer names of types.
void Localise(QFileDialog& dialog)
{
    WidenSidebar(dialog);
    dialog.setProxyModel(new CLocalisedFiles(&dialog));
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!files || !details)
        return;
    const auto fit = [&dialog, details] { FitColumns(dialog, *details); };
    QObject::connect(files, &QFileSystemModel::directoryLoaded, details, fit);
    // The folder may have been read before the dialog was shown.
    QTimer::singleShot(0, details, fit);
}

} // namespace

void CFileDialogLocale::Install()
{
    constexpr char Name[] = "fileDialogLocale";
    if (qApp->findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new CFileDialogLocale(qApp);
    filter->setObjectName(Name);
    qApp->installEventFilter(filter);
}

bool CFileDialogLocale::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && !dialog->proxyModel())
            Localise(*dialog);
    }
    return false;
}
