/*
 * Carries out edits of image libraries on the project's resource manager, with prompts for consent
 * and for failures. Edits that are given a library or an image test for a system library before
 * they ask or change anything, so a refusal there shows no message. An import adds its library
 * first and takes it out again on every path that does not end in success.
 */
#include "app/visualpanel/model/ImageLibraryEditor.h"

#include "app/services/Prompts.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"

#include <QDir>

#include <ranges>

CVisualPanelImageLib& CImageLibraryEditor::NewLibrary()
{
    return *m_libraries.AddUserLibrary();
}

bool CImageLibraryEditor::DeleteLibrary(const CVisualPanelImageLib& library)
{
    if (library.IsSystem())
        return false;
    if (!m_prompts.AskOkCancel(tr("Delete the library %1 and all its images? Panels that show them show nothing there.")
                                   .arg(library.Name)))
        return false;
    return m_libraries.DeleteUserLibrary(&library);
}

CVisualPanelImageLib* CImageLibraryEditor::ImportLibrary(const QString& path)
{
    // Tested before a library is added, so a wrong extension needs no cleanup and shows no
    // message.
    if (!path.endsWith(".flb", Qt::CaseInsensitive))
        return nullptr;
    CVisualPanelImageLib* library = m_libraries.AddUserLibrary();
    QString error;
    if (!library->LoadFromFLB(path, &error)) {
        // The half-made library goes before the message is shown, so the project no longer holds
        // it while the user reads.
        m_libraries.DeleteUserLibrary(library);
        m_prompts.ShowError(
            tr("%1 is no image library that can be read: %2").arg(QDir::toNativeSeparators(path), error));
        return nullptr;
    }
    // Out of the way, so that the library does not take its own name.
    const QString name = std::exchange(library->Name, QString());
    if (!m_libraries.GetLibrary(name, false)) {
        library->Name = name;
        return library;
    }
    // Worked out while the new library's name is still empty, so only the names of other libraries
    // can count as taken.
    const QString numbered = m_libraries.NumberedUserLibraryName(name);
    const Answer answer = m_prompts.AskYesNoCancel(
        tr("The project already has a library %1. Import this one as %2?").arg(name, numbered));
    if (answer != Answer::Yes) {
        m_libraries.DeleteUserLibrary(library);
        // No gets an explanation of how to free the name, while Cancel ends the import silently;
        // both have already removed the library.
        if (answer == Answer::No)
            m_prompts.ShowError(
                tr("The library was not imported, since its name is taken. Rename the project's library %1 first.")
                    .arg(name));
        return nullptr;
    }
    library->Name = numbered;
    return library;
}

bool CImageLibraryEditor::ExportLibrary(CVisualPanelImageLib& library, const QString& path)
{
    if (library.IsSystem())
        return false;
    QString error;
    if (library.SaveToFLB(path, &error))
        return true;
    m_prompts.ShowError(tr("The library could not be exported to %1: %2\nChoose another folder or name.")
                            .arg(QDir::toNativeSeparators(path), error));
    return false;
}

CVisualPanelImageInfo* CImageLibraryEditor::AddImage(CVisualPanelImageLib& library)
{
    return library.IsSystem() ? nullptr : library.AddImage();
}

bool CImageLibraryEditor::ReplaceImage(CVisualPanelImageInfo& image, const CVisualPanelImageInfo& edited)
{
    // An image that belongs to no library passes this test and can be replaced.
    if (const CVisualPanelImageLib* library = image.GetLibrary(); library && library->IsSystem())
        return false;
    // Assigns into the existing object, so pointers to the image stay valid.
    image = edited;
    return true;
}

bool CImageLibraryEditor::DeleteImages(CVisualPanelImageLib& library, const QList<int>& indexes)
{
    if (library.IsSystem() || indexes.isEmpty() || !m_prompts.AskOkCancel(tr("Delete the selected images?")))
        return false;
    // Goes from the back of the list: indexes 2, 5, 7 are deleted as 7, 5, 2, so with an ascending
    // list no deletion can disturb a lower index that is still to come.
    for (const int index : indexes | std::views::reverse)
        library.DeleteImage(index);
    return true;
}
