#include "app/framework/dialogs/FileDialogLocale.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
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

/// The dialog's own widths cut dates and the longer names of types.
void Localise(QFileDialog& dialog)
{
    dialog.setProxyModel(new CLocalisedFiles(&dialog));
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!files || !details)
        return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details] {
        for (const int column : {Size, Type, Modified})
            details->resizeColumnToContents(column);
    });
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
