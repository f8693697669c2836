/*
 * Creates, copies, draws and stores the cells of a chart, and translates step names between symbol
 * and address. Drawing picks a form from the element's state and the shared monitoring flag and
 * leaves the rest to the painter. Translation uses the table passed in, or else the shared one.
 */
#include "datamodel/program/sfc/SFCElementBase.h"

#include "datamodel/core/variables/Symbols.h"
#include "datamodel/program/sfc/SFCElemMap.h"
#include "datamodel/program/sfc/SFCElement.h"
#include "datamodel/program/sfc/SFCLine.h"
#include "datamodel/program/sfc/SFCPainter.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"

SFCElementPtr CSFCElementBase::CreateElem(SFCKind kind, tagElemPosition position, const QString& address)
{
    if (kind == SFCKind::Line)
        return std::make_shared<CSFCLine>(position);
    // The test leans on the enum's order: 0 to 5 pass, while the reserved 7 and 8 and values
    // outside the enum fall through.
    if (kind >= SFCKind::InitialStep && kind <= SFCKind::Reset)
        return std::make_shared<CSFCElement>(kind, position, address);
    return nullptr;
}

SFCElementPtr CSFCElementBase::CloneElem(const SFCElementPtr& element)
{
    return element ? element->Clone() : nullptr;
}

tagRect CSFCElementBase::GetCellRect(tagElemPosition position)
{
    // Row 2, column 1 starts at x = 5 + 1 × 72 = 77 and y = 5 + 2 × 22 = 49.
    return tagRect::FromSize({Margin + position.Column * CellWidth, Margin + position.Row * CellHeight},
                             {CellWidth, CellHeight});
}

QString CSFCElementBase::GetSoftAddr(bool asAddress, const CGVTFileData* globals) const
{
    QString text = m_address;
    if (asAddress && HasSoftAddr())
        TranStepString(text, true, globals);
    return text;
}

tagSoftAddr CSFCElementBase::GetSoftAddrProp() const
{
    return {GetSoftAddr(true), m_debugValue, DataType::Bool, false,
            m_forced ? EnumForceQueryResult::Forced : EnumForceQueryResult::NotForced};
}

void CSFCElementBase::SetSoftAddrProp(const tagSoftAddr& watched)
{
    m_debugValue = watched.Value;
    m_forced = watched.ForceResult != EnumForceQueryResult::NotForced;
}

bool CSFCElementBase::IsActive() const
{
    return IsStep() && m_debugValue == u"ON";
}

void CSFCElementBase::Draw(QPainter& painter) const
{
    // Monitoring wins over the selection, so a selected element does not look selected meanwhile.
    const SFCDrawForm editForm = m_selected ? SFCDrawForm::Selected : SFCDrawForm::Normal;
    DrawSFCElement(painter, *this, m_monitoring ? SFCDrawForm::Monitor : editForm);
}

void CSFCElementBase::DrawNormal(QPainter& painter) const
{
    DrawSFCElement(painter, *this, SFCDrawForm::Normal);
}

void CSFCElementBase::Serialize(CArchive& archive)
{
    archive.Transfer(m_position.Row, m_position.Column, m_address, m_comment);
    // The position becomes the map key, so a bad one must not get in.
    if (archive.IsLoading() && !CSFCElemMap::CanBeUsed(m_position))
        archive.Fail();
}

bool CSFCElementBase::IsStepString(const QString& text)
{
    return text.startsWith(u'S', Qt::CaseInsensitive) && IsDigits(QStringView(text).mid(1));
}

bool CSFCElementBase::TranStepString(QString& text, bool toAddress, const CGVTFileData* globals)
{
    const tagSymbolScope scope{globals ? globals : m_globals};
    const QString other = toAddress ? scope.ToAddress(text) : scope.ToSymbol(text);
    // The side that is an address must be a step: the result when going to addresses, the input
    // when going to symbols. Symbols of other variables are therefore left alone.
    if (other == text || !IsStepString(toAddress ? other : text))
        return false;
    text = other;
    return true;
}
