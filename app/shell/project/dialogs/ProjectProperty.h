#pragma once

#include "app/shell/project/ProjectQuestions.h"
#include "catalogue/Almanac.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// Collects what a new project is made of, or shows it for the open one. It looks into the series with queryers of its
/// own and changes nothing but the folder of a new project, which it creates.
class CProjectProperty : public QDialog
{
    Q_OBJECT

public:
    /// For a PLC it reads the model over the open link.
    CProjectProperty(ProjectMode mode, const tagProjectProperties& preset, QWidget* parent = nullptr);

    /// After it was accepted.
    tagProjectProperties GetProperties() const;

    static QString InvalidNameMessage();

    void accept() override;

private:
    void CreateFields();
    QLayout* CreateForm();
    void ShowPreset();
    void SelectModelOfPlc();
    void BuildModelList();
    void ShowModelDescription();
    void Browse();
    void OnNameChanged(const QString& name);

    bool CheckName();
    bool CheckChoices();
    bool PrepareFolder();
    bool Refuse(QWidget& field, const QString& message);
    QString Folder() const;
    QString ProjectPath() const;
    std::optional<tagModule> ChosenModel() const;

    const ProjectMode m_mode;
    const tagProjectProperties m_preset;
    const std::vector<tagModuleLib> m_libraries = g_SupportedModuleQuery();
    tagModuleQueryers m_queryers;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QComboBox* m_series = nullptr;
    QComboBox* m_model = nullptr;
    QLabel* m_modelDescription = nullptr;
    QComboBox* m_language = nullptr;
    QLineEdit* m_description = nullptr;
};
