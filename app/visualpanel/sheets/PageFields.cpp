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

CXColorButton* g_fColorButton(const QString& objectName, tagColor color)
{
    auto* button = new CXColorButton;
    button->setObjectName(objectName);
    button->SetColor(color);
    return button;
}
