#pragma once

#include "catalogue/BaseQueryer.h"

#include <QHash>
#include <QString>

#include <optional>

/// The mnemonics that old projects spell differently.
class CCusReplaceQueryer final : public CBaseQueryer
{
public:
    explicit CCusReplaceQueryer(QHash<QString, QString> replacements);

    /// Today's spelling of an old keyword, given in either case; nothing for a keyword that has not changed.
    std::optional<QString> GetReplacement(const QString& keyword) const;

private:
    ~CCusReplaceQueryer() override = default;

    const QHash<QString, QString> m_replacements;
};
