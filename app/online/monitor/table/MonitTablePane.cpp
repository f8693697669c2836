#include "app/online/monitor/table/MonitTablePane.h"

#include "app/online/monitor/force/PlcRequests.h"
#include "app/online/monitor/table/MonitValues.h"
#include "app/services/commands/CommandTable.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/monitor/ForceTable.h"
#include "datamodel/core/variables/GVTFileData.h"

using namespace ns_flexgrid;

namespace {

constexpr tagColor CornerColor = tagColor::FromRgb(86, 147, 44);
constexpr tagColor RowNumberColor = tagColor::FromRgb(240, 240, 240);
constexpr tagColor DefaultMonitoringColor = tagColor::FromRgb(0, 128, 255);
constexpr int MidGrey = 128;
constexpr int MaxTileSize = 128;

DisplayMode DisplayModeFromName(const QString& name)
{
    return name == u"BIN" ? DisplayMode::Bin : name == u"HEX" ? DisplayMode::Hex : DisplayMode::Dec;
}

QStringList DisplayModeNames(CElemMonitItem row)
{
    QStringList names;
    for (const DisplayMode mode : AllowedDisplayModes(row.GetDataType())) {
        row.SetDispMode(mode);
        names << row.GetDisModeStr();
    }
    return names;
}

} // namespace

CMonitTablePane::CMonitTablePane(int fileId, const std::shared_ptr<CProFileData>& data, const tagServices& services)
    : CQLDockablePane(tr("Monitor Table")), m_services(services),
      m_table(std::dynamic_pointer_cast<CElemMonitData>(data)), m_rules(services.module.GetDataCenter()),
      m_requests(services), m_monitoringColor{
                                CConfigPersist::ReadNumber("clrLDWatchElem", DefaultMonitoringColor.value)}
{
    SetFileID(fileId);
    CreateGrid();
    AddEditCommands();
    AddOnlineCommands();
    m_eventSlot.Connect();
    CMonitTablePane::SetMonitorMode(m_table && services.state.IsMonitoring());
}

CMonitTablePane::~CMonitTablePane()
{
    m_grid->SetEventListener(nullptr);
    m_services.monitor.RemoveMonitorElements(this);
}

void CMonitTablePane::CreateGrid()
{
    m_grid = new CFlexGrid;
    m_grid->setObjectName("monitorTable");
    const std::pair<QString, int> columns[] = {
        {{}, 48},           {tr("Element"), 95},    {tr("Data Type"), 95}, {tr("Display Mode"), 95},
        {tr("Value"), 148}, {tr("New Value"), 148}, {tr("Comment"), 420},
    };
    for (const auto& [caption, width] : columns)
        m_grid->AddColumn(caption, width, TextFlag::VCenter);
    m_grid->SetMaxTileSize(MaxTileSize);

    const auto load = [this](const char* name) { return m_grid->LoadImage(NamedIcon(name)); };
    m_images = {.error = load("cell-error"),
                .on = load("cell-on"),
                .off = load("cell-off"),
                .locks = {{EnumForceQueryResult::Forced, load("cell-lock")},
                          {EnumForceQueryResult::LowWordForced, load("cell-lock-low")},
                          {EnumForceQueryResult::HighWordForced, load("cell-lock-high")},
                          {EnumForceQueryResult::ForcedWithoutEntry, load("cell-lock-grey")}}};

    m_grid->SetEventListener(this);
    m_grid->SetRowCount(RowCount());
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &CMonitTablePane::ShowContextMenu);
    setWidget(m_grid);
    setFocusProxy(m_grid);
}

void CMonitTablePane::SetMonitorMode(bool monitoring)
{
    if (std::exchange(m_monitoring, monitoring) == monitoring)
        return;
    RequestWatchListRebuild();
    Repaint();
}

bool CMonitTablePane::OnRHVEvent(const CRHVEvent& event)
{
    const auto* update = event.As<CRHVEventUpdateMonitBuffer>();
    if (update && update->HasNewValues()) {
        Repaint();
    } else if (event.Is<CRHVEventFloatPaneSaveData>()) {
        m_grid->EndEdit();
    } else {
        // An editor may have added rows, or a symbol may stand for another address now.
        m_grid->SetRowCount(RowCount());
        RequestWatchListRebuild();
        Repaint();
    }
    return true;
}

void CMonitTablePane::RebuildWatchList()
{
    CSoftAddrMap shown;
    if (m_services.windows.IsPaneShowing(*this)) {
        const int top = m_grid->GetTopRow();
        for (const CElemMonitItem& row : RowsBetween(top, top + m_grid->GetVisibleRowCount())) {
            if (m_rules.NamesElement(row))
                row.AddMonItemIntoMap(shown, m_services.module.GetDataCenter().GetGVTData(), MonitValue::Current);
        }
    }
    shown.OctToDec();
    std::vector<_PLCElementTag> elements;
    for (const auto& [key, element] : shown)
        elements.push_back({element.Name, element.Type});
    m_services.monitor.SetMonitorElements(this, elements);
}

void CMonitTablePane::Repaint()
{
    if (m_services.windows.IsPaneShowing(*this))
        m_grid->Invalidate();
}

void CMonitTablePane::OnTableEdited(bool elementsChanged)
{
    m_services.project.SetModifiedFlag(true);
    m_grid->SetRowCount(RowCount());
    if (elementsChanged)
        RequestWatchListRebuild();
    Repaint();
}

CElemMonitItem* CMonitTablePane::RowAt(int row) const
{
    return row >= 0 && row < RowCount() ? &m_table->GetElemMonitArray().GetAt(row) : nullptr;
}

