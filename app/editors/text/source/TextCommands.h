#pragma once

class CFeatureCommands;

/// The bookmarks and line numbers of the text editors, with their menu entries and their tool bar.
void AddTextCommands(CFeatureCommands& commands);
