#pragma once

#include "compiler/verify/DataLine.h"

class CDiagnostics;

/// The lines of the data block that hold values, each with the address at which it starts.
std::vector<tagDataLine> CheckDataBlock(const QString& text, int lastRegister, CDiagnostics& log);
