#pragma once

#include "platform/Color.h"

#include <QObject>

#include <functional>
#include <optional>

class COscilloAxisY;
class QComboBox;
class QFormLayout;
class QPushButton;
class QSpinBox;

/// The fields that set how a curve looks, as the curve dialogs share them: its colour, the decimals of a REAL and
/// the window of its running mean. The decimals count only for REAL, and come back when REAL is chosen again.
class CCurveStyleFields : public QObject
{
    Q_OBJECT

public:
    /// The fields are made for the dialog `parent`, and show the curve's settings for the type that `typeName` tells.
    CCurveStyleFields(const COscilloAxisY& curve, std::function<QString()> typeName, QWidget& parent);

    QPushButton& ColorButton() const { return *m_colorButton; }
    QSpinBox& Decimals() const { return *m_decimals; }
    QComboBox& Averaging() const { return *m_averaging; }

    /// The rows of the decimals and of the averaging window.
    void AddRows(QFormLayout& form) const;
    /// After the user chose another type.
    void OnTypeChosen();
    /// The colour, decimals and averaging window into the curve.
    void Store(COscilloAxisY& curve) const;

private:
    void ShowColor();

    QWidget& m_parent;
    QPushButton* m_colorButton;
    QSpinBox* m_decimals;
    QComboBox* m_averaging;
    tagColor m_color;
    std::function<QString()> m_typeName;
    std::optional<int> m_lastRealDecimals;
};
