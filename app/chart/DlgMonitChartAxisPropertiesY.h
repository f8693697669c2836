#pragma once

#include "platform/Color.h"

#include <QDialog>

#include <optional>

class CDataCenter;
class COscilloAxisY;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

/// Edits the settings of one curve: title, element and its data type, colour, visibility, decimals and the
/// window of the running mean. OK writes them into the curve and leaves its samples alone; Cancel changes nothing.
class CDlgMonitChartAxisPropertiesY : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MostDecimals = 6;

    CDlgMonitChartAxisPropertiesY(COscilloAxisY& curve, const CDataCenter& dataCenter, QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* BuildFields();
    void OnElementChanged();
    void OnTypeChosen();
    void ShowColor();
    QString ChosenType() const;

    COscilloAxisY& m_curve;
    const CDataCenter& m_dataCenter;
    QLineEdit* m_title;
    QLineEdit* m_element;
    QPushButton* m_colorButton;
    QComboBox* m_type;
    QSpinBox* m_decimals;
    QComboBox* m_averaging;
    QCheckBox* m_visible;
    tagColor m_color;
    /// What the user last chose, kept while the element changes the list.
    QString m_lastType;
    /// What the decimals of a REAL were, for a return to REAL.
    std::optional<int> m_lastRealDecimals;
};
