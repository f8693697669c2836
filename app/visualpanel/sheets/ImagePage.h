#pragma once

#include "app/visualpanel/sheets/StatePage.h"

class CControl;
class CControlShape;
class CShapeButton;
class CVisualPanelImageInfo;
class QCheckBox;
class QLabel;
class QLineEdit;
class CPictureCtrl;

/// The image of an object's states: which image of the libraries, a preview of each state with its size, and whether
/// the object takes the size of the image's first state. A chosen image is written into the edited copy at once. It
/// never refuses.
class CDlgControlShape : public CDlgStatePage
{
    Q_OBJECT

public:
    CDlgControlShape(CDlgTabSheet& sheet, CControlShape& shape, CControl& object, int stateCount);

    bool Validate(bool checkOnly) override;

    /// -1 while none.
    int GetCurrentState() const { return m_current; }

private:
    const CVisualPanelImageInfo* Image() const;
    void ShowState(int state);
    void RefreshPreview();

    CControlShape& m_shape;
    CControl& m_object;
    int m_current = -1;
    QLineEdit* m_name;
    CShapeButton* m_chooser;
    QCheckBox* m_sizeToImage;
    QLabel* m_width;
    QLabel* m_height;
    QLabel* m_dataSize;
    CPictureCtrl* m_picture;
};
