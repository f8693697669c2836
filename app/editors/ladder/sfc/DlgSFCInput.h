#pragma once

#include "app/editors/ladder/sfc/SFCElementDialog.h"
#include "catalogue/records/Instruction.h"
#include "datamodel/program/sfc/SFCElementBase.h"

class CSFCDoc;

/// Edits the address and comment of a step, the name of a ladder block, or the step of a jump or reset.
/// It is accepted only when there is something to change, and only with an address that the chart can take.
class CDlgSFCInput : public CSFCElementDialog
{
    Q_OBJECT

public:
    enum class Mode { New = 0, Modify = 1 };

    /// For an empty address the dialog proposes one.
    CDlgSFCInput(const CSFCDoc& document, SFCKind kind, Mode mode, const QString& address, const QString& comment,
                 QWidget* parent);

    /// A step's symbol is given as its address.
    QString GetAddress() const;

    /// Rejected at once when no step number is left to propose.
    int exec() override;
    void accept() override;

private:
    bool IsStep() const { return m_kind == SFCKind::InitialStep || m_kind == SFCKind::Step; }
    QString AddressLabel() const;
    QString ProposedAddress() const;
    tagValueRange NumberRange() const;
    QString AsAddress(const QString& text) const;
    void AddNumberSpin();
    void OnChangeAddress();
    /// These say why the address cannot be used; empty when it can.
    QString StepRefusal() const;
    QString BlockRefusal() const;

    const CSFCDoc& m_document;
    SFCKind m_kind;
    Mode m_mode;
    QString m_initialAddress;
    QString m_initialComment;
    QLineEdit* m_address;
};
