/*
 * Produces the help as Markdown from two sources: page files in the resources, and the instruction
 * catalogue. A written page passes through a chain of text replacements on each request, and
 * nothing is cached but the compiled patterns. The contents page is the single list of what
 * exists: its links decide which pages are listed and which are searched for index keywords.
 */
#include "app/shell/help/HelpPages.h"

#include "app/services/commands/CommandTable.h"
#include "catalogue/XMLInsQueryer.h"
#include "platform/Files.h"
#include "platform/Language.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& KeywordComment()
{
    // Captures the list between the marker and the end of the comment. The line break after it
    // goes too, so that removing the comment leaves no empty line at its place.
    static const QRegularExpression comment(R"(<!-- keywords: ([^>]*) -->\n?)");
    return comment;
}

/// A line of Chinese that runs on in the next: Markdown would part the two with a space, which Chinese has not.
QString JoinWrappedChineseLines(QString page)
{
    // The look-behind and look-ahead only test the neighbouring characters, so just the line break
    // and the indentation are removed. A next line that starts with "#" or "-" does not match,
    // which keeps headings and lists apart.
    static const QRegularExpression wrap(R"((?<=[\p{Han}，。；：、！？”）])\n[ \t]*(?=[\p{Han}“（]))");
    return page.remove(wrap);
}

QString Escaped(QString text)
{
    // Puts a backslash before each character that Markdown could read as markup: "A*B" becomes
    // "A\*B". Line breaks become spaces, because the result has to stay within one heading or list
    // line.
    static const QRegularExpression special(R"(([\\`*_\[\]<>|#&~]))");
    return text.replace(special, R"(\\1)").replace('\n', ' ');
}

// Compares with the untranslated name, since pages in either language refer to commands in
// English, and only then translates. Gives nothing when no command has that name.
std::optional<QString> DescribeCommand(const QString& englishName, std::span<const tagCommandInfo> commands)
{
    for (const tagCommandInfo& info : commands) {
        if (PlainCommandName(info.text) != englishName)
            continue;
        const QString name = "**" + PlainCommandName(QCoreApplication::translate("Command", info.text)) + "**";
        // Only the first of several shortcuts is shown; a command without any gives an empty text
        // here.
        const QString keys = QKeySequence::listFromString(info.shortcut).value(0).toString(QKeySequence::NativeText);
        return keys.isEmpty() ? name : QString("%1 (%2)").arg(name, keys);
    }
    return {};
}

QString NameCommands(QString page, std::span<const tagCommandInfo> commands)
{
    static const QRegularExpression reference(R"(\{([^{}]+)\})");
    // The matches run over a copy because the page changes inside the loop. A name that is no
    // command is replaced by itself, so its braces stay.
    for (const QRegularExpressionMatch& match : reference.globalMatch(QString(page)))
        page.replace(match.captured(), DescribeCommand(match.captured(1), commands).value_or(match.captured()));
    return page;
}

/// Element names stand as they are written; the two kinds that are words are said in the reader's language.
QString KindName(OperandKind kind)
{
    switch (kind) {
    case OperandKind::Constant:
        return CHelpPages::tr("Constant");
    case OperandKind::Text:
        return CHelpPages::tr("Text");
    default:
        return OperandKindName(kind);
    }
}

QString KindNames(OperandKinds kinds)
{
    QStringList names;
    // Tests one bit at a time, so the names come in bit order: a set with bits 0 and 2 gives two
    // names, the lower bit's first.
    for (int bit = 0; bit < OperandKindCount; ++bit) {
        if (const auto kind = static_cast<OperandKind>(1U << bit); kinds.testFlag(kind))
            names << KindName(kind);
    }
    return names.join(", ");
}

QString TypeNames(DataTypes types)
{
    QStringList names;
    for (const DataType type : AllDataTypes) {
        if (types.testFlag(type))
            names << DataTypeName(type);
    }
    return names.join(", ");
}

} // namespace

