/*
 * Explains the instruction on the typed line. Show finds the mnemonic and operand at the caret,
 * looks the instruction up, copies its record and sizes the window from Lines. paintEvent later
 * lays out the same Lines at the same m_wrapWidth, so that width has to be set before anything is
 * measured, and both must keep using SizeOf.
 */
#include "app/framework/completion/ACListBoxToolTip.h"

#include "catalogue/XMLInsQueryer.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr QRgb GradientEnd = qRgb(228, 229, 240);
constexpr QRgb OperandHighlight = qRgb(196, 250, 156);
constexpr int Inset = 4;
constexpr QSize Padding(10, 8);
constexpr int Gap = 2;
constexpr int CaretLineHeight = 22;
// Must match Lines, which puts the syntax and the description ahead of the operands.
constexpr int FirstOperandLine = 2;

QRegularExpressionMatchIterator WordsOf(const QString& text, qsizetype from = 0)
{
    static const QRegularExpression word("[^ \\t\\r\\n]+");
    return word.globalMatch(text, from);
}

} // namespace

// In "ADD A B", a caret at 3 gives -1, at 4 or 5 operand 0, and at 6 or 7 operand 1. A caret
// before the mnemonic still finds it, with -1.
tagCaretContext tagCaretContext::Of(const QString& line, int caret)
{
    tagCaretContext context;
    for (const QRegularExpressionMatch& word : WordsOf(line)) {
        const bool isMnemonic = context.mnemonic.isEmpty();
        if (!isMnemonic && caret <= word.capturedStart())
            break;
        // Only words up to the caret get here, so a comment further right does not matter.
        if (word.captured().contains("//"))
            return {};
        if (isMnemonic)
            context.mnemonic = word.captured();
        // The second test keeps a caret beyond the text on the last word.
        if (caret <= word.capturedEnd() || word.capturedEnd() == line.size())
            break;
        ++context.operand;
    }
    return context;
}

CACListBoxToolTip::CACListBoxToolTip(QWidget& list, InsQueryerSource instructions)
    : CCompletionPopup(list), m_list(list), m_instructions(std::move(instructions))
{
    setObjectName("completionTip");
}

void CACListBoxToolTip::Show(const QString& line, int caret, QPoint position)
{
    const tagCaretContext context = tagCaretContext::Of(line, caret);
    const CXMLInsQueryer* instructions = context.mnemonic.isEmpty() ? nullptr : m_instructions();
    const LDAccInsDetail* detail = instructions ? instructions->LookupInstruction(context.mnemonic) : nullptr;
    // One past the last operand is allowed: with two operands, index 2 still shows the tip,
    // without a highlight, and 3 hides it.
    if (!detail || context.operand > detail->OperandTexts.size()) {
        hide();
        return;
    }
    // A copy, so painting does not go back to the catalogue.
    m_detail = *detail;
    m_operand = context.operand;
    // Narrow enough to fit on one side of the list or the other.
    m_wrapWidth = (ScreenAt(position).width() - m_list.width()) / 2 - Padding.width() - Gap;

    QSize size(0, 0);
    for (const QString& text : Lines()) {
        const QSize lineSize = SizeOf(text);
        size = {std::max(size.width(), lineSize.width()), size.height() + lineSize.height()};
    }
    size += Padding;
    ShowAt({KeptOnScreen(position, size), size});
}

QStringList CACListBoxToolTip::Lines() const
{
    return QStringList{tr("Syntax: %1").arg(m_detail.Syntax), tr("Function: %1").arg(m_detail.Description)} +
           m_detail.OperandTexts;
}

QSize CACListBoxToolTip::SizeOf(const QString& line) const
{
    // The height of 0 does not limit the result; only the width makes the text wrap.
    return fontMetrics().boundingRect({0, 0, m_wrapWidth, 0}, Qt::TextWordWrap, line).size();
}

QPoint CACListBoxToolTip::KeptOnScreen(QPoint position, QSize size) const
{
    const QRect screen = ScreenAt(m_list.isVisible() ? m_list.pos() : position);
    const QPoint end(screen.x() + screen.width(), screen.y() + screen.height());
    // Beside a visible list the tip flips to its left: list at 1700, tip 300 wide, new x = 1398.
    // Without a list it moves to the screen's right edge, or above the caret's line.
    const QPoint reference = m_list.isVisible() ? m_list.pos() : QPoint(end.x(), position.y() - CaretLineHeight);
    if (position.x() + size.width() > end.x())
        position.setX(reference.x() - size.width() - Gap);
    if (position.y() + size.height() > end.y())
        position.setY(reference.y() - size.height());
    return position;
}

void CACListBoxToolTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setStops({{0, Qt::white}, {1, QColor(GradientEnd)}});
    painter.fillRect(rect(), background);
    painter.setPen(Qt::black);

    const QStringList lines = Lines();
    const bool highlighted = m_operand >= 0 && m_operand < m_detail.OperandTexts.size();
    int top = Inset;
    for (int index = 0; index < lines.size(); ++index) {
        const QRect lineRect(Inset, top, m_wrapWidth, SizeOf(lines[index]).height());
        // Both highlights are filled before the text is drawn, or they would cover it.
        if (highlighted && index == 0)
            HighlightOperandWord(painter, lines[index], lineRect);
        if (highlighted && index == FirstOperandLine + m_operand)
            painter.fillRect(0, top, width(), lineRect.height(), QColor(OperandHighlight));
        painter.drawText(lineRect, Qt::TextWordWrap, lines[index]);
        top += lineRect.height();
    }
    DrawFrame(painter);
}

void CACListBoxToolTip::HighlightOperandWord(QPainter& painter, const QString& syntaxLine, const QRect& lineRect) const
{
    int operand = -1;
    // Starts at the syntax itself, so the words of the translated label are not counted.
    for (const QRegularExpressionMatch& word : WordsOf(syntaxLine, syntaxLine.lastIndexOf(m_detail.Syntax))) {
        // The count starts at -1 for the mnemonic: in "ADD A B", operand 1 is the third word.
        if (operand++ != m_operand)
            continue;
        const QFontMetrics metrics = fontMetrics();
        painter.fillRect(lineRect.x() + metrics.horizontalAdvance(syntaxLine.left(word.capturedStart())), lineRect.y(),
                         metrics.horizontalAdvance(word.captured()), metrics.height(), QColor(OperandHighlight));
    }
}
