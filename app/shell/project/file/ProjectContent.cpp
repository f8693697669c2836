/*
 * Makes the empty data object that belongs to a file type, and cleans up names that come from
 * stored projects. Decoding a project calls CreateFileData for each unit before its content is
 * read. The two name functions cut a path down to its last component and replace what a file name
 * cannot hold.
 */
#include "app/shell/project/file/ProjectContent.h"

#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/monitor/ElemMonitData.h"
#include "datamodel/core/panel/VisualPanelData.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "datamodel/core/units/CRTFileData.h"
#include "datamodel/core/units/DBFileData.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"
#include "platform/Files.h"

std::shared_ptr<CProFileData> CreateFileData(FileType type, CDataCenter& dataCenter)
{
    switch (type) {
    case FileType::IL:
        return std::make_shared<CILFileData>();
    case FileType::LD:
        return std::make_shared<CLDFileData>(&dataCenter);
    case FileType::SFC:
        return std::make_shared<CSFCFileData>(&dataCenter);
    case FileType::GlobalVariables:
        return std::make_shared<CGVTFileData>(&dataCenter);
    case FileType::DataBlock:
        return std::make_shared<CDBFileData>();
    case FileType::ElementMonitor:
        return std::make_shared<CElemMonitData>();
    case FileType::CrossReference:
    case FileType::ElementUse:
        return std::make_shared<CCRTFileData>(&dataCenter);
    case FileType::Hardware:
        return std::make_shared<CHDSetData>(&dataCenter);
    case FileType::MonitorChart:
        return std::make_shared<CMonitChartData>();
    case FileType::VisualPanel:
        return std::make_shared<CVisualPanelData>();
    case FileType::PanelImages:
        return std::make_shared<CVisualPanelResourceManager>();
    }
    // The switch has no default, yet a number read from a file may match no case and ends here.
    return nullptr;
}

QString LastPathComponent(const QString& path)
{
    // Without a separator both searches give -1, and the whole text is kept. In "a/b\c.xml" they
    // give 1 and 3, so the text from 4 on, "c.xml", remains. A path that ends in a separator gives
    // an empty text.
    return path.sliced(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

QString PlainCaption(QString caption)
{
    for (QChar& character : caption) {
        // The underscore in front lets each character be judged as part of a longer name, not as a
        // name of its own.
        if (!IsPlainFileName(QString("_") + character))
            character = u'_';
    }
    return IsPlainFileName(caption) ? caption : caption + u'_';
}
