#pragma once

#include <QObject>
#include <QString>

/// Tells whoever shows it, such as the status bar, why an input was refused. The router's part that documents reach,
/// so that they need none of its widgets.
class CCommandRefusals : public QObject
{
    Q_OBJECT

public:
    /// For an input that is no command but was refused as one is, such as a key typed into a locked editor.
    void ReportRefusal(const QString& message) { emit refused(message); }

signals:
    /// The shortcut of a disabled command was pressed, or another input was refused; `message` says why.
    void refused(const QString& message);
};
