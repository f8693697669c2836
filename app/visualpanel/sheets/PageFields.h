#pragma once

#include "platform/Color.h"

#include <QString>

class CXColorButton;
class QLabel;

// Small fields that many property pages have.

/// A line or two that says what the page's current choice does.
QLabel* g_fPageHint(const QString& objectName, const QString& text);

CXColorButton* g_fColorButton(const QString& objectName, tagColor color);
