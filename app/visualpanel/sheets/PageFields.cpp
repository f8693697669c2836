#include "app/visualpanel/sheets/PageFields.h"

#include "app/visualpanel/sheets/ColorButton.h"

#include <QLabel>

QLabel* g_fPageHint(const QString& objectName, const QString& text)
{
    auto* hint = new QLabel(text);
    hint->setObjectName(objectName);
    hint->setWordWrap(true);
    return hint;
}

QLabel* g_fBuddyLabel(const QString& text, QWidget* field)
{
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

CXColorButton* g_fColorButton(const QString& objectName, tagColor color)
{
    auto* button = new CXColorButton;
    button->setObjectName(objectName);
    button->SetColor(color);
    return button;
}
