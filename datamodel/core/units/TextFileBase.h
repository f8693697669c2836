#pragma once

#include "datamodel/core/files/ProFileData.h"

#include <functional>

enum class MarkerKind { Bookmark = 0, Error = 1 };

struct tagMarker
{
    int line = 0;
    MarkerKind kind = MarkerKind::Bookmark;

    bool operator==(const tagMarker&) const = default;
};

/// A unit that is a text, with the marks in its editor's margin.
class CTextFileBase : public CProFileData
{
public:
    const QString& GetText() const { return m_content.text; }
    /// Also removes the markers.
    void SetText(const QString& text) { m_content = {text, {}}; }

    int MarkerCount() const { return static_cast<int>(m_content.markers.size()); }
    tagMarker GetMarker(int index) const { return m_content.markers.at(index); }
    void AddMarker(int line, MarkerKind kind) { m_content.markers.push_back({line, kind}); }
    void CleanMarker() { m_content.markers.clear(); }

    void StoreBuildInput(CArchive& archive) override;

    /// Files one message for each line that holds the text.
    bool FindInProg(const QString& caption, const QString& text, bool matchCase, bool wholeWord,
                    const CSFCElementBase* owner = nullptr) override;

protected:
    CTextFileBase() = default;

    /// The last thing in an archive, so that true means that the whole unit has been loaded.
    bool SerializeText(CArchive& archive);

    /// Keeps the markers. Gives whether a line changed.
    bool RewriteLines(const std::function<QString(const QString& line)>& rewrite);

private:
    struct tagContent
    {
        QString text;
        std::vector<tagMarker> markers;
    };

    tagContent m_content;
};
