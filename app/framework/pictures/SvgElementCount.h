#pragma once

#include <QByteArrayView>

#include <optional>

/// How many elements drawing the SVG visits: each element once, and each reference to another element (a `href` of
/// "#id", or "url(#id)" in any attribute) once more for every element that it copies. What is drawn only by
/// reference, such as the content of `<defs>`, counts only there. A reference that leads back to itself, and nesting
/// deeper than 512 elements and references, count as endless. The counting stops beyond `limit` and then answers
/// `limit` + 1; bytes that are not well-formed XML give nothing.
std::optional<qint64> g_fSvgElementCount(QByteArrayView data, qint64 limit);
