#pragma once

#include "app/framework/grid/EventListener.h"

#include <functional>

class QWidget;

namespace ns_flexgrid {

/// Edits one cell in place.
class CCellEditor
{
public:
    enum class Move { Previous = -2, Up = -1, None = 0, Down = 1, Next = 2 };
    /// May come more than once for one edit, since hiding the editor takes its focus.
    using EndHandler = std::function<void(bool cancelled, Move move)>;

    /// Hidden, and owned by the parent. Null for a kind that does not exist.
    static CCellEditor* Create(EditorKind kind, QWidget& parent, EndHandler onEnd);
    virtual ~CCellEditor() = default;

    virtual QWidget& Widget() = 0;
    virtual void Activate(bool selectAll) = 0;
    virtual QString GetText() const = 0;
    virtual void SetText(const QString& text) = 0;
    /// The first key typed into a cell that was not being edited.
    virtual void TypeText(const QString& text) = 0;
    virtual void SetItems(const QStringList& items) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;

    void MoveToCell(const tagRect& cell);
    /// As when the editor loses the focus.
    void End(Move move = Move::None) { m_onEnd(m_cancelled, move); }

protected:
    bool m_cancelled = true;

private:
    EndHandler m_onEnd;
};

} // namespace ns_flexgrid
