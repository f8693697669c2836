#pragma once

#include <QCursor>

/// An arrow that points up and to the right, for a column that selects whole rows.
QCursor g_fGetMirroredArrowCursor();
