#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
/// for bytes that are no picture of the table.
bool g_fLoadPictureIntoState(const QByteArray& bytes, CVisualPanelImageState& state);
/// The bytes of the state's picture as its own file holds them, without the closing zero.
QByteArray g_fPictureFileBytes(const CVisualPanelImageState& state);
