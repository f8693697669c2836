/*
 * Keeps an inner ladder for just those kinds that have one, and copies and stores it along with
 * the element's common data.
 */
#include "datamodel/program/sfc/SFCElement.h"

#include "datamodel/program/ladder/LDFileData.h"

CSFCElement::CSFCElement(SFCKind kind, tagElemPosition position, const QString& address)
    : CSFCElementBase(kind, position), m_ladder(HasInnerLAD() ? std::make_unique<CLDFileData>() : nullptr)
{
    SetSoftAddr(address);
}

CSFCElement::CSFCElement(const CSFCElement& other) : CSFCElementBase(other)
{
    if (!other.m_ladder)
        return;
    m_ladder = std::make_unique<CLDFileData>();
    m_ladder->CopyGridFrom(*other.m_ladder);
}

CSFCElement::~CSFCElement() = default;

void CSFCElement::Serialize(CArchive& archive)
{
    CSFCElementBase::Serialize(archive);
    // No flag is stored: the kind, fixed at construction, decides in both directions whether a
    // ladder follows.
    if (m_ladder)
        m_ladder->SerializeGrid(archive);
}
