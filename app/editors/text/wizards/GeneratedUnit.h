#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

class CGVTFileData;
class IProject;

/// A comment for one register that a generated subroutine uses.
struct tagRegisterComment
{
    QString address;
    QString comment;

    bool operator==(const tagRegisterComment&) const = default;
};

/// A subroutine as a wizard writes it: its text, line by line in the layout of every program line, and the comments
/// of its registers for the global variable table.
class CGeneratedUnit
{
public:
    /// Lays the line out in place, keeping its line break, and appends it.
    void AddLine(QString raw);
    void AddComment(const QString& address, const QString& comment) { m_comments.push_back({address, comment}); }

    const QString& Text() const { return m_text; }
    const std::vector<tagRegisterComment>& Comments() const { return m_comments; }
    /// In order, so that a later comment for the same register wins.
    void WriteComments(CGVTFileData& table) const;

private:
    QString m_text;
    std::vector<tagRegisterComment> m_comments;
};

/// "D26".
inline QString Register(qint64 number)
{
    return QString("D%1").arg(number);
}

/// Whether the `count` registers from D(first) on lie within D0 to D(last). Wide, so that a typed number cannot
/// overflow.
inline bool AreaFits(qint64 first, qint64 count, qint64 last)
{
    return first >= 0 && first + count - 1 <= last;
}

/// The lines of the PID wizards, which move values into registers and name the registers after what they hold.
class CLoopLines
{
public:
    /// With comments, each begins with the prefix of the name and a blank; a bit's has no prefix.
    CLoopLines(CGeneratedUnit& unit, const QString& name, bool writeComments);

    /// Moves the value into the register, with the text as the line's comment and as the register's.
    void Move(qint64 value, qint64 number, const QString& text);
    void Comment(const QString& address, const QString& text);
    void BitComment(qint64 number, int bit, const QString& text);

private:
    CGeneratedUnit& m_unit;
    QString m_prefix;
    bool m_comments;
};

/// A word register's comment goes to its row of the D list, a bit's to its row of the other elements, or else to the
/// first empty row there; a new row when there is neither. The rows' names stay as they are.
void SetGVTComment(CGVTFileData& table, const QString& address, const QString& comment);

/// The start of a register's comment: the subroutine's name, cut to 19 bytes of code page 936.
QString CommentPrefix(const QString& name);

/// The subroutine's name, cut to 20 bytes of code page 936, as its field takes it.
QString FitSubroutineName(const QString& name);

/// Why a new subroutine cannot have the name, or nothing. Unit names become file names and calls, and are compared
/// without regard to case.
std::optional<QString> SubroutineNameFault(const QString& name, const IProject& project);

/// A message that a page shows when the user leaves it, and the field that it is about (empty for none).
struct tagWizardFault
{
    QString message;
    QString field;
};
using WizardCheck = std::optional<tagWizardFault>;

inline WizardCheck Fault(const QString& message, const QString& field = {})
{
    return tagWizardFault{message, field};
}
