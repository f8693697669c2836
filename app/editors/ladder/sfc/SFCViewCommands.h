#pragma once

#include <QPoint>

class CSFCView;

/// Gives the view every command that it answers, with its enabling rule.
void AddChartCommands(CSFCView& view);

/// At a position on the screen.
void ShowChartMenu(CSFCView& view, QPoint position);
