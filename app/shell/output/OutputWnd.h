#pragma once

#include "app/services/commands/CommandTarget.h"
#include "catalogue/records/ErrMsg.h"

#include <QListWidget>
#include <QTimer>

/// The list of one page of the error centre.
class COutputWnd : public QListWidget, public CCommandTarget
{
    Q_OBJECT

public:
    explicit COutputWnd(MessagePage page, QWidget* parent = nullptr);

    MessagePage GetPage() const { return m_page; }

    /// Lists the message with that key and selects it.
    void AddLine(int key, const QString& text);
    /// The key of the selected message, or -1. A message without a text has no line, so this is not always the row.
    int CurrentKey() const;
    /// Empties the error centre's page too.
    void Empty();

private:
    MessagePage m_page;
    int m_newestLine = -1;
    /// Selecting lays the whole list out, so a flood of messages selects only its last.
    QTimer m_selectTimer;
};
