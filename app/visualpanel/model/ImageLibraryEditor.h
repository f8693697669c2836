#pragma once

#include <QCoreApplication>
#include <QList>

class CVisualPanelImageInfo;
class CVisualPanelImageLib;
class CVisualPanelResourceManager;
class IPrompts;

/// The edits of a project's image libraries that the image manager offers: a new library, the deletion, import and
/// export of one, and the addition, replacement and deletion of its images. It asks before deleting and tells why an
/// import or an export failed, through the prompts. The program's libraries are never changed: an edit of one does
/// nothing and answers null or false.
///
/// What an edit changes stays; the caller marks the project modified when it answers that something changed.
class CImageLibraryEditor
{
    Q_DECLARE_TR_FUNCTIONS(CImageLibraryEditor)

public:
    CImageLibraryEditor(CVisualPanelResourceManager& libraries, IPrompts& prompts)
        : m_libraries(libraries), m_prompts(prompts)
    {}

    /// Empty, named "UserLib" and the lowest free number.
    CVisualPanelImageLib& NewLibrary();
    /// After asking; false when the user keeps it.
    bool DeleteLibrary(const CVisualPanelImageLib& library);
    /// A new library of the project, named after the file. When a library of the project has that name, the user
    /// chooses between a numbered name ("Valves_1") and not importing. Null when the path names no ".flb" file, when
    /// the file is no image library that can be read, or when the user chose not to import it; the libraries are then
    /// as they were.
    CVisualPanelImageLib* ImportLibrary(const QString& path);
    /// False, with the reason told, when the file could not be written; an old file at the path stays as it was.
    bool ExportLibrary(CVisualPanelImageLib& library, const QString& path);

    /// An empty image at the lowest free index.
    CVisualPanelImageInfo* AddImage(CVisualPanelImageLib& library);
    /// Puts an edited copy of the image in its place.
    bool ReplaceImage(CVisualPanelImageInfo& image, const CVisualPanelImageInfo& edited);
    /// The images of these indexes, after asking; false when the user keeps them or there are none.
    bool DeleteImages(CVisualPanelImageLib& library, const QList<int>& indexes);

private:
    CVisualPanelResourceManager& m_libraries;
    IPrompts& m_prompts;
};
