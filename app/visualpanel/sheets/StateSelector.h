#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QPushButton;

/// The choice of the state whose label or image a page shows: a list of every state and a button for each of the
/// first four. It follows a changing number of states and keeps the chosen one where it still exists.
class CStateSelector : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ButtonCount = 4;

    explicit CStateSelector(QWidget* parent = nullptr);

    /// Lists `count` states. With none chosen before, or one that is gone, chooses the first or the new last one and
    /// says so with StateChosen.
    void SetStateCount(int count);
    int GetStateCount() const;
    /// -1 while none is chosen.
    int GetState() const;
    /// As the user does by its button or in the list.
    void ChooseState(int state);

    /// The caption of a state in the list.
    static QString StateText(int state);

signals:
    void StateChosen(int state);

private:
    QComboBox* m_list;
    std::array<QPushButton*, ButtonCount> m_buttons;
};
