#pragma once

#include <QObject>

/// Qt's own file dialog writes sizes and dates in the system's locale, whatever the program speaks. Once this is
/// installed on the application, every such dialog writes them in the default locale, which follows the language.
class CFileDialogLocale : public QObject
{
public:
    using QObject::QObject;

    /// Once for each application; again does nothing.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
