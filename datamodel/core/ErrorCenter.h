#pragma once

#include "catalogue/records/ErrMsg.h"

#include <variant>
#include <vector>

/// A text fills a "%s", a number a "%d".
using MessageArgument = std::variant<QString, qint64>;
using MessageArguments = std::vector<MessageArgument>;

/// Fills each placeholder with the next argument of its type, whatever the order of the types. A placeholder without
/// an argument vanishes. Arguments left over are appended as details, except repeats, empty texts and the number -1.
QString FormatMessageText(const QString& format, const MessageArguments& arguments);

/// Where the error centre's messages become visible.
class IMessageSink
{
public:
    virtual ~IMessageSink() = default;

    virtual void OnMessageFiled(const tagErrMsg& message) = 0;
    virtual void OnPageCleared(MessagePage page) = 0;
    virtual void ShowMessageBox(const tagErrMsg& message) = 0;
};

/// Keeps the messages of the output pane's pages. For the user-interface thread.
class CErrorCenter
{
public:
    CErrorCenter() = delete;

    /// Gives the message the catalogue's text for its code and files it, or shows it in a box when the record or the
    /// catalogue asks for one. A record that keeps the default page takes the catalogue's. One without a code is filed
    /// with its own text. False, and nothing is filed, for an unknown code.
    template <typename... Arguments>
    static bool AddMessage(tagErrMsg message, const Arguments&... arguments)
    {
        return AddMessage(std::move(message), MessageArguments{MessageArgument(arguments)...});
    }
    static bool AddMessage(tagErrMsg message, const MessageArguments& arguments);
    /// Keeps the record's text and page, also when it has a code.
    static void AddFormattedMessage(tagErrMsg message);

    /// Fills in the catalogue's text, placeholders and all, for the record's code; false when the code is unknown.
    static bool GetMessage(tagErrMsg& message);
    static bool GetMessageA(tagErrMsg& message) { return GetMessage(message); }
    /// Copies the message in that line of the page.
    static bool GetMessageA(int key, MessagePage page, tagErrMsg& message);
    static std::vector<tagErrMsg> GetMessages(MessagePage page);

    static void ClearMessage(MessagePage page);
    static void ClearAllMessage();

    /// The sink is not owned; unset it before it goes. Without one, a message meant for a box is filed instead.
    static void SetOutputWindow(IMessageSink* sink);

    /// Forgets the messages, the sink and the catalogue.
    static void Destroy();
};
