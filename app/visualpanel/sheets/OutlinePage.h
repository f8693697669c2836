#pragma once

#include "app/visualpanel/model/ObjectType.h"
#include "app/visualpanel/sheets/TabSheet.h"

class CBrushPreviewCtrl;
class CControlBrush;
class CDashStyleComboBox;
class CXColorButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;

/// The outline of a shape: colour, width, dash, the corners of a rectangle and the vertex marks, with a preview. It
/// never refuses; the dash styles other than solid are offered only for an outline one pixel wide.
class CDlgControlPenNT : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgControlPenNT(CDlgTabSheet& sheet, CControlBrush& brush, ObjectType objectType);

    bool Validate(bool checkOnly) override;

private:
    void PrepareFields();
    QGridLayout* BuildFields();
    QHBoxLayout* BuildBody();
    void ShowBrush();
    void ConnectFields();
    void ApplyVisibility();
    void WidthChanged();
    void UpdatePreview();
    /// Writes the controls into `brush` as the apply pass does.
    void Store(CControlBrush& brush);

    CControlBrush& m_brush;
    const ObjectType m_objectType;
    bool m_initialised = false;
    QLabel* m_noOutlineHint;
    QLabel* m_outlineHint;
    QCheckBox* m_noOutline;
    QLabel* m_colorLabel;
    CXColorButton* m_color;
    QLabel* m_widthLabel;
    QComboBox* m_width;
    QLabel* m_dashLabel;
    CDashStyleComboBox* m_dash;
    QLabel* m_cornerLabel;
    QComboBox* m_corner;
    QCheckBox* m_vertices;
    QLabel* m_pointColorLabel;
    CXColorButton* m_pointColor;
    QLabel* m_pointSizeLabel;
    QComboBox* m_pointSize;
    QLabel* m_previewLabel;
    CBrushPreviewCtrl* m_preview;
};
