#pragma once

/// The kinds of panel object, by the numbers that documents store. Some tools make objects of another kind: a bar
/// graph is a rectangle, and the lines are polygons.
enum class ObjectType {
    None = 0,
    StaticText = 1,
    StaticImage = 2,
    BitLamp = 3,
    WordLamp = 4,
    ToggleSwitch = 5,
    Numeric = 6,
    BarGraph = 7,
    Line = 8,
    FreeLine = 9,
    LinkedLine = 10,
    Arc = 11,
    Ellipse = 12,
    Pie = 13,
    Rectangle = 14,
    Polygon = 15,
    Translate = 16,
};
