#pragma once

#include "platform/Color.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <map>

class CVisualPanelImageLib;

/// One picture of an image, such as a lamp's "on".
class CVisualPanelImageState
{
public:
    static constexpr quint32 HasAlphaFlag = 0x2;
    /// Ids run from 0 to this.
    static constexpr int LargestID = 0x7FFF;

    /// Forgets the picture.
    void Clear();
    bool IsValid() const { return !SizeImage.isEmpty() && !StreamData.isEmpty(); }
    bool IsHasAlpha() const { return (ImageFlags & HasAlphaFlag) != 0; }
    /// Bits per pixel.
    int GetPixelFormatSize() const { return static_cast<quint8>(PixelFormat >> 8); }

    bool operator==(const CVisualPanelImageState&) const = default;

    int id = 0;
    QSize SizeImage{0, 0};
    QString MimeType;
    quint32 PixelFormat = 0;
    quint32 ImageFlags = 0;
    /// Whether pixels of TransparentColor are left out.
    bool Transparent = false;
    tagColor TransparentColor;
    /// The bytes of the picture's file.
    QByteArray StreamData;
};

/// One entry of an image library. A state stays at its address until it is deleted.
class CVisualPanelImageInfo
{
public:
    using States = std::map<int, CVisualPanelImageState>;

    CVisualPanelImageInfo() = default;
    CVisualPanelImageInfo(CVisualPanelImageLib* library, int index) : m_library(library), m_index(index) {}
    CVisualPanelImageInfo(const CVisualPanelImageInfo&) = default;
    /// Takes index, name and states, and stays in its own library.
    CVisualPanelImageInfo& operator=(const CVisualPanelImageInfo& other);

    CVisualPanelImageLib* GetLibrary() const { return m_library; }
    int GetIndex() const { return m_index; }
    /// What a panel refers to the image by: "System\<library>\<index>" or "User\<library>\<index>".
    QString GetFullName() const;

    const States& GetStates() const { return m_states; }
    CVisualPanelImageState* GetState(int id);
    const CVisualPanelImageState* GetState(int id) const;
    /// An empty state in place of any that had the id.
    CVisualPanelImageState* AddState(int id);
    void DeleteState(int id) { m_states.erase(id); }
    /// False when there is no such state, or another one has the new id.
    bool ChangeStateID(int oldId, int newId);

    QString Name;

private:
    friend CVisualPanelImageLib;

    CVisualPanelImageLib* m_library = nullptr;
    int m_index = 0;
    States m_states;
};
