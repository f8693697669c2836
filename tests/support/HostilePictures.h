#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/// A picture made to cost the program: a library's fault, a drawing that runs for minutes, an allocation of
/// gigabytes, a header that lies. Each is a file's bytes, without the closing zero byte that image states add.
struct tagHostilePicture
{
    const char* name;
    QByteArray bytes;
};

/// One of each kind that the picture maker must survive, small enough to make in a test.
std::vector<tagHostilePicture> HostilePictures();

/// A PNG of one colour that claims, honestly, `width` by `height` pixels of one bit: a few bytes for each row.
QByteArray HugePng(int width, int height, bool fullColor = false);

/// A JPEG whose frame header claims that size over the scan of a picture of 8 by 8.
QByteArray JpegClaiming(int width, int height);

/// A compressed SVG whose XML, mostly blanks, inflates to that many bytes.
QByteArray InflatingSvgz(qsizetype inflated);
