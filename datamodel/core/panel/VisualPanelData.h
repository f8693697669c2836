#pragma once

#include "datamodel/core/files/ProFileData.h"

/// A visual panel of the project, as the XML text that its pane reads and writes.
class CVisualPanelData : public CProFileData
{
public:
    void Serialize(CArchive& archive) override;

    const QString& GetXml() const { return m_xml; }
    void SetXml(const QString& xml) { m_xml = xml; }

private:
    QString m_xml;
};
