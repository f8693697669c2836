#pragma once

#include "app/framework/pictures/PictureOrder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class CVisualPanelImageState;

/// A kind of picture that an image state can hold.
struct tagPictureType
{
    const char* mimeType;
    const char* description;
    /// Without the dot, the first one the one to save under.
    QStringList extensions;
};

/// PNG, JPEG, BMP, GIF and SVG.
std::span<const tagPictureType> g_fPictureTypes();
/// Null for a type that is not in the table.
const tagPictureType* g_fFindPictureType(const QString& mimeType);

/// Puts the picture into the state: its bytes with a closing zero, as states keep them, its type, size, bits per pixel
/// and whether it has alpha. The type comes from the content, never from a file name. False, with the state unchanged,
/// for bytes that are no picture of the table, or one that does not decode whole; the fault says why. The picture is
/// examined by the picture maker, and the call waits for it: the window's thread calls it through
/// g_fLoadPictureIntoStateLater.
bool g_fLoadPictureIntoState(const QByteArray& bytes, CVisualPanelImageState& state, PictureFault* fault = nullptr);
/// The same off this thread: `done` gets a state filled as above, or none and the fault, on the program's main
/// thread. Whoever hands `done` something that may go must guard it.
void g_fLoadPictureIntoStateLater(const QByteArray& bytes,
                                  std::function<void(const CVisualPanelImageState* loaded, PictureFault fault)> done);
/// The bytes of the state's picture as its own file holds them, without the closing zero.
QByteArray g_fPictureFileBytes(const CVisualPanelImageState& state);
