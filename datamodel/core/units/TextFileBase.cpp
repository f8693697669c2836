/*
 * Holds the text and markers of a unit and gives derived units the means to store, search and
 * rewrite them. Lines are separated by '\n' and counted from 0, in messages as in rewriting.
 */
#include "datamodel/core/units/TextFileBase.h"

#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/TextFunctions.h"

void CTextFileBase::StoreBuildInput(CArchive& archive)
{
    archive.WriteText(GetPassword());
    archive.WriteText(m_content.text);
}

bool CTextFileBase::FindInProg(const QString& caption, const QString& text, bool matchCase, bool wholeWord,
                               const CSFCElementBase*)
{
    // A protected unit reports no hit, since a message would show a line of its text.
    if (IsDataCrypted())
        return false;
    bool found = false;
    const QStringList lines = m_content.text.split('\n');
    for (int line = 0; line < lines.size(); ++line) {
        if (g_fFindText(lines[line], text, matchCase, wholeWord) < 0)
            continue;
        // The reader sees lines counted from 1, while the position in the message counts from 0.
        const QString hit = QCoreApplication::translate("CTextFileBase", "%1, line %2: %3")
                                .arg(caption, QString::number(line + 1), lines[line].simplified());
        CErrorCenter::AddMessage(
            {.Text = hit, .Page = MessagePage::Search, .UnitName = caption, .Kind = PositionKind::Text, .Line = line});
        found = true;
    }
    return found;
}

bool CTextFileBase::SerializeText(CArchive& archive)
{
    return TransferWhole(archive, m_content, [&archive](tagContent& content) {
        archive.Transfer(content.text);
        archive.TransferList(content.markers, [&archive](tagMarker& marker) {
            archive.Transfer(marker.line);
            TransferEnum(archive, marker.kind, MarkerKind::Error);
        });
    });
}

// Markers refer to line numbers, so `rewrite` must return a single line: an added '\n' would shift
// the lines below it away from their markers.
bool CTextFileBase::RewriteLines(const std::function<QString(const QString& line)>& rewrite)
{
    QStringList lines = m_content.text.split('\n');
    std::ranges::transform(lines, lines.begin(), rewrite);
    const QString before = std::exchange(m_content.text, lines.join('\n'));
    return before != m_content.text;
}
