#pragma once

#include "datamodel/core/files/ProFileData.h"
#include "datamodel/core/panel/VisualPanelImageLib.h"

/// The image libraries that a project's panels can use: first the program's, then the project's own. Only the latter
/// are stored.
class CVisualPanelResourceManager : public CProFileData
{
public:
    using Libraries = std::vector<std::unique_ptr<CVisualPanelImageLib>>;

    /// "SystemLibraries" beside the program.
    static QString SystemFolder();

    explicit CVisualPanelResourceManager(const QString& systemFolder = SystemFolder());

    void Serialize(CArchive& archive) override;

    const Libraries& GetLibraries() const { return m_libraries; }
    /// Names are compared without regard to case.
    CVisualPanelImageLib* GetLibrary(const QString& name, bool system) const;
    /// The reverse of CVisualPanelImageInfo::GetFullName; null for a text that names no image.
    CVisualPanelImageInfo* GetImage(const QString& fullName) const;

    /// Whether `name` may be the name of the user library `library`: it is not empty, and no other user library has it
    /// in any letter case. A system library may share it.
    bool CanNameUserLibrary(const CVisualPanelImageLib& library, const QString& name) const;
    /// "name_1", or the name with the lowest number after the underscore that no user library has.
    QString NumberedUserLibraryName(const QString& name) const;

    /// An empty one named "UserLib" and the lowest free number.
    CVisualPanelImageLib* AddUserLibrary();
    bool DeleteUserLibrary(const CVisualPanelImageLib* library);

private:
    Libraries m_libraries;
};
