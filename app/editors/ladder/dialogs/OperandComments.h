#pragma once

// The comments that the entry dialogs keep in the global variable table. PX3 and PY3 share those of X3 and Y3.

#include <QString>

#include <utility>
#include <vector>

class CGVTFileData;
class QLineEdit;
struct tagServices;

QString OperandComment(const QString& operand, const CGVTFileData& globals);

/// Makes the operand's row when it has none, also for an empty comment. The project counts as modified from then on,
/// even when the element that came with the comment is undone, and every view is told.
void StoreOperandComment(const QString& operand, const QString& comment, const tagServices& services);
/// The same for several operands, of which the views are told once.
void StoreOperandComments(const std::vector<std::pair<QString, QString>>& comments, const tagServices& services);

/// The rows of SM, SD and U elements come from the PLC's description.
bool IsSystemElement(const QString& address);

/// Cuts what the user types into the edit at the length of a table's comment, between two characters.
void LimitToCommentLength(QLineEdit& edit);
