/*
 * Finds message entries by their code, which must match exactly, case included.
 */
#include "catalogue/XMLErrMsgQueryer.h"

CXMLErrMsgQueryer::CXMLErrMsgQueryer(QHash<QString, tagMessageEntry> messages) : m_messages(std::move(messages)) {}

std::optional<tagMessageEntry> CXMLErrMsgQueryer::GetErrMsg(const QString& code) const
{
    const auto found = m_messages.find(code);
    return found == m_messages.end() ? std::nullopt : std::optional(*found);
}

QStringList CXMLErrMsgQueryer::GetAllCodes() const
{
    QStringList codes = m_messages.keys();
    // QHash keeps its keys in no fixed order, so the sort makes the list repeatable.
    codes.sort();
    return codes;
}
