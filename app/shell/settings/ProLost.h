#pragma once

#include "app/shell/hardware/RetentiveRanges.h"
#include "app/shell/settings/ProjectSetPage.h"

class QGroupBox;
class QLabel;

/// The two ranges of each kind of element that keep their values without power.
class CProLost : public CProjectSetPage
{
    Q_OBJECT

public:
    explicit CProLost(tagSheetContext& context);

    bool OnSetActive() override;
    bool OnKillActive() override;

private:
    struct tagRangeFields
    {
        CRangeField* begin;
        CRangeField* length;
        QLabel* limits;

        int End() const { return begin->value() + length->value(); }
    };

    QGroupBox* CreateSet(int set, const QString& title);
    void ShowLimits();
    void ShowRanges(const tagProjectSet& settings);
    bool StoreKind(int kind);
    bool CheckMemory();

    std::array<std::array<tagRangeFields, 2>, RetentiveKinds.size()> m_fields{};
    /// The series that the page last showed.
    QString m_series;
};