QStringList CHelpPages::Topics()
{
    // Finds the target of a Markdown link to a page beside this one, such as "](projects.md)". A
    // target with a slash or a scheme does not match.
    static const QRegularExpression link(R"(\]\(([\w-]+\.md)\))");
    QStringList topics{ContentsTopic};
    for (const QRegularExpressionMatch& match : link.globalMatch(Topic(ContentsTopic)))
        topics << match.captured(1);
    return topics;
}

QString CHelpPages::Topic(const QString& fileName, std::span<const tagCommandInfo> commands)
{
    const QString folder = CurrentLanguage() == Language::Chinese ? ":/help/zh_CN/" : ":/help/en/";
    QString page = QString::fromUtf8(ReadWholeFile(folder + fileName, FileBound::Document).value_or(QByteArray()));
    // Commands are named last, so the text put in for them is not touched by the joining of lines.
    return NameCommands(JoinWrappedChineseLines(page.remove(KeywordComment())), commands);
}

// Reads the files directly, since Topic() strips the comment that is wanted here. The English
// pages serve both languages, which works because a page has the same file name in each.
std::vector<std::pair<QString, QString>> CHelpPages::Keywords()
{
    std::vector<std::pair<QString, QString>> keywords;
    for (const QString& topic : Topics()) {
        const QString page = QString::fromUtf8(ReadWholeFile(":/help/en/" + topic, FileBound::Document).value_or(""));
        for (const QRegularExpressionMatch& match : KeywordComment().globalMatch(page)) {
            for (const QString& keyword : match.captured(1).split(',', Qt::SkipEmptyParts))
                keywords.emplace_back(keyword.trimmed(), topic);
        }
    }
    return keywords;
}

QString CHelpPages::Instruction(const QString& name, const CXMLInsQueryer& instructions)
{
    const LDAccInsDetail* detail = instructions.LookupInstruction(name);
    if (!detail)
        return {};
    // The syntax is indented by four spaces, which makes it a code block, so it is not escaped.
    // The empty strings become the blank lines that separate the blocks.
    QStringList lines{"# " + Escaped(detail->Keyword), "", Escaped(detail->Description), "",
                      "    " + detail->Syntax,         ""};

    // Operands and their texts are paired by position; where a text is missing, value() gives an
    // empty heading.
    for (qsizetype index = 0; const tagOperand& operand : instructions.GetParamsByIns(name)) {
        lines << "### " + Escaped(detail->OperandTexts.value(index++)) << "";
        lines << "- " + tr("Takes: %1").arg(KindNames(operand.Kinds));
        if (operand.IndexedKinds)
            lines << "- " + tr("With an index register: %1").arg(KindNames(operand.IndexedKinds));
        if (operand.Types)
            lines << "- " + tr("Data types: %1").arg(TypeNames(operand.Types));
        if (const auto& range = operand.ConstantRange)
            lines << "- " + tr("Constants from %1 to %2").arg(range->Low).arg(range->High);
        if (operand.Span > 1)
            lines << "- " + tr("Uses %1 consecutive values").arg(operand.Span);
        lines << "";
    }

    QStringList forms;
    // For MOV this tries MOVP, DMOV, DMOVP, RMOV and RMOVP.
    for (const char* pattern : {"%1P", "D%1", "D%1P", "R%1", "R%1P"}) {
        const QString form = QString(pattern).arg(name);
        const LDAccInsDetail* other = instructions.LookupInstruction(form);
        // A form repeats the description of its base; a namesake, as DIV is of IV, does not.
        if (other && other->Description.startsWith(detail->Description))
            forms << QString("- **%1**: %2").arg(Escaped(form), Escaped(other->Description));
    }
    if (!forms.isEmpty())
        lines << "## " + tr("Other forms") << "" << forms;
    return lines.join('\n');
}

QString CHelpPages::TitleOf(const QString& page)
{
    // Drops everything up to the first space of the first line: "# Project settings" gives
    // "Project settings". An empty page gives an empty title.
    return page.section('\n', 0, 0).section(' ', 1);
}
