#pragma once

#include <QtGlobal>

double ResidentKilobytes(qint64 processId);

/// What all threads of the process have used since its start.
double ProcessorSeconds(qint64 processId);
