#pragma once

#include "comm/link/CommRecords.h"

#include <QDialog>

class CMultiBaseSpin;
class IPlcLink;
class QDateTime;
class QGridLayout;
class QLineEdit;

/// Shows the PLC's clock as it was read, and sets it. Stays open until that has succeeded or the user gives up.
class CDlgRealTimeSet : public QDialog
{
    Q_OBJECT

public:
    CDlgRealTimeSet(const __PLC_ReadClock_Out_struct& clock, IPlcLink& link, QWidget* parent = nullptr);
    ~CDlgRealTimeSet() override;

    void accept() override { OnWrite(); }

private:
    enum Field { Year, Month, Day, Hour, Minute, Second, FieldCount };
    using Values = std::array<int, FieldCount>;

    void AddField(QGridLayout& layout, Field field, const QString& objectName, const QString& caption);
    void ShowValues(const Values& values);
    void ShowComputerTime();
    void LimitDays();
    std::optional<QDateTime> ValidateInput();
    QString DescribeRange(Field field, const Values& values) const;
    std::nullopt_t Refuse(Field field, const QString& message);
    void OnWrite();

    IPlcLink& m_link;
    std::array<QLineEdit*, FieldCount> m_edits{};
    std::array<CMultiBaseSpin*, FieldCount> m_spins{};
};
