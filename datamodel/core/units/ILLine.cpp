#include "datamodel/core/units/ILLine.h"

#include "datamodel/core/TextFunctions.h"

namespace {

constexpr QStringView CommentMark = u"//";

tagILLine Split(QStringView line, QStringView separators)
{
    tagILLine pieces;
    while (!line.isEmpty() && !line.startsWith(CommentMark)) {
        qsizetype length = 0;
        while (length < line.size() && !separators.contains(line[length]) &&
               !line.sliced(length).startsWith(CommentMark)) {
            const qsizetype closingQuote = line[length] == '"' ? line.indexOf('"', length + 1) : -1;
            length = std::max(length, closingQuote) + 1;
        }
        if (length > 0)
            pieces.words.push_back(line.first(length));
        line = line.sliced(std::max<qsizetype>(length, 1));
    }
    pieces.comment = line;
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
    return QString(line).replace(words[1].data() - line.data(), words[1].size(), newName);
}

void g_fFormatILLine(QString& line)
{
    constexpr qsizetype tabWidth = 8;
    constexpr int operandsWidth = 28;
    constexpr int gapWithoutOperands = 30;

    const auto [words, comment] = Split(line, u" \t");
    if (words.empty()) {
        line = comment.toString();
        return;
    }

    QString operands;
    for (const QStringView word : std::span(words).subspan(1))
        operands.append(' ').append(word);

    QString formatted = words.front().toString();
    if (!operands.isEmpty())
        formatted += (formatted.size() < tabWidth ? "\t\t" : "\t") + operands;
    if (!comment.isEmpty()) {
        const int gap = std::max(1, operandsWidth - static_cast<int>(operands.size()));
        g_fAddSpaceChar(formatted, operands.isEmpty() ? gapWithoutOperands : gap);
        formatted += comment;
    }
    line = formatted;
}
