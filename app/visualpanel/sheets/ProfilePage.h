#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class CPixelBox;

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
    CPixelBox* m_left;
    CPixelBox* m_top;
    CPixelBox* m_width;
    CPixelBox* m_height;
};
