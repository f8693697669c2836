#pragma once

#include "tests/support/TestSupport.h"

#include <QWidget>

#include <stdexcept>

class QComboBox;

/// The child with that objectName. Throws, which fails the test, when there is none.
template <typename Widget>
Widget& Child(const QObject& parent, const QString& objectName)
{
    auto* child = parent.findChild<Widget*>(objectName);
    if (!child)
        throw std::runtime_error("No child named " + objectName.toStdString());
    return *child;
}

/// Shows the window and waits until it has the keyboard.
void ShowAndActivate(QWidget& window);

/// Clicks the middle of a button, or the indicator of a check box or radio button.
void Click(QWidget& widget);

/// Picks the item of that data in the list as the user does, which also activates it.
void ChooseData(QComboBox& list, int data);

/// Selects all in an edit field and types over it. Unlike QTest::keyClicks it takes any character.
void TypeOver(QWidget& field, const QString& text);

/// Saves the widget's look as build/<preset>/screenshots/<name>.png, for a person to look at; at double scale the name
/// ends in -x2, so that the runs at both scales keep their own.
void SaveScreenshot(QWidget& widget, const QString& name);
void SaveScreenshot(const QImage& image, const QString& name);

/// The pixels of either picture that find none of about the same colour (each channel within `tolerance`) at or next
/// to their place in the other: what two renderers disagree on beyond a pixel's shift.
int PixelsApart(const QImage& one, const QImage& other, int tolerance);
