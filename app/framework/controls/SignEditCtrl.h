#pragma once

#include <QLineEdit>

/// Takes typed digits, and a minus sign at the start; other characters are dropped without a message.
class CSignEditCtrl : public QLineEdit
{
    Q_OBJECT

public:
    explicit CSignEditCtrl(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
