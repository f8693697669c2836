#pragma once

#include "datamodel/core/chart/OscilloAxisX.h"

#include <QDialog>

class QLineEdit;

/// Edits how often a chart samples and how much history it keeps. OK stores both in the axis only when both are in
/// their ranges; otherwise the user stays on the dialog with a message that names the range.
class CDlgMonitChartAxisPropertiesX : public QDialog
{
    Q_OBJECT

public:
    static constexpr quint32 MinTick = COscilloAxisX::MinTick;
    static constexpr quint32 MaxTick = COscilloAxisX::MaxTick;

    explicit CDlgMonitChartAxisPropertiesX(COscilloAxisX& axis, QWidget* parent = nullptr);

    void accept() override;

private:
    COscilloAxisX& m_axis;
    QLineEdit* m_span;
    QLineEdit* m_tick;
};
