#pragma once

#include <QIcon>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <map>
#include <string_view>

class CMonitChartData;
class COscilloAxisY;

/// The curves of a chart as cards: title, element, colour, data type and latest sample. A click selects a card, a
/// double click edits its curve, and one beside the cards adds a curve, as does the button after the last card while
/// there is room. When the cards do not all fit, buttons at both ends and the wheel scroll them.
class CMonitChartControlBarX : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CardWidth = 148;
    // Hit codes besides a card's index.
    static constexpr int HitNothing = -1;
    static constexpr int HitAdd = -200;
    static constexpr int HitBack = -201;
    static constexpr int HitForward = -202;

    explicit CMonitChartControlBarX(QWidget* parent = nullptr);

    /// The scroll position, the selection and the pointer start at the first card.
    void SetChartData(CMonitChartData* data);
    void SetMonitorMode(bool monitoring) { m_monitoring = monitoring; }
    bool IsMonitorMode() const { return m_monitoring; }
    /// Below the plot the cards run in a row, beside it in a column.
    void SetHorizontal(bool horizontal);
    bool IsHorizontal() const { return m_horizontal; }
    QSize GetPreferredSize() const { return {CardWidth, m_cardHeight}; }
    /// Repaints are merged into one within a short while.
    void RequestRepaint();

    int GetCount() const;
    int GetSelectedIndex() const { return Clamp(m_selected); }
    /// Gives the previous selection.
    int SetSelectedIndex(int index);
    COscilloAxisY* GetCurveAt(int index) const;

    int FirstShown() const { return m_firstShown; }
    int Hovered() const { return m_hovered; }
    bool IsAddButtonShown() const { return m_addShown; }
    bool CanScrollBack() const;
    bool CanScrollForward() const;
    int HitTest(QPoint point) const;
    /// What a card shows, line by line.
    QStringList CardLines(int index) const;

    QSize sizeHint() const override { return GetPreferredSize(); }

signals:
    /// The user clicked a card.
    void selectionChanged(int index);
    void editRequested();
    void addRequested();
    /// For the menu of the monitor mode, at a screen position.
    void contextMenuRequested(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int Clamp(int index) const;
    void LayOutParts();
    void DrawCards(class QPainter& painter);
    void DrawCard(QPainter& painter, const QRect& card, int index);
    void DrawLine(QPainter& painter, const QRect& box, const QString& text);
    void DrawButton(QPainter& painter, const QRect& button, bool hovered, bool enabled, const char* icon);
    bool Scroll(int by);
    void BringSelectedIntoView();
    int ItemsLength() const;
    int CardLength() const;

    CMonitChartData* m_data = nullptr;
    QTimer m_repaint;
    QRect m_items;
    QRect m_back;
    QRect m_forward;
    QRect m_add;
    int m_fullyVisible = 0;
    bool m_addShown = false;
    int m_lineHeight = 14;
    int m_cardHeight = 54;
    int m_firstShown = -1;
    int m_hovered = HitNothing;
    int m_selected = -1;
    bool m_horizontal = false;
    bool m_monitoring = false;
    std::map<std::string_view, QIcon> m_icons;
    std::map<QString, QStaticText> m_texts;
};
