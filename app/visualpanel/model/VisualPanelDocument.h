#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class CVisualPanelCtx;

/// A panel as its project stores it: one XML text, read once into the panel's settings and objects, and written anew
/// when the project saves.
///
/// A text that could not be read whole stays what the project stores until the panel is edited, so a save never puts
/// the part that was read in its place. A text that could not be written is never stored.
class CVisualPanelDocument
{
    Q_DECLARE_TR_FUNCTIONS(CVisualPanelDocument)

public:
    static constexpr int Version = 100;

    explicit CVisualPanelDocument(CVisualPanelCtx& panel) : m_panel(panel) {}

    /// Fills the new, empty panel; an empty text leaves it empty. False, with the reason, when the text is not a whole
    /// panel: what was read before the fault stays on the panel.
    bool LoadFromXml(const QString& text, QString* error = nullptr);
    /// The document, or nothing, with the reason, when it could not be written.
    std::optional<QString> SaveToXml(QString* error = nullptr) const;
    /// The text that the project should store now; nothing to keep the one it has.
    std::optional<QString> TextToStore(QString* error = nullptr) const;

    /// For each edit of the panel.
    void SetModified() { m_modified = true; }
    bool IsModified() const { return m_modified; }
    /// Since then, changes are reported.
    bool IsLoaded() const { return m_loaded; }
    bool IsLoadFailed() const { return m_loadFailed; }

    /// What the window tells the user.
    static QString LoadFailedMessage(const QString& reason);
    static QString SaveFailedMessage(const QString& reason);

private:
    /// False, with the reason, unless the text holds a panel document.
    bool Read(const QString& text, QString& error);

    CVisualPanelCtx& m_panel;
    bool m_loaded = false;
    bool m_loadFailed = false;
    bool m_modified = false;
};
