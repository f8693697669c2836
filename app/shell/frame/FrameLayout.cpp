/*
 * Saves the frame's geometry, its dock state and the names of its auto-hidden panes, and applies
 * them again in that order. Restoring needs a frame that already has its bars and panes, since Qt
 * matches them by object name.
 */
#include "app/shell/frame/FrameLayout.h"

#include "app/framework/panes/DockableChildFrm.h"
#include "app/framework/panes/QLDockablePane.h"
#include "platform/Language.h"
#include "platform/Program.h"

#include <QMainWindow>
#include <QSettings>

namespace {

QString Key(const char* name)
{
    return QString(CurrentLanguage() == Language::Chinese ? "Settings 2012 CHS.4/" : "Settings 2012 ENG.4/") + name;
}

// The class is private to Qt, so it can be recognised only by its name.
bool HasFloatingTabGroup(const QMainWindow& frame)
{
    return std::ranges::any_of(frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                               [](const QWidget* child) { return child->inherits("QDockWidgetGroupWindow"); });
}

} // namespace

bool RestoreFrameLayout(QMainWindow& frame)
{
    const QSettings settings(CompanyName, ProductName);
    // Without a stored value the byte array is empty, which restoreGeometry rejects.
    if (!frame.restoreGeometry(settings.value(Key("Geometry")).toByteArray()))
        return false;
    frame.restoreState(settings.value(Key("Panes")).toByteArray());
    const QStringList autoHidden = settings.value(Key("AutoHidden")).toStringList();
    // Hidden only after restoreState, because the state was saved with these panes docked.
    for (CQLDockablePane* pane : frame.findChildren<CQLDockablePane*>()) {
        if (autoHidden.contains(pane->objectName()))
            pane->SetAutoHide(true);
    }
    return true;
}

void StoreFrameLayout(QMainWindow& frame)
{
    // Tabs go back first, so that the saved state covers their panes as well.
    for (CDockableChildFrm* tab : frame.findChildren<CDockableChildFrm*>())
        tab->ReturnPane(CDockableChildFrm::Place::AsBefore);
    QStringList autoHidden;
    for (CQLDockablePane* pane : frame.findChildren<CQLDockablePane*>()) {
        // The name must be noted before the next step ends the auto-hiding.
        if (pane->IsAutoHidden())
            autoHidden << pane->objectName();
        pane->SetAutoHide(false);
    }
    QSettings settings(CompanyName, ProductName);
    settings.setValue(Key("Geometry"), frame.saveGeometry());
    // Qt 6.4 would bring such a layout back without the group's panes, so the last one stays.
    if (HasFloatingTabGroup(frame))
        return;
    settings.setValue(Key("Panes"), frame.saveState());
    settings.setValue(Key("AutoHidden"), autoHidden);
}
