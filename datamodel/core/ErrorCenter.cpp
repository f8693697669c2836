/*
 * Turns message codes into texts, files the finished records by output page and tells one
 * registered sink about them. A record with a code passes through the catalogue lookup and the
 * placeholder formatting before it is delivered; one without a code is delivered as it stands. The
 * pages, the sink and the catalogue sit in one function-local static that all callers share, and
 * no lock guards it.
 */
#include "datamodel/core/ErrorCenter.h"

#include "catalogue/Almanac.h"

#include <QRegularExpression>

namespace {

constexpr qint64 NoNumber = -1;

struct tagCenter
{
    std::map<MessagePage, std::vector<tagErrMsg>> pages;
    IMessageSink* sink = nullptr;
    QueryerPtr<CXMLErrMsgQueryer> catalogue;
};

tagCenter& Center()
{
    static tagCenter center;
    return center;
}

std::optional<tagMessageEntry> LookUp(const QString& code)
{
    QueryerPtr<CXMLErrMsgQueryer>& catalogue = Center().catalogue;
    // Created at the first lookup. When that yields nothing the pointer stays null, so the next
    // lookup tries again.
    if (!catalogue)
        catalogue = g_CreateErrMsgQueryer();
    return catalogue ? catalogue->GetErrMsg(code) : std::nullopt;
}

void Deliver(tagErrMsg message)
{
    IMessageSink* const sink = Center().sink;
    // A message shown in a box returns before the filing below, so it gets no key and appears on
    // no page.
    if (sink && message.Level == MessageLevel::MessageBox) {
        sink->ShowMessageBox(message);
        return;
    }
    std::vector<tagErrMsg>& page = Center().pages[message.Page];
    // The key is the record's index in its page: the first gets 0, the third 2. GetMessageA relies
    // on this, which holds because records are only appended and a page is emptied as a whole.
    message.Key = static_cast<int>(page.size());
    page.push_back(message);
    if (sink)
        sink->OnMessageFiled(message);
}

/// The arguments that no placeholder has taken yet.
class CArgumentPool
{
public:
    explicit CArgumentPool(const MessageArguments& arguments) : m_left(arguments) {}

    template <typename Type>
    QString Take()
    {
        // The search goes by type, not by position: with the arguments 5 and "X1", a "%s" takes
        // "X1" even though 5 comes first.
        const auto isOfType = [](const MessageArgument& each) { return std::holds_alternative<Type>(each); };
        const auto next = std::ranges::find_if(m_left, isOfType);
        if (next == m_left.end())
            return {};
        // The text must be saved before the erase, which invalidates the iterator.
        m_shown.append(ToText(*next));
        m_left.erase(next);
        return m_shown.last();
    }

    QStringList Details() const
    {
        QStringList details;
        for (const MessageArgument& argument : m_left) {
            const QString text = ToText(argument);
            // Repeats are judged by their text, so a leftover number 5 is dropped when the text
            // "5" was shown. Only the number -1 is skipped; the text "-1" stays.
            if (!text.isEmpty() && argument != MessageArgument(NoNumber) && !m_shown.contains(text))
                details.append(text);
        }
        details.removeDuplicates();
        return details;
    }

private:
    static QString ToText(const MessageArgument& argument)
    {
        const QString* const text = std::get_if<QString>(&argument);
        return text ? *text : QString::number(std::get<qint64>(argument));
    }

    MessageArguments m_left;
    QStringList m_shown;
};

} // namespace

QString FormatMessageText(const QString& format, const MessageArguments& arguments)
{
    // "%%" is matched as one unit, so "%%d" comes out as "%d" and takes no argument.
    static const QRegularExpression placeholder("%[sdiu%]");
    CArgumentPool pool(arguments);
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        text += format.sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QChar kind = format[copied - 1];
        text += kind == '%' ? QString(kind) : kind == 's' ? pool.Take<QString>() : pool.Take<qint64>();
    }
    text += format.sliced(copied);

    const QStringList details = pool.Details();
    // "Net %d: %s" with "X1", 5 and 7 gives "Net 5: X1 (7)".
    return details.isEmpty() ? text : text + " (" + details.join("; ") + ')';
}

bool CErrorCenter::AddMessage(tagErrMsg message, const MessageArguments& arguments)
{
    if (!message.Code.isEmpty()) {
        const std::optional<tagMessageEntry> entry = LookUp(message.Code);
        if (!entry)
            return false;
        message.Text = FormatMessageText(entry->Text, arguments);
        message.Level = std::max(message.Level, entry->Level);
        // The default page stands for "not chosen", so a caller that names it on purpose gets the
        // catalogue's page as well.
        if (message.Page == tagErrMsg().Page)
            message.Page = entry->Page;
    }
    Deliver(std::move(message));
    return true;
}

void CErrorCenter::AddFormattedMessage(tagErrMsg message)
{
    Deliver(std::move(message));
}

bool CErrorCenter::GetMessage(tagErrMsg& message)
{
    const std::optional<tagMessageEntry> entry = LookUp(message.Code);
    if (entry)
        message.Text = entry->Text;
    return entry.has_value();
}

bool CErrorCenter::GetMessageA(int key, MessagePage page, tagErrMsg& message)
{
    const std::vector<tagErrMsg>& messages = Center().pages[page];
    // A page that was not used before is created empty by the lookup above, so any key fails here.
    if (key < 0 || key >= std::ssize(messages))
        return false;
    message = messages[key];
    return true;
}

std::vector<tagErrMsg> CErrorCenter::GetMessages(MessagePage page)
{
    return Center().pages[page];
}

void CErrorCenter::ClearMessage(MessagePage page)
{
    // The page is empty before the sink hears of it, because the sink answers by clearing the page.
    const bool heldMessages = !std::exchange(Center().pages[page], {}).empty();
    // An empty page is not reported. This ends the recursion when the sink calls back into this
    // method.
    if (heldMessages && Center().sink)
        Center().sink->OnPageCleared(page);
}

void CErrorCenter::ClearAllMessage()
{
    for (int page = 1; page <= MessagePageCount; ++page)
        ClearMessage(static_cast<MessagePage>(page));
}

void CErrorCenter::SetOutputWindow(IMessageSink* sink)
{
    Center().sink = sink;
}

void CErrorCenter::Destroy()
{
    Center() = {};
}
