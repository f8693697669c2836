#pragma once

#include "app/framework/panes/QLDockablePane.h"
#include "datamodel/core/ErrorCenter.h"

class COutputWnd;
class QTabWidget;
struct tagServices;

/// Mirrors the pages of the error centre, whose output window it is while it lives.
class COutputBar : public CQLDockablePane, public IMessageSink
{
    Q_OBJECT

public:
    explicit COutputBar(const tagServices& services, QWidget* parent = nullptr);
    ~COutputBar() override;

    /// Shows or hides the pane without taking the keyboard.
    void ShowOutputPane(bool show);

    /// Whether a message is being added; asking clears the flag.
    bool TakeAddingFlag() { return std::exchange(m_adding, false); }

    void OnMessageFiled(const tagErrMsg& message) override;
    void OnPageCleared(MessagePage page) override;
    void ShowMessageBox(const tagErrMsg& message) override;

signals:
    /// A message was double-clicked, and the keyboard should go to the editor.
    void sourceVisited();

private:
    void AddPage(MessagePage page, const QString& label);
    void JumpToSource(const COutputWnd& list);

    const tagServices& m_services;
    QTabWidget* m_tabs;
    std::map<MessagePage, COutputWnd*> m_lists;
    bool m_adding = false;
};
