#pragma once

// What the tree offers below the project.

#include "catalogue/XMLInsQueryer.h"

class CXMLHDSetQueryer;
class QTreeWidgetItem;
struct tagModule;

/// One group for each category. An instruction reads "NAME(description)", an element of a chart just its name.
void FillInstructionList(QTreeWidgetItem& parent, const CXMLInsQueryer& instructions, InstructionList list);

/// The groups of modules that the main module of that series takes.
void FillModuleCatalogue(QTreeWidgetItem& parent, const CXMLHDSetQueryer& hardware, const QString& series,
                         const tagModule& main);
