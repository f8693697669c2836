#pragma once

#include <QClipboard>
#include <QLineEdit>

/// A field for one line: what is pasted or dropped into it is cut at its first line break, as a one-line field always
/// did. A text that is set keeps its line breaks, so that storing it again changes nothing.
class CSingleLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    static QString FirstLine(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Paste(QClipboard::Mode mode);
};
