/*
 * Stores a panel as its base data, a mark and the XML text.
 */
#include "datamodel/core/panel/VisualPanelData.h"

void CVisualPanelData::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    TransferMark(archive, "PNL1");
    TransferWhole(archive, m_xml, [&archive](QString& xml) { archive.Transfer(xml); });
}
