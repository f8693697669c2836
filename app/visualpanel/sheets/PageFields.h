#pragma once

#include "platform/Color.h"

#include <QString>

class CXColorButton;
class QLabel;
class QWidget;

// Small fields that many property pages have.

/// A line or two that says what the page's current choice does.
QLabel* g_fPageHint(const QString& objectName, const QString& text);

/// The label of a field, whose mnemonic goes to the field.
QLabel* g_fBuddyLabel(const QString& text, QWidget* field);

CXColorButton* g_fColorButton(const QString& objectName, tagColor color);
