#pragma once

// What the shell and the online dialogs both ask of a PLC. Every call here waits for its result.

#include "comm/link/CommConfig.h"
#include "datamodel/core/ErrorCenter.h"

__EnumCommResult ExecuteSingle(PlcCommand command);
__EnumCommResult VerifyPassword(PlcCommand check, const QString& password);

/// What the program waits for while the command runs, and how to stop it.
QString DescribeWaitFor(PlcCommand command);

/// Files the outcome of an operation in the output pane, or shows it in a box.
void AddCommMessage(__EnumCommResult result, const QString& operation, const QStringList& details = {},
                    MessageLevel level = MessageLevel::Filed);

/// Why a password check that was neither granted nor rejected failed. `subject` is what the password guards.
QString DescribeFailedPasswordCheck(__EnumCommResult result, const QString& subject);
QString DescribeWrongPassword(const QString& subject);
