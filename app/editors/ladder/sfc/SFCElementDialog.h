#pragma once

#include <QDialog>

class QFormLayout;
class QLineEdit;

/// What the dialogs of a chart's elements share: the comment, and a button that leads on to the element's ladder.
class CSFCElementDialog : public QDialog
{
    Q_OBJECT

public:
    QString GetComment() const;
    /// Whether the dialog was left through that button. Opening the ladder is up to the caller.
    bool WantsLadder() const { return m_wantsLadder; }

protected:
    CSFCElementDialog(const QString& comment, bool hasLadder, QWidget* parent);

    QFormLayout& Form() const { return *m_form; }
    QLineEdit& CommentEdit() const { return *m_comment; }

private:
    QFormLayout* m_form;
    QLineEdit* m_comment;
    bool m_wantsLadder = false;
};
