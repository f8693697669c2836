#pragma once

#include "app/editors/ladder/dialogs/EntryDialog.h"
#include "app/editors/ladder/dialogs/OperandParts.h"

class QComboBox;
class QLabel;

/// Enters a contact, a step contact or a coil, with its operand's comment.
class CDlgSimpleIns : public CEntryDialog
{
    Q_OBJECT

public:
    /// The text is a mnemonic, with or without an operand.
    CDlgSimpleIns(const QString& text, ElemKind kind, CLDDoc& document, QWidget* parent = nullptr);

    void accept() override;

private:
    QString HelpInstruction() const override;
    void CreateControls();
    void FillKinds(ElemKind elementKind);
    void ShowOperand(const QString& operand);
    void OnSelChangeKind();
    void UpdateComment();
    /// Empty while no kind is chosen.
    QString BuildOperand() const;

    /// Null when the model has no such instruction.
    const tagInstruction* m_instruction = nullptr;
    QComboBox* m_kind;
    QLineEdit* m_number;
    CMultiBaseSpin* m_numberSpin;
    QLabel* m_indexLabel;
    QLineEdit* m_index;
    CMultiBaseSpin* m_indexSpin;
    QLabel* m_range;
    QLineEdit* m_comment;
};
