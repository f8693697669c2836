#pragma once

#include "app/services/Services.h"
#include "datamodel/core/monitor/SoftAddrMap.h"

#include <QDialog>

class CVSFlexGrid;
struct tagCheckedValue;

/// Forces, writes or releases elements of the monitored PLC, or lists the forced ones. One faulty row keeps the whole
/// request back.
class CDlgDebugMon : public QDialog
{
    Q_OBJECT

public:
    enum Column { Element, Type, Value, TakesPart };

    /// Without elements it offers one row to type into; ShowForced lists the force table.
    CDlgDebugMon(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements, const tagServices& services,
                 QWidget* parent = nullptr);

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateGrid();
    void CreateLayout();
    void ListForcedElements();
    void AddRow(const tagSoftAddr& element);
    bool IsOffered(const tagSoftAddr& element) const;
    bool IsReadOnly(const QString& address) const;
    bool TakesValues() const { return m_mode == DebugMonitorMode::Force || m_mode == DebugMonitorMode::Write; }
    DataType TypeOf(int row) const;

    void OfferChoices();
    void OnElementEdited(int row);
    void OnValueEdited(int row);

    std::optional<CSoftAddrMap> CollectRequest();
    bool IsValidTypedElement(tagSoftAddr element) const;
    tagCheckedValue CheckValue(const tagSoftAddr& element) const;
    std::nullopt_t Refuse(int row, Column column, const QString& message);

    const DebugMonitorMode m_mode;
    const bool m_blank;
    const tagServices& m_services;
    CVSFlexGrid* m_grid = nullptr;
};
