/*
 * Checks the name of a program unit and returns the message to show, or an empty text when the
 * name is acceptable.
 */
#include "app/framework/documents/UnitNames.h"

#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/units/ILLine.h"

#include <QCoreApplication>

namespace {

// The unit properties dialog asked these first, and its translations hold them.
class CUnitNameTexts
{
    Q_DECLARE_TR_FUNCTIONS(CDlgProgProperty)

public:
    static QString Invalid() { return tr("A name cannot contain any of these characters: \" * , . / : < > ? \\ |"); }

    static QString NotOneWord()
    {
        return tr("A subroutine's name must be one word, or it cannot be called. Use underscores in place of blanks.");
    }
};

} // namespace

// The characters are tested first, for every kind. A name such as "Pump 1" has none of the
// forbidden ones, so its blank matters only for a subroutine.
QString UnitNameFault(const QString& name, ProgType kind)
{
    if (!g_fIsValidSBRName(name))
        return CUnitNameTexts::Invalid();
    if (kind == ProgType::Subroutine && !IsCallableUnitName(name))
        return CUnitNameTexts::NotOneWord();
    return {};
}

QString InvalidUnitNameMessage()
{
    return CUnitNameTexts::Invalid();
}
