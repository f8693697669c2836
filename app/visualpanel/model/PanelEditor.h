#pragma once

#include "app/framework/undo/ActionHistory.h"
#include "app/visualpanel/model/PanelActions.h"

#include <QObject>

#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CVisualPanelCtx;

/// What the user changes on a panel while it is designed: the selection, and the objects through the four edits that
/// the history takes back.
///
/// Inside a transaction the edits are only recorded, and the commit carries them out as one undo step. Each change is
/// announced at once, so the window repaints and tells of it after the current event; the selection changes only here,
/// and each change of it is announced as well.
class CPanelEditor : public QObject, public IPanelEdits
{
    Q_OBJECT

public:
    explicit CPanelEditor(CVisualPanelCtx& panel);

    /// To read: the objects change through the edits below.
    const CVisualPanelCtx& Panel() const { return m_panel; }

    // The selection, in the order in which its objects were chosen.
    const std::vector<CControl*>& Selection() const { return m_selection; }
    bool IsSelected(const CControl* object) const;
    /// Of those objects that are on the panel, each once; announced when the selection is not what it was.
    void Select(std::vector<CControl*> objects);
    void SelectAll();
    tagRect GetSelectionBounds() const;

    // The edits.
    [[nodiscard]] CActionTransaction BeginTransaction() { return CActionTransaction(m_history); }
    bool AddObject(std::unique_ptr<CControl>& object) override;
    /// Another object of the selection, the topmost, is selected when the last selected one goes.
    std::unique_ptr<CControl> RemoveObject(CControl* object) override;
    bool ChangeObject(CControl* object, const CControl& state) override;
    bool MoveObject(CControl* object, const tagRect& rect) override;
    /// A free ObjectID that no edit of the open transaction has taken yet.
    int ReserveObjectID();
    /// Keeps the ObjectID from those that ReserveObjectID hands out; false when it is kept already.
    bool KeepObjectID(int objectId) { return m_reservedIds.insert(objectId).second; }
    /// Frees the ObjectIDs that a transaction or a loading kept.
    void ReleaseReservedIds()
    {
        m_reservedIds.clear();
        m_unreservedFrom = 1;
    }
    /// The objects in this drawing order, the first at the bottom; the order is no undo step.
    void Reorder(const std::vector<CControl*>& order);
    /// As one undo step.
    void DeleteSelection();

    const CActionHistory& History() const { return m_history; }
    /// True when there was a step to take.
    bool Undo();
    bool Redo();
    /// Before the panel's objects go: the steps refer to them, and may hold some.
    void ClearHistory() { m_history.Clear(); }

signals:
    /// An edit was carried out, undone or redone, or the drawing order changed.
    void objectsChanged();
    /// The selection is another: chosen, or an object of it went.
    void selectionChanged();

private:
    /// Inside a transaction: the action is recorded, and the edit waits for the commit.
    bool MaybeRecord(std::unique_ptr<CActionBase> action);

    // The removals of one step are carried out as a whole: the objects that go leave the drawing order in one pass,
    // the objects that refer to others hear of them once, and they and the selection are announced once.
    // Every object hears of the removals that happened while it was on the panel, and the selection ends as it would
    // after the edits one by one.
    void BeginStep();
    void EndStep();
    void NoteObjectsChanged();
    /// Of the removals so far in the step, those it was on the panel for.
    void TellRemovals(CControl& object) const;

    int m_stepDepth = 0;
    bool m_objectsChanged = false;
    /// Counts the additions and removals of the step.
    std::size_t m_stepEdits = 0;
    /// When each ObjectID of a possible reference target last left the panel in the step, and when each object that
    /// the step added came.
    std::unordered_map<int, std::size_t> m_removedAt;
    std::unordered_map<const CControl*, std::size_t> m_addedAt;
    std::vector<CControl*> m_selectionBefore;
    /// Once an object has gone: the objects of m_selection that are left.
    bool m_selectionFollowed = false;
    std::unordered_set<const CControl*> m_selectedLeft;
    /// The selection is the topmost object, whichever it is.
    bool m_topmostSelected = false;

    CVisualPanelCtx& m_panel;
    CActionHistory m_history;
    std::vector<CControl*> m_selection;
    std::set<int> m_reservedIds;
    /// While ObjectIDs are kept, every ObjectID below it is taken or kept.
    int m_unreservedFrom = 1;
};
