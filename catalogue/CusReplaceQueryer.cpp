/*
 * Looks up the new spelling of a keyword in upper case, so "abc" and "ABC" both find the key
 * "ABC".
 */
#include "catalogue/CusReplaceQueryer.h"

CCusReplaceQueryer::CCusReplaceQueryer(QHash<QString, QString> replacements) : m_replacements(std::move(replacements))
{}

std::optional<QString> CCusReplaceQueryer::GetReplacement(const QString& keyword) const
{
    const auto found = m_replacements.find(keyword.toUpper());
    return found == m_replacements.end() ? std::nullopt : std::optional(*found);
}
