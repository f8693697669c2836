/*
 * Stores a line's four connections and its parallel flag after the common data, in one fixed order
 * for loading and storing.
 */
#include "datamodel/program/sfc/SFCLine.h"

#include "platform/Archive.h"

CSFCLine::CSFCLine(tagElemPosition position, bool up, bool down, bool left, bool right, bool parallel)
    : CSFCElementBase(SFCKind::Line, position), m_up(up), m_down(down), m_left(left), m_right(right),
      m_parallel(parallel)
{}

void CSFCLine::Serialize(CArchive& archive)
{
    CSFCElementBase::Serialize(archive);
    archive.TransferAs<quint8>(m_up, m_down, m_left, m_right, m_parallel);
}
