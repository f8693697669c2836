#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class CEllipse;
class CPolygon;
class CRectangle;

/// The property sheet of an ellipse: its outline and its fill, and the common pages.
class CDlgEllipse : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgEllipse(CEllipse& ellipse, tagSheetServices services, QWidget* parent = nullptr);
};

/// The property sheet of a line or polygon.
class CDlgPolygon : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgPolygon(CPolygon& polygon, tagSheetServices services, QWidget* parent = nullptr);
};

/// The property sheet of a rectangle, also of one drawn as a bar graph.
class CDlgRectangle : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgRectangle(CRectangle& rectangle, tagSheetServices services, QWidget* parent = nullptr);
};
