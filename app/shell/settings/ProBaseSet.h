#pragma once

#include "app/shell/settings/ProjectSetPage.h"

class QComboBox;
class QLabel;

/// The project's texts, its default language, and the PLC's series and model.
class CProBaseSet : public CProjectSetPage
{
    Q_OBJECT

public:
    explicit CProBaseSet(tagSheetContext& context);

    bool OnKillActive() override;

private:
    void CreateForm();
    void FillSeries();
    void FillModels();
    void OnSeriesChosen();
    void OnModelChosen();

    const std::vector<tagModuleLib> m_libraries = g_SupportedModuleQuery();
    /// What was set for the project's own series when the user last chose another.
    tagProjectSetEdit m_beforeOtherSeries = m_context.work;
    QLineEdit* m_author;
    QLineEdit* m_version;
    QLineEdit* m_company;
    QLineEdit* m_description;
    QComboBox* m_language;
    QComboBox* m_series;
    QComboBox* m_model;
    QLabel* m_modelDescription;
    QLabel* m_seriesNotice;
};
