#pragma once

#include "app/framework/completion/CompletionPopup.h"
#include "catalogue/records/Instruction.h"

/// Where the caret stands in a line of instruction text.
struct tagCaretContext
{
    /// Empty in a comment.
    QString mnemonic;
    /// From 0, the blanks before an operand included; -1 up to the end of the mnemonic.
    int operand = -1;

    static tagCaretContext Of(const QString& line, int caret);
    bool operator==(const tagCaretContext&) const = default;
};

/// Shows an instruction's syntax, description and operands, and highlights the operand being typed.
class CACListBoxToolTip : public CCompletionPopup
{
    Q_OBJECT

public:
    /// The tip keeps clear of the list while that is visible.
    CACListBoxToolTip(QWidget& list, InsQueryerSource instructions);

    /// Hides the tip when there is nothing to say. The position is on the screen.
    void Show(const QString& line, int caret, QPoint position);

    const QString& GetKeyword() const { return m_detail.Keyword; }
    int GetOperandIndex() const { return m_operand; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList Lines() const;
    QSize SizeOf(const QString& line) const;
    QPoint KeptOnScreen(QPoint position, QSize size) const;
    void HighlightOperandWord(QPainter& painter, const QString& syntaxLine, const QRect& lineRect) const;

    const QWidget& m_list;
    InsQueryerSource m_instructions;
    LDAccInsDetail m_detail;
    int m_operand = -1;
    int m_wrapWidth = 0;
};
