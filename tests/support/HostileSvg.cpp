#include "tests/support/HostileSvg.h"

#include <QString>

QByteArray NestedUseSvg(int levels, int uses)
{
    QString svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                  R"(width="100" height="100"><defs><rect id="level0" width="1" height="1" fill="red"/>)";
    for (int level = 1; level <= levels; ++level) {
        svg += QString(R"(<g id="level%1">)").arg(level);
        for (int use = 0; use < uses; ++use)
            svg += QString(R"(<use xlink:href="#level%1" x="%2"/>)").arg(level - 1).arg(use);
        svg += "</g>";
    }
    svg += QString(R"(</defs><use xlink:href="#level%1"/></svg>)").arg(levels);
    return svg.toUtf8() + '\0';
}

QByteArray BlurredSvg(int extent)
{
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1"><filter id="blur">)"
                   R"(<feGaussianBlur stdDeviation="40"/></filter>)"
                   R"svg(<rect width="%1" height="%1" fill="blue" filter="url(#blur)"/></svg>)svg")
               .arg(extent)
               .toUtf8() +
           '\0';
}
