/*
 * Offers the project's monitor tables in a menu; ampersands in captions are doubled, since Qt
 * would take a single one for a shortcut mark.
 */
#include "app/framework/documents/MonitorTableMenu.h"

#include "app/services/Project.h"

#include <QMenu>

void BuildMonitorTableMenu(QMenu& menu, const IProject& project, const std::function<void(int id)>& chosen)
{
    for (const tagFileProp& unit : project.GetProjectFileList()) {
        if (unit.FileType == FileType::ElementMonitor)
            menu.addAction(QString(unit.Caption).replace(u'&', "&&"), &menu, [chosen, id = unit.id] { chosen(id); });
    }
}
