#pragma once

#include "app/editors/ladder/dialogs/EntryDialog.h"
#include "app/editors/ladder/dialogs/OperandRow.h"

class QButtonGroup;
class QCheckBox;

enum class InstructionCategories { Comparisons = 0, All = 1 };

/// Builds a box or a comparison from the model's instructions, operand by operand.
class CDlgLDComplexIns : public CEntryDialog
{
    Q_OBJECT

public:
    CDlgLDComplexIns(CLDDoc& document, InstructionCategories categories, const QString& initialLine,
                     QWidget* parent = nullptr);

    void accept() override;

private:
    enum DataWidth { Plain, Double, Real };

    struct tagForm
    {
        DataWidth width = Plain;
        bool pulse = false;
    };

    QString HelpInstruction() const override;
    void CreateControls();
    QLayout* CreateFormButtons();
    void FillCategories(InstructionCategories categories);
    void OnSelChangeCategory();
    void OnSelChangeInstruction();
    bool SelectInitialInstruction(const QString& name, Qt::MatchFlags match);
    void ShowInitialOperands(const QStringList& operands);

    void SelectInstruction(int index, tagForm form);
    void SetDataWidthButtons(const QString& name);
    void ShowInstructionOperands();
    QString TimerPrecisionText(const QString& name) const;
    /// With the prefix of its width, without the pulse form's P.
    QString InstructionName() const;

    /// Null without a project, and then every list stays empty.
    const CXMLInsQueryer* m_instructions;
    int m_shownInstruction = -1;
    QComboBox* m_category;
    QComboBox* m_instruction;
    QButtonGroup* m_width;
    QCheckBox* m_pulse;
    QLabel* m_description;
    QLabel* m_timerPrecision;
    std::vector<std::unique_ptr<COperandRow>> m_rows;
};
