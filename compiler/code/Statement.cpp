#include "compiler/code/Statement.h"

#include "datamodel/core/units/ILLine.h"
#include "datamodel/program/sfc/SFCElementBase.h"

namespace {

/// By Role::Load, And and Or.
using Connections = std::array<QStringView, 3>;

constexpr Connections PlainContact = {u"LD", u"AND", u"OR"};

/// A comparison has its connection in the middle of its name.
Connections ConnectionsOf(ElemKind kind)
{
    switch (kind) {
    case ElemKind::LDI:
        return {u"LDI", u"ANI", u"ORI"};
    case ElemKind::LDP:
        return {u"LDP", u"ANDP", u"ORP"};
    case ElemKind::LDF:
        return {u"LDF", u"ANDF", u"ORF"};
    default:
        return PlainContact;
    }
}

Role ConnectionOf(const tagInstruction& contact)
{
    const Connections connections = ConnectionsOf(contact.Kind);
    if (contact.Name.contains(connections[size_t(Role::And)]))
        return Role::And;
    return contact.Name.contains(connections[size_t(Role::Or)]) ? Role::Or : Role::Load;
}

Role RoleByName(QStringView name)
{
    constexpr std::pair<QStringView, Role> roles[] = {
        {u"ANB", Role::AndBlock}, {u"ORB", Role::OrBlock},    {u"MPS", Role::Push},        {u"MRD", Role::Read},
        {u"MPP", Role::Pop},      {u"LBL", Role::Standalone}, {u"NEXT", Role::Standalone}, {u"RET", Role::Standalone}};
    const auto* const found = std::ranges::find(roles, name, &std::pair<QStringView, Role>::first);
    return found == std::end(roles) ? Role::Output : found->second;
}

} // namespace

Role tagStatement::GetRole() const
{
    switch (Instruction->Kind) {
    case ElemKind::LD:
    case ElemKind::LDI:
    case ElemKind::LDP:
    case ElemKind::LDF:
    case ElemKind::Compare:
        return ConnectionOf(*Instruction);
    case ElemKind::EU:
    case ElemKind::ED:
    case ElemKind::INV:
        return Role::Flow;
    case ElemKind::STL:
        return Role::Step;
    default:
        return RoleByName(Instruction->Name);
    }
}

bool tagStatement::ReachesStep() const
{
    return (Is(u"SET") || Is(u"OUT") || Is(u"RST")) && CSFCElementBase::IsStepString(Operands.value(0));
}

QString tagStatement::Text() const
{
    return Instruction ? (QStringList{Instruction->Name} + Operands).join(u' ') : QString();
}

QString ContactMnemonic(const tagInstruction& contact, Role connection)
{
    const Connections connections = ConnectionsOf(contact.Kind);
    return QString(contact.Name)
        .replace(connections[size_t(ConnectionOf(contact))].toString(), connections.at(size_t(connection)).toString());
}

QString ILText(const QStringList& lines)
{
    QString text;
    for (QString line : lines) {
        g_fFormatILLine(line);
        text += line + "\r\n";
    }
    return text;
}

QStringList LinesOf(const QString& text)
{
    return QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
}
