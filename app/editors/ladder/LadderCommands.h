#pragma once

class CFeatureCommands;

/// The commands of ladders and charts, with their menus, their tool bars and their comment choices in the View menu.
void AddLadderCommands(CFeatureCommands& commands);
