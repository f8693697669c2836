#pragma once

// The comments that the entry dialogs keep in the global variable table. PX3 and PY3 share those of X3 and Y3.

#include <QString>

class CGVTFileData;
class QLineEdit;

QString OperandComment(const QString& operand, const CGVTFileData& globals);

/// Also an empty one. True when the operand had no row yet.
bool StoreOperandComment(const QString& operand, const QString& comment, CGVTFileData& globals);

/// Tells every view of the change.
void AnnounceGVTChange(CGVTFileData& globals);

/// Cuts what the user types into the edit at the length of a table's comment, between two characters.
void LimitToCommentLength(QLineEdit& edit);
