#pragma once

#include "app/framework/completion/CompletionPopup.h"

#include <QLineEdit>

class CACListBox;

/// A line of instruction text that completes its first word, unless the user's settings turn that off.
class CLDAccEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLDAccEdit(InsQueryerSource instructions, QWidget* parent = nullptr);

    /// Runs by itself when the text of a visible field changes.
    void UpdateCompletion();

    CACListBox& GetList() const { return *m_list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InsertCandidate();

    CACListBox* m_list;
    bool m_completionEnabled;
};
