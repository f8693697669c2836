#pragma once

#include <functional>

class IProject;
class QMenu;

/// Adds one entry for each monitor table of the project. Choosing one calls `chosen` with the table's id.
void BuildMonitorTableMenu(QMenu& menu, const IProject& project, const std::function<void(int id)>& chosen);
