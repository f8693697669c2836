#include "app/framework/render/HatchPatterns.h"

#include <array>

namespace {

constexpr int TileSize = 8;

// One byte for each row from the top, set bits in the foreground. Panels store the index: never reorder.
constexpr std::array<quint64, HatchPatternCount> Patterns{
    0x8000000008000000, // dots, from sparse to dense
    0x8000080080000800, //
    0x8800220088002200, //
    0xAA00AA00AA00AA00, //
    0xAA44AA11AA44AA11, //
    0xAA55AA55AA55AA55, //
    0x77DD77DD77DD77DD, //
    0x77FFDDFF77FFDDFF, //
    0xFF00000000000000, // horizontal: wide, narrow, thick
    0xFF000000FF000000, //
    0xFFFF0000FFFF0000, //
    0x8080808080808080, // vertical
    0x8888888888888888, //
    0xCCCCCCCCCCCCCCCC, //
    0x8040201008040201, // falling
    0x8844221188442211, //
    0xCC663399CC663399, //
    0x0102040810204080, // rising
    0x1122448811224488, //
    0x3366CC993366CC99, //
    0xFF80808080808080, // large grid
    0xFF888888FF888888, // small grid
    0x8142241818244281, // diagonal grid
    0xF0F0F0F00F0F0F0F, // checkerboard
    0xFF808080FF080808, // bricks
    0x10387CFE7C381000, // diamonds
};

} // namespace

QImage HatchPatternImage(int pattern, tagColor foreground, tagColor background)
{
    if (pattern < 1 || pattern > HatchPatternCount)
        return {};
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    for (int pixel = 0; pixel < TileSize * TileSize; ++pixel) {
        const tagColor color = (Patterns[pattern - 1] << pixel) >> 63 ? foreground : background;
        tile.setPixel(pixel % TileSize, pixel / TileSize, color.ToQColor().rgb());
    }
    return tile;
}
