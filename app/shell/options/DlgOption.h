#pragma once

#include <QDialog>

class CAutoSaveFields;
class CColorButton;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;

/// The user's settings that belong to no project. OK stores them all, or none; the caller then restarts the auto-save
/// timer and reloads the drawing resources.
class CDlgOption : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgOption(QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* CreateGeneralGroup();
    QWidget* CreateNewProjectGroup();
    QWidget* CreateEditorGroup();
    QWidget* CreateColorGroup();
    QLayout* CreateAlignmentFields();
    void AddSwitch(QFormLayout& form, const char* setting, const QString& label);

    bool IsAligning() const;
    void OnAlignmentChosen();
    bool Validate();
    bool Refuse(QWidget& field, const QString& reason);
    void Store() const;

    QComboBox* m_language;
    QComboBox* m_model;
    QComboBox* m_programLanguage;
    QComboBox* m_alignment;
    QSpinBox* m_alignColumn;
    CAutoSaveFields* m_autoSave;
    /// Each is named after its setting.
    std::vector<QCheckBox*> m_switches;
    std::vector<CColorButton*> m_colors;
};
