#pragma once

#include <QPushButton>

/// A large button that shows a project file with its times and its size.
class CChooseBackupFileButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CChooseBackupFileButton(QWidget* parent = nullptr);

    void SetTitle(const QString& title, QColor color);
    void SetFile(const QString& path);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBackground(QPainter& painter) const;

    QColor m_titleColor;
    QString m_facts;
};
