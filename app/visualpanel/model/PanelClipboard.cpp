/*
 * Writes the selected objects as an XML document and reads such a document back as new objects on
 * the panel. Copy remembers the selection's top left corner in m_pasteAnchor, and Paste moves that
 * anchor on, so repeated pastes step away from one another. Paste first lets LoadItems build all
 * objects off the panel, then works out their common shift, and last adds them in one transaction
 * and selects them.
 */
#include "app/visualpanel/model/PanelClipboard.h"

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/PanelEditor.h"
#include "app/visualpanel/model/StoredObjectIds.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/VisualPanelDocument.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

const QString ClipboardType = "VisualPanelCopy";
constexpr int PasteOffset = 14;

} // namespace

std::optional<QString> CPanelClipboard::SelectionText() const
{
    const tagRect bounds = m_editor.GetSelectionBounds();
    if (bounds.IsEmpty())
        return QString();
    CXmlStorer storer;
    {
        const auto document = storer.SaveScope("document");
        {
            const auto head = storer.SaveScope("head");
            storer.SaveValue("version", CVisualPanelDocument::Version);
            storer.SaveProperty("type", ClipboardType);
            storer.SaveValue("ControlRect", bounds);
        }
        const auto content = storer.SaveScope("content");
        for (const CControl* object : m_editor.Selection()) {
            const auto item = storer.SaveScope("item");
            if (!m_editor.Panel().SaveItem(storer, *object))
                return std::nullopt;
        }
    }
    // The scopes have closed with the block above, so the document is complete here.
    return storer.GetXmlResult();
}

std::optional<QString> CPanelClipboard::Copy()
{
    std::optional<QString> text = SelectionText();
    // A failed or empty copy leaves the anchor where it was.
    if (text && !text->isEmpty())
        m_pasteAnchor = m_editor.GetSelectionBounds().TopLeft();
    return text;
}

// Every item is read before the first is added: a transaction cannot be taken back, so a paste that fails must not
// have begun.
bool CPanelClipboard::Paste(const QString& text)
{
    if (text.isEmpty())
        return true;
    CXmlLoader loader;
    if (!loader.LoadFromStream(text))
        return false;
    const auto document = loader.LoadScope("document");
    // Readable XML without this scope counts as a paste of nothing: the selection is cleared and
    // the result is true.
    if (!document) {
        m_editor.Select({});
        return true;
    }
    tagRect bounds;
    {
        const auto head = loader.LoadScope("head");
        if (head)
            loader.LoadValue("ControlRect", bounds);
    }
    std::vector<std::unique_ptr<CControl>> objects;
    {
        const auto content = loader.LoadScope("content");
        if (content && !LoadItems(loader, objects))
            return false;
    }
    const QSize panel = m_editor.Panel().sizeDocView;
    // The objects were read inside the panel, and so was the union of their boxes that was copied.
    bounds = {std::clamp(bounds.left, 0, panel.width()), std::clamp(bounds.top, 0, panel.height()),
              std::clamp(bounds.right, 0, panel.width()), std::clamp(bounds.bottom, 0, panel.height())};
    // On a panel 200 wide, a copy 100 wide with the anchor at (90, 40) would run from 104 to 204,
    // so it goes to (0, 68) instead. The height test comes second and uses the corrected x.
    QPoint at = m_pasteAnchor + QPoint(PasteOffset, PasteOffset);
    if (at.x() + bounds.Width() > panel.width())
        at = {0, m_pasteAnchor.y() + 2 * PasteOffset};
    if (at.y() + bounds.Height() > panel.height())
        at = {at.x() + PasteOffset, 0};
    m_pasteAnchor = at;
    std::vector<CControl*> pasted;
    {
        // The enclosing block ends the transaction before Select, which drops objects that are not
        // yet on the panel.
        CActionTransaction transaction = m_editor.BeginTransaction();
        if (!transaction.IsOpen())
            return false;
        for (std::unique_ptr<CControl>& object : objects) {
            object->SetBoundingBox(object->GetRect(false).Translated(at.x() - bounds.left, at.y() - bounds.top), true);
            // The address is taken before AddObject moves the object into its action.
            pasted.push_back(object.get());
            m_editor.AddObject(object);
        }
    }
    m_editor.Select(std::move(pasted));
    return true;
}

bool CPanelClipboard::LoadItems(CXmlLoader& loader, std::vector<std::unique_ptr<CControl>>& objects)
{
    // Runs on every return, so ObjectIDs claimed here do not stay kept; AddObject keeps them again
    // once Paste has opened its transaction.
    const auto release = qScopeGuard([this] { m_editor.ReleaseReservedIds(); });
    // As in a document, the pasted objects refer to each other by the ObjectIDs that they were copied with.
    CStoredObjectIds copied;
    for (auto item = loader.LoadScope("item"); item; item.NextSibling()) {
        int copiedId = -1;
        loader.LoadValue("ObjectID", copiedId);
        std::unique_ptr<CControl> object;
        if (!m_editor.Panel().LoadItem(loader, object))
            return false;
        // The items that follow must take other ObjectIDs.
        if (!m_editor.KeepObjectID(object->GetObjectID())) {
            // Outside a transaction ReserveObjectID only finds a free ObjectID, so a second
            // KeepObjectID has to claim it.
            object->SetObjectID(m_editor.ReserveObjectID());
            m_editor.KeepObjectID(object->GetObjectID());
        }
        copied.Note(copiedId, object->GetObjectID());
        objects.push_back(std::move(object));
    }
    // Waits for the last item, since an object may refer to one that comes after it.
    copied.Follow(objects);
    return true;
}
