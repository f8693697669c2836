#pragma once

#include "app/framework/documents/EditorView.h"

#include <QWidget>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

/// What both pages of the find sheet have: the text to look for, two options, and buttons to the right of them.
class CSearchPage : public QWidget
{
    Q_OBJECT

public:
    /// Shows the sheet's texts. The options are the page's own.
    virtual void Activate(const tagFindRequest& texts);
    /// Copies what the page shows into the request.
    virtual void ReadControls(tagFindRequest& request) const;

    QString GetFindWhat() const;
    void FocusFindText();

signals:
    void requested(FindAction action, bool searchDown);
    void cancelled();

protected:
    CSearchPage();

    QLineEdit* AddTextField(const QString& label, const QString& name);
    QPushButton* AddButton(const QString& text, const QString& name, const std::function<void()>& action);

    bool CheckFindText();
    /// Says why, and leads the user to the field. Always false.
    bool Refuse(const QString& reason, QLineEdit& field);

private:
    QFormLayout* m_fields;
    QVBoxLayout* m_buttons;
    QLineEdit* m_findWhat = nullptr;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
};

class CFindPage : public CSearchPage
{
    Q_OBJECT

public:
    CFindPage();

    void Activate(const tagFindRequest& texts) override;

private:
    void Find(bool down);

    QPushButton* m_findUp;
    QPushButton* m_findDown;
};

/// Always works towards the start.
class CReplacePage : public CSearchPage
{
    Q_OBJECT

public:
    CReplacePage();

    void Activate(const tagFindRequest& texts) override;
    void ReadControls(tagFindRequest& request) const override;
    void EnableReplace(bool enabled);

private:
    void Find();
    void Replace(FindAction action);
    bool CheckReplacement();

    QLineEdit* m_replaceWith;
    QPushButton* m_find;
    QPushButton* m_replace;
    QPushButton* m_replaceAll;
};
