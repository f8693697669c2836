#pragma once

#include "app/services/commands/CommandTable.h"

#include <QWidget>

class CXMLInsQueryer;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

/// The help: contents and index on the left, the page on the right.
class CHelpWindow : public QWidget
{
    Q_OBJECT

public:
    /// Asked each time, since the project's series may change; may give null.
    using InstructionSource = std::function<const CXMLInsQueryer*()>;

    /// The pages name the commands as their rows have them.
    CHelpWindow(InstructionSource instructions, const std::vector<tagCommandInfo>& commands, QWidget* parent);

    void ShowTopic(const QString& fileName);
    /// Opens the index at the keyword, and its page if it has one.
    void ShowKeyword(const QString& keyword);

private:
    QWidget* CreateIndex();
    QWidget* CreatePageArea();
    void FillIndex();
    void FilterIndex(const QString& text);
    void FollowSelection(QListWidget& list);
    void keyPressEvent(QKeyEvent* event) override;

    InstructionSource m_instructions;
    QTabWidget* m_navigation;
    QListWidget* m_contents;
    QLineEdit* m_keyword;
    QListWidget* m_index;
    QTextBrowser* m_page;
};
