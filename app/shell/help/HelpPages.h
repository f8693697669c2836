#pragma once

#include "app/services/commands/CommandTable.h"

#include <QCoreApplication>
#include <QStringList>

class CXMLInsQueryer;

/// The texts of the help, as Markdown.
class CHelpPages
{
    Q_DECLARE_TR_FUNCTIONS(CHelpPages)

public:
    CHelpPages() = delete;

    /// The first page, which lists the others; it opens where no page was filed.
    static constexpr char ContentsTopic[] = "contents.md";

    /// The file names of the written pages, in the order of the contents.
    static QStringList Topics();

    /// A written page in the program's language; empty when there is none. A command's English name in braces, as in
    /// "{Compile Project}", becomes its name in the menus, with its keys, when it is one of the commands.
    static QString Topic(const QString& fileName, std::span<const tagCommandInfo> commands = {});

    /// The words that lead to a page from the index besides its title, such as the models that a page describes, as a
    /// page names them in a comment of its own: `<!-- keywords: RI2D-4WT -->`. Each with the page's file name.
    static std::vector<std::pair<QString, QString>> Keywords();

    /// Empty for an unknown instruction.
    static QString Instruction(const QString& name, const CXMLInsQueryer& instructions);

    /// The first heading.
    static QString TitleOf(const QString& page);
};
