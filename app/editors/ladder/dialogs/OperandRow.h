#pragma once

#include "app/editors/ladder/dialogs/OperandParts.h"
#include "catalogue/XMLHDSetQueryer.h"

#include <QObject>

class CDataCenter;
class QComboBox;
class QGridLayout;
class QLabel;

/// The fields of one operand in the instruction dialog: its kind, then whichever of count, value and index that has.
class COperandRow : public QObject
{
    Q_OBJECT

public:
    /// Takes a row of the grid. The fields are named "kind", "count", "value" and "index" with the row's number.
    COperandRow(QGridLayout& grid, int row, const CDataCenter& dataCenter);

    void Hide();
    /// Offers the operand's kinds, with none chosen. A text that is quoted starts as a pair of quotes; any other, such
    /// as a subroutine's name, is typed bare.
    void Show(const tagOperand& operand, const QString& label, bool quotesText = false);
    bool IsShown() const;

    /// False when the operand is of a kind that the row does not offer.
    bool SetOperand(const tagOperandParts& parts);
    /// Empty, with the focus in the field that is missing, while the operand is not complete.
    QString BuildOperandText() const;

private:
    struct tagChoice
    {
        OperandKind kind = OperandKind::Constant;
        int base = 10;

        bool operator==(const tagChoice&) const = default;
    };

    void AddChoices(OperandKind kind);
    void OnSelChangeOperandKind();
    void HideFields();
    void ConfigureConstant(int base);
    void ConfigureText();
    void ConfigureCount(OperandKind kind);
    void ConfigureRegister(OperandKind kind);
    /// True numbers: the model's, narrowed to what the instruction takes here.
    tagAddressLimit RangeOf(const QString& name) const;

    const CDataCenter& m_dataCenter;
    tagOperand m_operand;
    std::vector<tagChoice> m_choices;
    int m_configuredChoice = -1;
    bool m_quotesText = false;

    QLabel* m_label;
    QComboBox* m_kind;
    QLabel* m_countLabel;
    QLineEdit* m_count;
    CMultiBaseSpin* m_countSpin;
    QLabel* m_valueLabel;
    QLineEdit* m_value;
    CMultiBaseSpin* m_valueSpin;
    QLabel* m_indexLabel;
    QLineEdit* m_index;
    CMultiBaseSpin* m_indexSpin;
};
