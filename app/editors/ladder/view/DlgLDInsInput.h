#pragma once

#include "app/services/commands/CommandTarget.h"

#include <QFrame>

class CAccEditBox;
class CLDDoc;
class QLineEdit;
class QToolButton;
struct tagCompileResult;

/// The line that floats over a ladder and takes an instruction as text. "/" opens a second row for the comment of the
/// first operand. It lies inside the view, so a change of focus or a message box never closes it.
class CDlgLDInsInput : public QFrame, public CCommandTarget
{
    Q_OBJECT

public:
    enum class Mode { Insert = 0, Modify = 1 };

    CDlgLDInsInput(CLDDoc& document, QWidget* parent);

    bool IsOpen() const { return !isHidden(); }
    void Open(Mode mode, const QString& text);
    /// Gives the keyboard back to the view.
    void Close();
    /// Below the cell, given in the parent's coordinates, or above it when there is no room.
    void PlaceAt(const QRect& cell);

signals:
    /// The line has closed, and the instruction's own dialog is to take over.
    void dialogRequested(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateFields();
    void AddTextCommands();
    QString GetLine() const;
    void FocusInstruction();
    void Place();

    void OnChangeInsText();
    void OnInsDialogButton();
    void ShowCommentPart(bool open);
    bool BeginCommentEdit(const QKeyEvent& key);
    void OnOK();
    bool Enter(const tagCompileResult& result);

    CLDDoc& m_document;
    Mode m_mode = Mode::Insert;
    QRect m_cell;
    CAccEditBox* m_instruction = nullptr;
    QToolButton* m_dialogButton = nullptr;
    QLineEdit* m_comment = nullptr;
    QToolButton* m_commentButton = nullptr;
};
