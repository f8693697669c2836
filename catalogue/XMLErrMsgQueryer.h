#pragma once

#include "catalogue/BaseQueryer.h"
#include "catalogue/records/ErrMsg.h"

#include <QHash>

#include <optional>

struct tagMessageEntry
{
    /// "%s" stands for a text and "%d" for a number.
    QString Text;
    MessagePage Page = MessagePage::Communication;
    MessageLevel Level = MessageLevel::Filed;
};

/// The texts of the message codes, from every file in descriptions/Messages.
class CXMLErrMsgQueryer final : public CBaseQueryer
{
public:
    explicit CXMLErrMsgQueryer(QHash<QString, tagMessageEntry> messages);

    std::optional<tagMessageEntry> GetErrMsg(const QString& code) const;
    /// Sorted.
    QStringList GetAllCodes() const;

private:
    ~CXMLErrMsgQueryer() override = default;

    const QHash<QString, tagMessageEntry> m_messages;
};
