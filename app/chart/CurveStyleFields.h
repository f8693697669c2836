#pragma once

#include "catalogue/records/DataType.h"
#include "platform/Color.h"

#include <QObject>

#include <functional>
#include <optional>

class COscilloAxisY;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

/// The fields that set how a curve looks, as the curve dialogs share them: its colour, the decimals of a REAL and
/// the window of its running mean. The decimals count only for REAL, and come back when REAL is chosen again.
/// It also lays out the rows with which every curve dialog opens.
class CCurveStyleFields : public QObject
{
    Q_OBJECT

public:
    /// The fields are made for the dialog `parent`, and show the curve's settings for the type that `type` tells.
    CCurveStyleFields(const COscilloAxisY& curve, std::function<DataType()> type, QWidget& parent);

    QPushButton& ColorButton() const { return *m_colorButton; }
    QSpinBox& Decimals() const { return *m_decimals; }
    QComboBox& Averaging() const { return *m_averaging; }

    /// The form at the top of a curve dialog, on a panel of its own (its parent widget): the curve's title, its
    /// element under `elementLabel` and the type in which that is read, then the decimals and the averaging window.
    /// The dialog adds its own rows below, the colour's among them. Names the dialog's three fields and gives the
    /// title and the type their widths.
    QFormLayout& MakeCurveForm(QLineEdit& title, QLineEdit& element, const QString& elementLabel,
                               QComboBox& type) const;
    /// After the user chose another type.
    void OnTypeChosen();
    /// The colour, decimals and averaging window into the curve.
    void Store(COscilloAxisY& curve) const;

private:
    void ShowColor();
    bool IsReal() const { return m_type() == DataType::Real; }

    QWidget& m_parent;
    QPushButton* m_colorButton;
    QSpinBox* m_decimals;
    QComboBox* m_averaging;
    tagColor m_color;
    std::function<DataType()> m_type;
    std::optional<int> m_lastRealDecimals;
};
