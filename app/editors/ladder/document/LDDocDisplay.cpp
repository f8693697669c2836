#include "app/editors/ladder/document/LDDoc.h"

#include "app/editors/ladder/document/LDDrawing.h"
#include "app/editors/ladder/document/LadderView.h"
#include "app/framework/elements/MonitElemBuff.h"
#include "datamodel/core/DataCenter.h"

namespace {

constexpr int LeastMargin = 24;
constexpr int MarginPadding = 3;

} // namespace

bool CLDDoc::ComputeGridMetrics()
{
    return MeasureGrid();
}

bool CLDDoc::SetMarginMetrics(int textWidth, int textHeight)
{
    const int margin = std::max(textWidth + MarginPadding, LeastMargin);
    if (std::exchange(m_leftMargin, margin) == margin)
        return false;
    PublishMargin();
    CLDElement::m_nCharWidth = textWidth;
    CLDElement::m_nCharHeight = textHeight;
    return true;
}

void CLDDoc::PublishMargin() const
{
    CLDElement::m_nLeftMargin = m_leftMargin;
}

void CLDDoc::DrawLadder(QPainter& painter, const tagRect& area, LDViewMode mode, QPoint scroll)
{
    std::optional<tagLDCellBlock> cells = CellsInArea(area, m_leftMargin);
    if (!GetEditData() || IsCrypted() || !cells)
        return;
    // A vertical line hangs down from the row above.
    --cells->firstRow;

    PublishMargin();
    const CGVTFileData* globals = Services().module.GetDataCenter().GetGVTData();
    for (const LDElementPtr& element : ElementsShowingIn(*GetEditData(), *cells))
        element->Draw(painter, mode, GetLVTData(), globals, scroll.x(), scroll.y());
    if (scroll.x() < m_leftMargin)
        DrawNetworkLabels(painter, cells->firstRow, cells->lastRow, scroll);
}

void CLDDoc::DrawNetworkLabels(QPainter& painter, int firstRow, int lastRow, QPoint scroll) const
{
    if (!GetEditData() || IsModified())
        return;
    PublishMargin();
    DrawNetworkNumbers(painter, *GetEditData(), firstRow, lastRow, scroll);
}

std::pair<int, int> CLDDoc::GetNetworkRange(int firstRow, int lastRow) const
{
    return NetworksStartingIn(GetNetworks(), firstRow, lastRow);
}

void CLDDoc::Relayout()
{
    if (ILadderView* view = GetLDView()) {
        view->UpdateScrollSizes();
        view->RefreshCursor(true, true, false);
    }
}

void CLDDoc::SetUpdateFlag()
{
    if (ILadderView* view = GetLDView())
        view->RequestRepaint();
}

void CLDDoc::SetMonitorMode(bool monitoring)
{
    m_monitoring = monitoring;
    if (!monitoring)
        RequestWatchRebuild();
    LockLocalVariables();
    if (ILadderView* view = GetLDView())
        view->SetMonitorMode(monitoring);
    UpdateAllViews();
}

void CLDDoc::RequestWatchRebuild() const
{
    if (ILadderView* view = GetLDView())
        view->PostWatchListRebuild();
}

std::vector<LDElementPtr> CLDDoc::GetWatchedElements()
{
    const std::optional<tagLDCellBlock> cells =
        GetLDView() ? CellsInArea(GetLDView()->GetClientDocRect(), m_leftMargin) : std::nullopt;
    if (!GetEditData() || IsCrypted() || !cells)
        return {};
    std::vector<LDElementPtr> elements = ElementsShowingIn(*GetEditData(), *cells);
    std::erase_if(elements, std::mem_fn(&CLDElement::GetCommentFlag));
    for (const LDElementPtr& element : elements)
        UpdateOperandList(*element);
    return elements;
}

void CLDDoc::UpdateOperandList(CLDElement& element)
{
    if (!element.GetCreateListFlg())
        return;
    const QString line = element.GetWholeInstruction();
    tagCompileResult result;
    if (!line.isEmpty() && !VerifyLine(line, result)) {
        // The values of the operands that it had before must not show under those that it has now.
        element.ClearSoftAddrList();
        return;
    }
    element.ReCreateAddrList(result, Services().module.GetDataCenter());
    element.SetRecreateFlag(false);
}

bool CLDDoc::CollectMonitorElements(CMonitElemBuff& buffer)
{
    CSoftAddrMap watched;
    for (const LDElementPtr& element : GetWatchedElements())
        element->AddSoftrAddrToMap(watched);
    watched.OctToDec();
    buffer.SetElements(watched, false);
    return GetEditData() != nullptr;
}

bool CLDDoc::UpdateMonitorValues(const CMonitElemBuff& buffer)
{
    CSoftAddrMap values;
    buffer.GetElements(values);
    for (const LDElementPtr& element : GetWatchedElements())
        element->GetAddrListFromMap(values, &Services().monitor.GetForceTable());
    return GetEditData() != nullptr;
}

void CLDDoc::RepaintMonitor()
{
    if (ILadderView* view = GetLDView())
        view->RepaintNow();
}

void CLDDoc::RecreateAllShapes()
{
    if (!GetEditData())
        return;
    for (const LDElementPtr& element : GetEditData()->GetElements())
        element->SetRecreateFlag(true);
}

void CLDDoc::ClearAllOperandAddresses()
{
    if (!GetEditData())
        return;
    for (const LDElementPtr& element : GetEditData()->GetElements()) {
        element->ClearSoftAddrList();
        element->SetRecreateFlag(true);
    }
}
