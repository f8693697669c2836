#pragma once

#include <QDialog>

class COscilloAxisX;
class QLineEdit;

/// Edits how often a chart samples and how much history it keeps. OK stores both in the axis only when both are in
/// their ranges; otherwise the user stays on the dialog with a message that names the range.
class CDlgMonitChartAxisPropertiesX : public QDialog
{
    Q_OBJECT

public:
    static constexpr quint32 MinTick = 15;
    static constexpr quint32 MaxTick = 60'000;

    explicit CDlgMonitChartAxisPropertiesX(COscilloAxisX& axis, QWidget* parent = nullptr);

    void accept() override;

private:
    COscilloAxisX& m_axis;
    QLineEdit* m_span;
    QLineEdit* m_tick;
};
