#pragma once

#include "catalogue/records/Element.h"

class CGDIItems;
class QPainter;
class QPoint;

/// Gives the colour settings their defaults. Three of the chart's follow the palette of this moment.
void RegisterColorDefaults();

/// Fills the cache with everything that ladders and charts are drawn with, in the colours of the settings.
void LoadDrawingResources(CGDIItems& items, const QString& faceName = {});

/// The cache, or one with the colours of the settings when there is none.
const CGDIItems& ItemsOrDefault(const CGDIItems* items);

inline constexpr int ForceMarkWidth = 9;
inline constexpr int ForceMarkHeight = 11;

/// A padlock that shows how an element is forced; nothing for one that is not.
void DrawForceMark(QPainter& painter, const CGDIItems& items, EnumForceQueryResult state, QPoint topLeft);