_PLCElementTag CMonitTablePane::PlcElementOf(const CElemMonitItem& row) const
{
    return {g_fDecimalAddress(m_rules.AddressOf(row)), row.GetDataType()};
}

QString CMonitTablePane::GetCellText(int row, int column) const
{
    const CElemMonitItem* item = RowAt(row);
    if (!item || (column > Element && !item->IsValidCheckResult()))
        return {};
    switch (column) {
    case Number:
        return QString::number(row + 1);
    case Element:
        return item->GetElemName();
    case Type:
        return item->GetDataTypeStr();
    case Mode:
        return item->GetDisModeStr();
    case Value:
        return ValueText(*item);
    case NewValue:
        // Cut down to the type's digits, a value that is too wide would look like another one.
        return m_rules.HasValidNewValue(*item)
                   ? FormatByDisplayMode(item->GetElemNewValue(), item->GetDataType(), item->GetDisMode())
                   : item->GetElemNewValue();
    case Comment:
        return CommentText(*item);
    default:
        return {};
    }
}

QString CMonitTablePane::ValueText(const CElemMonitItem& row) const
{
    if (!m_monitoring)
        return {};
    const QString value = m_services.monitor.GetMonitorValue(PlcElementOf(row)).value_or(QString());
    return FormatByDisplayMode(value, row.GetDataType(), row.GetDisMode());
}

QString CMonitTablePane::CommentText(const CElemMonitItem& row) const
{
    QString comment;
    if (const CGVTFileData* globals = m_services.module.GetDataCenter().GetGVTData())
        globals->FindCommentByAddress(m_rules.AddressOf(row), comment);
    return comment;
}

bool CMonitTablePane::GetCellInfo(int row, int column, tagCellInfo& info)
{
    if (row < 0 && column < 0) {
        info.textColor = info.backColor = CornerColor;
        return true;
    }
    const CElemMonitItem* item = RowAt(row);
    if (!item)
        return false;
    ColorCell({column, row}, info);
    info.text = GetCellText(row, column);
    if (!info.text.isEmpty())
        AddImages(*item, column, info);
    return true;
}

void CMonitTablePane::ColorCell(tagCell cell, tagCellInfo& info) const
{
    const auto color = [this](QPalette::ColorRole role) { return tagColor::FromQColor(m_grid->palette().color(role)); };
    const tagCellRange selection = m_grid->GetSelection();
    if (cell.column == Number) {
        info.backColor = m_monitoring ? m_monitoringColor : RowNumberColor;
        info.textColor = tagColor::FromQColor(qGray(info.backColor.ToQColor().rgb()) < MidGrey ? Qt::white : Qt::black);
    } else if (m_grid->GetSelectionMode() != SelectionMode::Cell && selection.Contains(cell) &&
               cell != tagCell{selection.left, selection.top}) {
        info.textColor = color(QPalette::HighlightedText);
        info.backColor = color(QPalette::Highlight);
    } else {
        info.backColor = color(cell.column == Value || cell.column == Comment ? QPalette::Button : QPalette::Base);
    }
}

void CMonitTablePane::AddImages(const CElemMonitItem& row, int column, tagCellInfo& info) const
{
    auto slot = info.images.begin();
    if ((column == Element && !m_rules.NamesElement(row)) || (column == NewValue && !m_rules.HasValidNewValue(row)))
        *slot = m_images.error;
    if (column != Value)
        return;

    const _PLCElementTag element = PlcElementOf(row);
    QString forcedValue;
    const EnumForceQueryResult forced =
        m_services.monitor.GetForceTable().GetForcedResult(element.name, element.type, forcedValue);
    if (forced != EnumForceQueryResult::NotForced)
        *slot++ = m_images.locks.at(forced);
    if (element.type == DataType::Bool)
        *slot = info.text == BitOn ? m_images.on : m_images.off;
}

bool CMonitTablePane::CanEditCell(int row, int column, EditorKind& kind)
{
    const CElemMonitItem* item = RowAt(row);
    if (!item)
        return false;
    const bool hasList =
        column == Type || column == Mode || (column == NewValue && item->GetDataType() == DataType::Bool);
    kind = hasList ? EditorKind::DropDownList : EditorKind::Text;
    return column == Element || (item->IsValidCheckResult() && (hasList || column == NewValue));
}

bool CMonitTablePane::GetDropDownItems(int row, int column, QStringList& items)
{
    const CElemMonitItem* item = RowAt(row);
    if (!item)
        return false;
    if (!item->IsValidCheckResult())
        return column != Type && column != Mode;
    if (column == Type)
        items << m_rules.AllowedTypeNames(*item);
    else if (column == Mode)
        items << DisplayModeNames(*item);
    else if (column == NewValue && item->GetDataType() == DataType::Bool)
        items << BitOn << BitOff;
    return true;
}

void CMonitTablePane::SetCellText(int row, int column, const QString& text)
{
    const QString typed = text.trimmed();
    if (EditorKind kind{}; !CanEditCell(row, column, kind) || typed == GetCellText(row, column))
        return;
    CElemMonitItem& item = *RowAt(row);
    if (column == Element)
        m_rules.SetElement(item, typed);
    else if (column == Type)
        m_rules.SetDataType(item, DataTypeFromName(typed));
    else if (column == Mode)
        m_rules.SetDisplayMode(item, DisplayModeFromName(typed));
    else
        m_rules.SetNewValue(item, typed);
    OnTableEdited(column == Element || column == Type);
}
