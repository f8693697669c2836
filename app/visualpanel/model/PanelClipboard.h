#pragma once

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CControl;
class CPanelEditor;
class CXmlLoader;

/// What a panel puts on the clipboard and takes from it: a document of the selected objects, and the objects of such
/// a document, each paste a step beside the last.
class CPanelClipboard
{
public:
    explicit CPanelClipboard(CPanelEditor& editor) : m_editor(editor) {}

    /// The clipboard's document of the selection, which the next paste places beside it; empty when nothing is
    /// selected, none when an object could not be written.
    std::optional<QString> Copy();
    /// Adds the objects as one undo step and selects them. False, with the panel unchanged, when the text holds no
    /// panel objects that all load.
    bool Paste(const QString& text);

private:
    std::optional<QString> SelectionText() const;
    /// All or nothing: false at the first item that makes no object.
    bool LoadItems(CXmlLoader& loader, std::vector<std::unique_ptr<CControl>>& objects);

    CPanelEditor& m_editor;
    QPoint m_pasteAnchor;
};
