#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class QSpinBox;

/// The object's place and size in panel pixels. A value outside the panel is refused with its range, in the order
/// left, top, width, height.
class CDlgControlProfile : public CDlgTabPage
{
    Q_OBJECT

public:
    static constexpr int SmallestSide = 4;

    CDlgControlProfile(CDlgTabSheet& sheet, CControl& object);

    bool Validate(bool checkOnly) override;

private:
    CControl& m_object;
    QSpinBox* m_left;
    QSpinBox* m_top;
    QSpinBox* m_width;
    QSpinBox* m_height;
};
