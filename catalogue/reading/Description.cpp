#include "catalogue/reading/Description.h"

#include "platform/CodePage936.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringDecoder>

namespace {

Q_LOGGING_CATEGORY(Log, "catalogue")

/// Ends files that include each other.
constexpr int MaxIncludes = 100;

bool IsUnicode(const QByteArray& bytes)
{
    if (QStringConverter::encodingForData(bytes, u'<'))
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = utf8(bytes);
    return !utf8.hasError();
}

/// A short text in code page 936 can be valid UTF-8 by chance, so a declaration is believed first.
bool IsCodePage936(const QByteArray& bytes)
{
    const QByteArray declaration = bytes.startsWith("<?xml") ? bytes.left(bytes.indexOf("?>")).toLower() : QByteArray();
    return declaration.contains("gb2312") || declaration.contains("gbk") || !IsUnicode(bytes);
}

bool IsInclude(pugi::xml_node node)
{
    return qstrcmp(node.name(), "include") == 0;
}

} // namespace

bool LoadXmlFile(const QString& path, pugi::xml_document& document)
{
    QString error;
    std::optional<QByteArray> bytes = ReadWholeFile(path, FileBound::Document, &error);
    if (bytes) {
        const bool convert = IsCodePage936(*bytes);
        if (convert)
            bytes = FromCp936(*bytes).toUtf8();
        const pugi::xml_parse_result result =
            document.load_buffer(bytes->constData(), bytes->size(), pugi::parse_default,
                                 convert ? pugi::encoding_utf8 : pugi::encoding_auto);
        if (result)
            return true;
        error = QStringLiteral("%1 at byte %2").arg(QLatin1String(result.description())).arg(result.offset);
    }
    qCWarning(Log).noquote().nospace() << path << ": " << error;
    document.reset();
    return false;
}

std::optional<QString> FindItem(pugi::xml_node node, const char* name)
{
    if (const pugi::xml_attribute attribute = node.attribute(name))
        return QString::fromUtf8(attribute.value());
    if (const pugi::xml_node child = node.child(name))
        return QString::fromUtf8(child.text().get());
    return std::nullopt;
}

CDescription::CDescription(const QString& path)
    : m_path(path), m_chinese(CurrentLanguage() == Language::Chinese), m_ok(LoadXmlFile(path, m_document))
{}

void CDescription::ExpandIncludes()
{
    const QDir common(QFileInfo(m_path).dir().filePath(QStringLiteral("Common")));
    for (int count = 0; m_ok; ++count) {
        const pugi::xml_node include = m_document.find_node(IsInclude);
        if (!include)
            return;
        const QString name = Text(include, "file");
        pugi::xml_document included;
        if (count == MaxIncludes || !IsPlainFileName(name) || !LoadXmlFile(common.filePath(name), included))
            return Refuse(include, QStringLiteral("cannot include \"%1\"").arg(name));
        for (const pugi::xml_node child : included.document_element().children())
            include.parent().insert_copy_before(child, include);
        include.parent().remove_child(include);
    }
}

QString CDescription::Text(pugi::xml_node node, const char* name)
{
    const std::optional<QString> text = FindItem(node, name);
    if (!text)
        Refuse(node, QStringLiteral("\"%1\" is missing").arg(QLatin1String(name)));
    return text.value_or(QString());
}

QString CDescription::Translated(pugi::xml_node node, const char* name) const
{
    return Translated(node.child(name));
}

QString CDescription::Translated(pugi::xml_node node) const
{
    const pugi::xml_attribute chinese = node.attribute("zh");
    return QString::fromUtf8(m_chinese && chinese ? chinese.value() : node.text().get());
}

QStringList CDescription::EveryLanguage(pugi::xml_node node, const char* name) const
{
    const pugi::xml_node item = node.child(name);
    QStringList texts{QString::fromUtf8(item.text().get())};
    if (const pugi::xml_attribute chinese = item.attribute("zh"))
        texts << QString::fromUtf8(chinese.value());
    return texts;
}

int CDescription::InRange(pugi::xml_node node, const char* name, int low, int high)
{
    return int(ToNumber(node, name, Text(node, name), low, high));
}

void CDescription::Refuse(pugi::xml_node node, const QString& reason)
{
    if (std::exchange(m_ok, false))
        qCWarning(Log).noquote().nospace() << m_path << ": " << node.path().c_str() << ": " << reason;
}

qint64 CDescription::ToNumber(pugi::xml_node node, const char* name, const QString& text, qint64 low, qint64 high)
{
    const std::optional<qint64> number = text.startsWith(u"0x") ? ParseInt(text.mid(2), 16) : ParseInt(text);
    if (number && *number >= low && *number <= high)
        return *number;
    Refuse(node, QStringLiteral("\"%1\" cannot be \"%2\"").arg(QLatin1String(name), text));
    return std::clamp<qint64>(0, low, high);
}
