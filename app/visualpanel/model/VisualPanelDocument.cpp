/*
 * Turns a stored text into the panel's settings and objects and back, and decides whether a save
 * may replace that text. Loading records whether the whole text was read; TextToStore weighs that
 * against later edits before it writes anything. The error reasons are fragments without a full
 * stop, because the two message functions set them into a sentence.
 */
#include "app/visualpanel/model/VisualPanelDocument.h"

#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

namespace {

const QString DocumentType = "VisualPanel";

} // namespace

bool CVisualPanelDocument::LoadFromXml(const QString& text, QString* error)
{
    QString reason;
    const bool read = text.isEmpty() || Read(text, reason);
    // Repaints after a failed read as well, since some objects may have been added before the
    // fault.
    if (m_panel.GetContainer() && !text.isEmpty())
        m_panel.GetContainer()->RepaintObject(nullptr);
    // Set even on failure: the attempt is over, and m_loadFailed tells how it went.
    m_loaded = true;
    m_loadFailed = !read;
    if (!read && error)
        *error = reason;
    return read;
}

bool CVisualPanelDocument::Read(const QString& text, QString& error)
{
    CXmlLoader loader;
    if (!loader.LoadFromStream(text)) {
        error = tr("the text is not well-formed XML");
        return false;
    }
    const auto document = loader.LoadScope("document");
    if (!document) {
        error = tr("it has no element \"document\"");
        return false;
    }
    // The inner block closes "head" again, so that "content" is then looked for directly under
    // "document".
    QString type;
    {
        const auto head = loader.LoadScope("head");
        if (!head) {
            error = tr("it has no element \"head\"");
            return false;
        }
        loader.LoadProperty("type", type);
    }
    if (type.compare(DocumentType, Qt::CaseInsensitive) != 0) {
        error = tr("its type is \"%1\", not \"%2\"").arg(type, DocumentType);
        return false;
    }
    const auto content = loader.LoadScope("content");
    // A document without "content" counts as whole and leaves the panel's settings as they are.
    return !content || m_panel.Load(loader, &error);
}

std::optional<QString> CVisualPanelDocument::SaveToXml(QString* error) const
{
    CXmlStorer storer;
    const auto document = storer.SaveScope("document");
    {
        const auto head = storer.SaveScope("head");
        storer.SaveValue("version", Version);
        storer.SaveProperty("type", DocumentType);
    }
    const auto content = storer.SaveScope("content");
    // An object that fails discards the whole text, so no partial document reaches the caller.
    if (!document || !content || !m_panel.Save(storer)) {
        if (error)
            *error = tr("an object could not be written");
        return std::nullopt;
    }
    return storer.GetXmlResult();
}

std::optional<QString> CVisualPanelDocument::TextToStore(QString* error) const
{
    // Returns without setting `error`, as keeping the stored text is no failure here. After an
    // edit the panel is written as it stands, including only those objects that could be read.
    if (m_loadFailed && !m_modified)
        return std::nullopt;
    return SaveToXml(error);
}

QString CVisualPanelDocument::LoadFailedMessage(const QString& reason)
{
    return tr("The visual panel could not be read completely: %1.\n\nThe objects read before the fault are shown. "
              "The project keeps the panel as it was stored until you change it here.")
        .arg(reason);
}

QString CVisualPanelDocument::SaveFailedMessage(const QString& reason)
{
    return tr("The visual panel could not be saved: %1.\n\nThe project keeps the panel as it was stored before.")
        .arg(reason);
}
