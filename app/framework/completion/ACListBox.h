#pragma once

#include "app/framework/completion/CompletionPopup.h"

class CACListBoxToolTip;
class QScrollBar;

/// Offers the instruction names that match the first word typed, with a tip beside it. It belongs to its owner, watches
/// the owner's keys by itself through a filter on the owner, and hides when the owner loses the focus.
class CACListBox : public CCompletionPopup
{
    Q_OBJECT

public:
    CACListBox(QWidget& owner, InsQueryerSource instructions);

    /// The line starts with the word. Once a blank follows that, only the tip shows. The position is on the screen.
    void UpdateList(const QString& line, int caret, QPoint position);
    /// List and tip.
    void Hide();

    const QStringList& GetCandidates() const { return m_candidates; }
    QString GetSelectedText() const { return m_candidates.value(m_selection); }
    const CACListBoxToolTip& GetTip() const { return *m_tip; }

signals:
    /// The user chose GetSelectedText.
    void accepted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ShowCandidates(QPoint position);
    void Select(int candidate);
    void ShowSelection();
    void Accept();
    bool TakesKey(int key) const;
    bool OnOwnerEvent(QEvent& event);
    bool OnOwnerKey(int key);
    bool OnPointerEvent(const QWidget& target, QEvent& event);

    InsQueryerSource m_instructions;
    CACListBoxToolTip* m_tip;
    /// Its value is the first candidate in sight.
    QScrollBar* m_scrollBar;
    int m_itemHeight;
    QStringList m_candidates;
    int m_selection = -1;
    /// Of the wheel, short of a whole notch.
    int m_wheelTurned = 0;
};
