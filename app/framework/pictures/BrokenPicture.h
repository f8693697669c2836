#pragma once

#include <QImage>

/// What stands in the place of a picture that could not be drawn: a grey frame with the broken-picture icon in its
/// middle, so that the place shows that something is missing there.
QImage g_fBrokenPictureMark(QSize size);
