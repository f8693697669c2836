#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

class CDlgElementAddressCtrl;
class CTranslate;
class QComboBox;
class QLabel;
class QLineEdit;

/// Which object a translate moves, along which path, and how: on its own over a time, or where a PLC value places it.
/// It refuses without a target or a path, and in the placing mode without a valid element and a largest value above 0.
class CDlgTranslateGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    static constexpr int ShortestDuration = 500;
    static constexpr int LongestDuration = 60000;
    static constexpr int MostRepeats = 99;

    CDlgTranslateGeneral(CDlgTabSheet& sheet, CTranslate& translate);

    bool Validate(bool checkOnly) override;

private:
    void FillObjects(QComboBox& list, quint32 flag, int selected);
    void ApplyMode();

    CTranslate& m_object;
    QLineEdit* m_description;
    QComboBox* m_mode;
    QComboBox* m_target;
    QComboBox* m_path;
    QLabel* m_elementLabel;
    CDlgElementAddressCtrl* m_element;
    QLabel* m_maximumLabel;
    QLineEdit* m_maximum;
    QLabel* m_durationLabel;
    QComboBox* m_duration;
    QLabel* m_repeatLabel;
    QComboBox* m_repeat;
    QLabel* m_countLabel;
    QComboBox* m_count;
};

class CDlgTranslate : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgTranslate(CTranslate& translate, tagSheetServices services, QWidget* parent = nullptr);
};
