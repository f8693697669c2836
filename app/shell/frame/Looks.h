#pragma once

#include <QColor>

#include <span>

/// A style with its colours.
struct tagLook
{
    /// What the setting holds.
    int id;
    /// Untranslated; the context is "Look".
    const char* name;
    const char* style;
    QRgb window;
    QRgb base;
    QRgb highlight;
};

std::span<const tagLook> Looks();

/// The id of the last ApplyLook, in this run or an earlier one.
int StoredLook();

/// Gives the whole program the look and stores its id. An unknown id shows the blue one.
void ApplyLook(int id);
