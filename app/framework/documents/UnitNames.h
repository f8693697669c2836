#pragma once

#include "catalogue/records/FileProp.h"

#include <QString>

// A program unit's name becomes the name of its file and, for a subroutine, the operand of its calls. Every place
// where a user names a unit checks the name with these.

/// Why a program of that kind cannot have the name, which is not empty; empty when it can.
QString UnitNameFault(const QString& name, ProgType kind);

/// The characters that no name of a unit may contain.
QString InvalidUnitNameMessage();
