#pragma once

#include "app/editors/ladder/dialogs/EntryDialog.h"

class CVSFlexGrid;
class QComboBox;

/// Builds a CALL: a subroutine of the project and an operand for each of its parameters.
class CDlgLDCallIns : public CEntryDialog
{
    Q_OBJECT

public:
    /// With a line the box at the cursor is replaced; without one a new box is inserted.
    CDlgLDCallIns(CLDDoc& document, const QString& initialLine, QWidget* parent = nullptr);

    void accept() override;

private:
    QString HelpInstruction() const override { return "CALL"; }
    void CreateControls();
    void FillSubroutines();
    void OnSelChangeSubroutine();
    void FillParameters(const CLVTData& variables);
    void DistributeParameters();
    /// Nothing, with the cell selected and a message shown, when one is missing or is not one line.
    std::optional<QStringList> CollectParameters();

    Placing m_placing;
    QString m_mnemonic = "CALL";
    QString m_initialName;
    QStringList m_initialParameters;
    int m_shownSubroutine = -1;
    QComboBox* m_subroutine;
    CVSFlexGrid* m_grid;
};
