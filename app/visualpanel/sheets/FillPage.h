#pragma once

#include "app/visualpanel/model/ObjectType.h"
#include "app/visualpanel/sheets/TabSheet.h"

#include "catalogue/records/DataType.h"

#include <utility>

class CControlBrush;
class CDlgElementAddressCtrl;
class CPatternStyleComboBox;
class CXColorButton;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

/// The interior of a shape: solid or patterned, and optionally filled in part after a PLC word, between two values,
/// with alarm colours beyond two limits. The partial fill is checked only while it is on; while it is off the element
/// reference is cleared.
class CDlgControlBrushNT : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgControlBrushNT(CDlgTabSheet& sheet, CControlBrush& brush, ObjectType objectType);

    bool Validate(bool checkOnly) override;

    /// The values that an element of that type can hold; 0 to 0 for any other type.
    static std::pair<double, double> RangeOf(DataType type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareFields();
    void ShowBrush();
    QFormLayout* BuildLook();
    void BuildPartialGroup();
    void ConnectFields();
    void ApplyVisibility();
    /// Brings a number box into the range of the element's type.
    void ClampNumber(QLineEdit& box);

    CControlBrush& m_brush;
    const ObjectType m_objectType;
    QLabel* m_noFillHint;
    QLabel* m_fillHint;
    QLabel* m_partialHint;
    QCheckBox* m_noFill;
    QLabel* m_patternLabel;
    CPatternStyleComboBox* m_pattern;
    QLabel* m_foreLabel;
    CXColorButton* m_fore;
    QLabel* m_backLabel;
    CXColorButton* m_back;
    QCheckBox* m_partial;
    QWidget* m_partialGroup;
    QComboBox* m_direction;
    CDlgElementAddressCtrl* m_element;
    QLineEdit* m_plcMin;
    QLineEdit* m_plcMax;
    QLineEdit* m_limitLow;
    QLineEdit* m_limitHigh;
    CXColorButton* m_alarmLow;
    CXColorButton* m_alarmHigh;
};
