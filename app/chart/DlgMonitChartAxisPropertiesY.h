#pragma once

#include <QDialog>

class CCurveStyleFields;
class CDataCenter;
class COscilloAxisY;
class QCheckBox;
class QComboBox;
class QLineEdit;

/// Edits the settings of one curve: title, element and its data type, colour, visibility, decimals and the
/// window of the running mean. OK writes them into the curve and leaves its samples alone; Cancel changes nothing.
class CDlgMonitChartAxisPropertiesY : public QDialog
{
    Q_OBJECT

public:
    CDlgMonitChartAxisPropertiesY(COscilloAxisY& curve, const CDataCenter& dataCenter, QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* BuildFields();
    void OnElementChanged();
    void OnTypeChosen();
    QString ChosenType() const;

    COscilloAxisY& m_curve;
    const CDataCenter& m_dataCenter;
    QLineEdit* m_title;
    QLineEdit* m_element;
    QComboBox* m_type;
    QCheckBox* m_visible;
    CCurveStyleFields* m_style = nullptr;
    /// What the user last chose, kept while the element changes the list.
    QString m_lastType;
};
