#pragma once

#include <QDialog>

class CProjectSession;
class QCheckBox;
class QLineEdit;

/// Searches the project's programs, and lists the hits on the output pane's search page.
class CDLGProFind : public QDialog
{
    Q_OBJECT

public:
    /// Without an initial text it offers the last one.
    CDLGProFind(CProjectSession& session, const QString& initialText, QWidget* parent = nullptr);

    void accept() override;

private:
    QCheckBox* CreateOption(const char* setting, const QString& objectName, const QString& text);
    void Search();

    CProjectSession& m_session;
    std::vector<std::pair<const char*, QCheckBox*>> m_settings;
    QLineEdit* m_text;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QCheckBox* m_instructionLists;
    QCheckBox* m_ladders;
    QCheckBox* m_charts;
};
