#include "app/framework/documents/EditorView.h"

#include <QWidget>

// Apart from the rest of the view's base, which the shell's collaborators use without widgets.
QWidget& CEditorView::Widget()
{
    return dynamic_cast<QWidget&>(*this);
}
