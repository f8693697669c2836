#pragma once

#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QCoreApplication>

class CArchive;

/// A named set of images for visual panels. An image stays at its address until it is deleted or the library is loaded.
///
/// An image-library file is "FLB1", the CRC-32 of an XML document, and that document scrambled.
class CVisualPanelImageLib
{
    Q_DECLARE_TR_FUNCTIONS(CVisualPanelImageLib)

public:
    using Images = std::map<int, CVisualPanelImageInfo>;
    static constexpr int LowestFreeIndex = -1;

    /// An empty user library.
    CVisualPanelImageLib() = default;
    /// The system library in that file, which is read when its images are first needed.
    explicit CVisualPanelImageLib(const QString& systemFile);
    Q_DISABLE_COPY_MOVE(CVisualPanelImageLib)

    bool IsSystem() const { return m_system; }
    void MakeSureLoad();

    const Images& GetImages();
    int GetCount() { return static_cast<int>(GetImages().size()); }
    CVisualPanelImageInfo* GetImage(int index);
    /// An empty image in place of any that had the index.
    CVisualPanelImageInfo* AddImage(int index = LowestFreeIndex);
    void DeleteImage(int index);
    /// False when there is no such image, or another one has the new index.
    bool ChangeImageIndex(int oldIndex, int newIndex);
    /// Gives the images the indexes 0, 1, 2 and on in their order. Panels that name an image keep the old name.
    void RenumberImages();

    /// Names the library after the file, when the path has a folder. After a failure the library is as it was.
    bool LoadFromFLB(const QString& path, QString* error = nullptr);
    bool SaveToFLB(const QString& path, QString* error = nullptr);

    /// The name and the images; a failed load changes nothing.
    void Serialize(CArchive& archive);

    QString Name;

private:
    QByteArray ToXml();
    bool FromXml(const QByteArray& xml);
    bool ReadImages(const QString& path, QString* error);

    bool m_system = false;
    QString m_deferredFile;
    Images m_images;
};
