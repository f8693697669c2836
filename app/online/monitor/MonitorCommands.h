#pragma once

class CFeatureCommands;

/// The commands of the monitor tables and their place in the Debug menu.
void AddMonitorTableCommands(CFeatureCommands& commands);
