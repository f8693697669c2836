#pragma once

#include <QPushButton>

#include <functional>
#include <optional>

class QLineEdit;

/// The button that picks an image of the image libraries for an object. Its buddy shows the image's full name
/// ("System\Lamps\1"). The click reaches the page after the choice, so that the page can show the new image; a
/// cancelled choice keeps the name.
class CShapeButton : public QPushButton
{
    Q_OBJECT

public:
    /// Lets the user choose an image, starting at the current full name; nothing when the user cancels.
    using Chooser = std::function<std::optional<QString>(const QString& current, QWidget* parent)>;

    /// `buddy` may be null; the button then only keeps the name.
    CShapeButton(Chooser choose, QLineEdit* buddy, QWidget* parent = nullptr);

    void SetImageName(const QString& name);
    const QString& GetImageName() const { return m_imageName; }

signals:
    /// After the user's click, chosen or not.
    void ImageClicked();

private:
    Chooser m_choose;
    QLineEdit* m_buddy;
    QString m_imageName;
};
