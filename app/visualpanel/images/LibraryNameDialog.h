#pragma once

#include <QDialog>

class CVisualPanelImageLib;
class CVisualPanelResourceManager;
class QLineEdit;

/// Renames a user image library, and can give its images the indexes 0, 1, 2 and on. It guarantees that a library
/// it renames has a name that is not empty and that no other user library has in any letter case; a system library
/// may share it. Panels that name the library's images keep those names.
class CDlgChangeLibraryName : public QDialog
{
    Q_OBJECT

public:
    CDlgChangeLibraryName(CVisualPanelImageLib& library, const CVisualPanelResourceManager& libraries,
                          QWidget* parent = nullptr);

    void accept() override;

    /// Whether the images were given new indexes, which stays even when the dialog is cancelled.
    bool WereImagesRenumbered() const { return m_renumbered; }

private:
    void Renumber();

    CVisualPanelImageLib& m_library;
    const CVisualPanelResourceManager& m_libraries;
    QLineEdit* m_name;
    bool m_renumbered = false;
};
