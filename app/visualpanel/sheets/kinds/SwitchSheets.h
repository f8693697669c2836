#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class CDlgElementAddressCtrl;
class CToggleSwitch;
class CWordLamp;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

/// The bits that a toggle switch reads and writes, and how it writes. Both must be valid bit elements.
class CDlgToggleSwitchGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgToggleSwitchGeneral(CDlgTabSheet& sheet, CToggleSwitch& toggle);

    bool Validate(bool checkOnly) override;

private:
    CToggleSwitch& m_object;
    QLineEdit* m_description;
    CDlgElementAddressCtrl* m_read;
    QCheckBox* m_invert;
    CDlgElementAddressCtrl* m_write;
    QCheckBox* m_onRelease;
    QComboBox* m_style;
};

/// How a word lamp picks its state: by the value of a word, by its lowest set bit, or as an animation; and how many
/// states it has, which the image and label pages follow at once.
class CDlgWordLampGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    static constexpr int ShortestFrame = 50;

    CDlgWordLampGeneral(CDlgTabSheet& sheet, CWordLamp& lamp);

    bool Validate(bool checkOnly) override;

private:
    void ApplyMode();

    CWordLamp& m_object;
    QLineEdit* m_description;
    QComboBox* m_mode;
    QLabel* m_offsetLabel;
    QLineEdit* m_offset;
    QLabel* m_elementLabel;
    CDlgElementAddressCtrl* m_element;
    QLabel* m_frameLabel;
    QComboBox* m_frame;
    QComboBox* m_stateCount;
    QCheckBox* m_hide;
};

class CDlgToggleSwitch : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgToggleSwitch(CToggleSwitch& toggle, tagSheetServices services, QWidget* parent = nullptr);
};

class CDlgWordLamp : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgWordLamp(CWordLamp& lamp, tagSheetServices services, QWidget* parent = nullptr);
};
