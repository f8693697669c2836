/*
 * Hands the current image name to the chooser on a click, stores and shows a name it returns, and
 * then emits ImageClicked, which happens even with no chooser set.
 */
#include "app/visualpanel/sheets/ShapeButton.h"

#include <QLineEdit>

CShapeButton::CShapeButton(Chooser choose, QLineEdit* buddy, QWidget* parent)
    : QPushButton(tr("&Image..."), parent), m_choose(std::move(choose)), m_buddy(buddy)
{
    setObjectName("image");
    if (m_buddy)
        m_buddy->setReadOnly(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_choose) {
            if (const std::optional<QString> chosen = m_choose(m_imageName, this))
                SetImageName(*chosen);
        }
        emit ImageClicked();
    });
}

void CShapeButton::SetImageName(const QString& name)
{
    m_imageName = name;
    if (m_buddy)
        m_buddy->setText(name);
}
