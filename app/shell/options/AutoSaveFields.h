#pragma once

#include <QWidget>

class QCheckBox;
class QSpinBox;

/// The auto-save switch and its interval, loaded from the settings.
class CAutoSaveFields : public QWidget
{
    Q_OBJECT

public:
    explicit CAutoSaveFields(QWidget* parent = nullptr);

    void Store() const;

private:
    QCheckBox* m_enabled;
    QSpinBox* m_minutes;
};
