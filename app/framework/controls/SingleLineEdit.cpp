#include "app/framework/controls/SingleLineEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

QString CSingleLineEdit::FirstLine(const QString& text)
{
    return text.left(std::ranges::find_if(text, [](QChar c) { return c == '\r' || c == '\n'; }) - text.begin());
}

void CSingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        Paste(QClipboard::Clipboard);
    else
        QLineEdit::keyPressEvent(event);
}

void CSingleLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt knows the actions of its menu only by their texts, in its own translation.
    const char* const qtContext = "QLineEdit";
    const QString pasteText = QCoreApplication::translate(qtContext, "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() == pasteText || action->text().startsWith(pasteText + '\t')) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

void CSingleLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    Paste(QClipboard::Selection);
}

void CSingleLineEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLine;
    firstLine.setText(FirstLine(event->mimeData()->text()));
    QDropEvent cut(event->position(), event->possibleActions(), &firstLine, event->buttons(), event->modifiers());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setAccepted(cut.isAccepted());
    event->setDropAction(cut.dropAction());
}

void CSingleLineEdit::Paste(QClipboard::Mode mode)
{
    if (!isReadOnly())
        insert(FirstLine(QApplication::clipboard()->text(mode)));
}
