#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class CBitLamp;
class CDlgElementAddressCtrl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

/// The bit lamp's own settings: its bit, inversion, blinking and what it shows without a picture. A lamp without a
/// valid bit element cannot leave the page.
class CDlgBitLampGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgBitLampGeneral(CDlgTabSheet& sheet, CBitLamp& lamp);

    bool Validate(bool checkOnly) override;

private:
    void ShowBlinkingTime();

    CBitLamp& m_lamp;
    QLineEdit* m_description;
    CDlgElementAddressCtrl* m_element;
    QCheckBox* m_invert;
    QComboBox* m_mode;
    QLabel* m_timeLabel;
    QComboBox* m_time;
    QCheckBox* m_hide;
};

/// The property sheet of a bit lamp: its own page, its off and on pictures and their labels, and the common pages.
class CDlgBitLamp : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgBitLamp(CBitLamp& lamp, tagSheetServices services, QWidget* parent = nullptr);
};
