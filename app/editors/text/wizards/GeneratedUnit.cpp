/*
 * Gathers the program lines and register comments of a subroutine that a wizard writes, and later
 * puts the comments into the global variable table. CLoopLines turns moves into lines of a unit
 * that it holds by reference, so the unit must outlive it. No table changes until WriteComments
 * runs. The free functions cut names by their bytes in code page 936 and tell why a name cannot be
 * taken.
 */
#include "app/editors/text/wizards/GeneratedUnit.h"

#include "app/framework/documents/UnitNames.h"
#include "app/services/Project.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/CodePage936.h"

namespace {

class CNameChecks
{
    // The messages are looked up in the translation context CWizardFrame, so another context here
    // would miss their translations.
    Q_DECLARE_TR_FUNCTIONS(CWizardFrame)

public:
    static std::optional<QString> Fault(const QString& name, const IProject& project)
    {
        if (name.isEmpty())
            return tr("Enter a name for the subroutine.");
        // The first fault wins: an empty name, then the rules for unit names, then a clash with a
        // unit of the project.
        if (const QString fault = UnitNameFault(name, ProgType::Subroutine); !fault.isEmpty())
            return fault;
        if (project.IsFileNameUsed(name))
            return tr("The project already has a unit named \"%1\". Choose another name.").arg(name);
        return std::nullopt;
    }
};

} // namespace

void CGeneratedUnit::AddLine(QString raw)
{
    // The formatter changes its argument, which is why the line is taken by value: the caller's
    // string stays as it was.
    g_fFormatILLine(raw);
    m_text += raw;
}

void CGeneratedUnit::WriteComments(CGVTFileData& table) const
{
    for (const tagRegisterComment& comment : m_comments)
        SetGVTComment(table, comment.address, comment.comment);
}

CLoopLines::CLoopLines(CGeneratedUnit& unit, const QString& name, bool writeComments)
    : m_unit(unit), m_prefix(CommentPrefix(name) + ' '), m_comments(writeComments)
{}

void CLoopLines::Move(qint64 value, qint64 number, const QString& text)
{
    Comment(Register(number), text);
    // All four texts go into one call of arg, which fills them in a single pass, so a "%1" inside
    // the text stays as typed. Move(500, 26, "Gain") gives MOV 500 D26 with the line comment "D26
    // Gain", and this line comment is written even when register comments are off.
    m_unit.AddLine(QString("MOV \t\t%1 %2 \t\t\t\t// %3 %4\r\n")
                       .arg(QString::number(value), Register(number), Register(number), text));
}

void CLoopLines::Comment(const QString& address, const QString& text)
{
    if (m_comments)
        m_unit.AddComment(address, m_prefix + text);
}

void CLoopLines::BitComment(qint64 number, int bit, const QString& text)
{
    if (m_comments)
        m_unit.AddComment(QString("D%1.%2").arg(number).arg(bit), text);
}

void SetGVTComment(CGVTFileData& table, const QString& address, const QString& comment)
{
    // The dot decides the list: "D7.3" is a bit and belongs to the other elements, "D26" is a word
    // of the D list.
    const bool isBit = address.contains('.');
    const ElemClass list = isBit ? ElemClass::Other : ElemClass::D;
    const CGVTFileData::Items& items = table.GetItems(list);
    const auto has = [&](const QString& wanted) {
        return std::ranges::find(items, wanted, [](const auto& item) { return item->GetAddress(); });
    };
    auto found = has(address);
    // Only a bit may take over a row without an address; a word that has no row goes straight on
    // to a new one.
    if (found == items.end() && isBit)
        found = has(QString());
    if (found == items.end()) {
        // After adding the row there is nothing left to set, and the iterator still stands at the
        // end, so it must not be dereferenced below.
        table.Add(std::make_unique<CGVTItem>(address, QString(), comment), list);
        return;
    }
    CGVTItem& item = **found;
    if (item.GetAddress().isEmpty())
        item.SetAddress(address);
    item.SetComment(comment);
}

QString CommentPrefix(const QString& name)
{
    // One byte less than the 20 of a subroutine's name, which leaves room for the blank that
    // CLoopLines appends: 19 + 1 = 20.
    constexpr qsizetype prefixBytes = 19;
    return LeftCp936(name, prefixBytes);
}

QString FitSubroutineName(const QString& name)
{
    constexpr qsizetype nameBytes = 20;
    return LeftCp936(name, nameBytes);
}

std::optional<QString> SubroutineNameFault(const QString& name, const IProject& project)
{
    return CNameChecks::Fault(name, project);
}
