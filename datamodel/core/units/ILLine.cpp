/*
 * Cuts a line of an instruction list into words and a comment, and builds on that to retarget
 * calls and to lay lines out in columns. Split does the cutting for both uses, each with its own
 * separators, and CWordMarks tells it where the next interesting character is. The pieces are
 * views into the caller's line, so that line must stay unchanged while they are in use.
 */
#include "datamodel/core/units/ILLine.h"

#include "datamodel/core/TextFunctions.h"

namespace {

constexpr QStringView CommentMark = u"//";

/// Finds the characters that end or join words. Each is searched for with the library's own fast search and only
/// again once the walk has passed it, so a line costs one pass for each of them, however long its words are.
class CWordMarks
{
public:
    CWordMarks(QStringView line, QStringView separators) : m_line(line), m_separators(separators)
    {
        // The quote has to stay second to last, where NextQuote looks for it.
        m_marks.append(separators).append(u"\"/");
        m_next.assign(m_marks.size(), -1);
    }

    /// The first mark at or after `from`, or the end of the line. `from` never goes back.
    qsizetype NextMark(qsizetype from)
    {
        qsizetype nearest = m_line.size();
        for (qsizetype index = 0; index < m_marks.size(); ++index)
            nearest = std::min(nearest, Next(index, from));
        return nearest;
    }

    qsizetype NextQuote(qsizetype from) { return Next(m_marks.size() - 2, from); }
    bool IsSeparator(qsizetype at) const { return m_separators.contains(m_line[at]); }

private:
    qsizetype Next(qsizetype mark, qsizetype from)
    {
        // A position found earlier holds until the walk passes it. A mark that does not occur is
        // kept as the line's size, so it is not searched for again.
        if (m_next[mark] < from) {
            const qsizetype found = m_line.indexOf(m_marks[mark], from);
            m_next[mark] = found < 0 ? m_line.size() : found;
        }
        return m_next[mark];
    }

    QStringView m_line;
    QStringView m_separators;
    QString m_marks;
    std::vector<qsizetype> m_next;
};

// The line `LD "a b" X1//on` gives the words `LD`, `"a b"` and `X1` and the comment `//on`.
tagILLine Split(QStringView line, QStringView separators)
{
    tagILLine pieces;
    CWordMarks marks(line, separators);
    qsizetype start = 0;
    while (start < line.size() && !line.sliced(start).startsWith(CommentMark)) {
        qsizetype end = start;
        while (end < line.size()) {
            const qsizetype mark = marks.NextMark(end);
            if (mark == line.size() || marks.IsSeparator(mark) || line.sliced(mark).startsWith(CommentMark)) {
                end = mark;
                break;
            }
            // A quote without a closing one is an ordinary character.
            const qsizetype closingQuote = line[mark] == u'"' ? marks.NextQuote(mark + 1) : line.size();
            // Continues after the closing quote, so separators and slashes between quotes stay in
            // the word. A lone slash or an unclosed quote is stepped over by itself.
            end = (closingQuote < line.size() ? closingQuote : mark) + 1;
        }
        if (end > start)
            pieces.words.push_back(line.sliced(start, end - start));
        // At a separator the word is empty and `end` equals `start`; the one step forward keeps
        // the loop from standing still.
        start = std::max(end, start + 1);
    }
    pieces.comment = line.sliced(start);
    return pieces;
}

} // namespace

tagILLine SplitILLine(QStringView line)
{
    return Split(line, u" \t\r\n");
}

bool IsCallMnemonic(QStringView mnemonic)
{
    return mnemonic.compare(u"CALL", Qt::CaseInsensitive) == 0 || mnemonic.compare(u"CALLP", Qt::CaseInsensitive) == 0;
}

bool IsCallableUnitName(const QString& name)
{
    const auto isSpace = [](QChar character) { return character.isSpace(); };
    return !name.isEmpty() && g_fIsValidSBRName(name) && std::ranges::none_of(name, isSpace);
}

QString ReplaceCallTarget(const QString& line, const QString& oldName, const QString& newName)
{
    if (!IsCallableUnitName(newName))
        return line;
    const std::vector<QStringView> words = SplitILLine(line).words;
    if (words.size() < 2 || !IsCallMnemonic(words[0]) || words[1].compare(oldName, Qt::CaseInsensitive) != 0)
        return line;
    // The word is a view into `line`, so the difference of the pointers is its offset: 5 for `Old`
    // in `CALL Old K1`. The replacement works on a copy and leaves the views intact.
    return QString(line).replace(words[1].data() - line.data(), words[1].size(), newName);
}

void g_fFormatILLine(QString& line)
{
    constexpr qsizetype tabWidth = 8;
    constexpr int operandsWidth = 28;
    constexpr int gapWithoutOperands = 30;

    // Separators are dropped when the words are joined again. A carriage return is not one here,
    // so it stays in the text.
    const auto [words, comment] = Split(line, u" \t");
    if (words.empty()) {
        line = comment.toString();
        return;
    }

    QString operands;
    for (const QStringView word : std::span(words).subspan(1))
        operands.append(' ').append(word);

    QString formatted = words.front().toString();
    // Two tabs after a mnemonic of fewer than 8 characters bring its operands to the same column
    // as one tab after a mnemonic of 8 to 15.
    if (!operands.isEmpty())
        formatted += (formatted.size() < tabWidth ? "\t\t" : "\t") + operands;
    if (!comment.isEmpty()) {
        // `operands` begins with a space, so " K1 D0" has 6 characters and leaves a gap of 22.
        // Longer operands still get a gap of 1.
        const int gap = std::max(1, operandsWidth - static_cast<int>(operands.size()));
        g_fAddSpaceChar(formatted, operands.isEmpty() ? gapWithoutOperands : gap);
        formatted += comment;
    }
    // Assigned last, because the words and the comment point into the old text.
    line = formatted;
}
