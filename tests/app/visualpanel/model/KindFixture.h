#pragma once

#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/app/visualpanel/support/XmlFixture.h"

#include <gtest/gtest.h>

constexpr tagColor White{0xFFFFFF};
constexpr tagColor Black{0x000000};
constexpr tagColor Red{0x0000FF};
constexpr tagColor Green{0x00FF00};
constexpr tagColor Blue{0xFF0000};
constexpr tagColor Yellow{0x00FFFF};

/// A running panel that monitors the PLC, with a renderer to draw its objects on.
struct KindTest : testing::Test
{
    KindTest() { container.renderer = canvas.renderer.get(); }

    /// Draws the object as its panel does.
    QImage Draw(CControl& object)
    {
        return canvas.Draw([&] { object.Draw(); });
    }

    /// The pixels in the rectangle that are not white.
    static int Inked(const QImage& picture, const tagRect& rect)
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                count += g_fColorAt(picture, x, y) != White ? 1 : 0;
        }
        return count;
    }

    /// The object's keys after those of the base, as an item holds them.
    static QString KindKeys(const CControl& object)
    {
        const QString all = SavedItem([&](CXmlStorer& storer) { object.SaveXml(storer); });
        const QString lastBaseKey = object.GetVisibleMode() ? "</VisibleElementTag>\n" : "</Visible>\n";
        return all.mid(all.indexOf(lastBaseKey) + lastBaseKey.size()).chopped(QString("</item>\n").size());
    }

    CPanelCanvas canvas{{200, 200}};
    CFakeContainer container;
};
