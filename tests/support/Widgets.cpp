#include "tests/support/Widgets.h"

#include "platform/Program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QTest>

void ShowAndActivate(QWidget& window)
{
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.windowHandle()->isExposed(); }));
    window.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
}

void Click(QWidget& widget)
{
    QPoint point = widget.rect().center();
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        point.setX(std::min(widget.height() / 2, 8));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
}

void ChooseData(QComboBox& list, int data)
{
    const int index = list.findData(data);
    ASSERT_GE(index, 0) << list.objectName().toStdString() << " has no " << data;
    list.setCurrentIndex(index);
    emit list.activated(index);
}

void TypeOver(QWidget& field, const QString& text)
{
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Backspace);
    for (const QChar character : text) {
        if (character.unicode() <= u'~')
            QTest::keyClick(&field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(character), {});
    }
}

void SaveScreenshot(QWidget& widget, const QString& name)
{
    SaveScreenshot(widget.grab().toImage(), name);
}

void SaveScreenshot(const QImage& image, const QString& name)
{
    const QDir folder(ProgramFolder() + "/../screenshots");
    const QString scaled =
        qEnvironmentVariable("QT_SCALE_FACTOR", "1") == "1" || name.endsWith("-x2") ? name : name + "-x2";
    EXPECT_TRUE(folder.mkpath(".") && image.save(folder.filePath(scaled + ".png"))) << scaled;
}

int PixelsApart(const QImage& one, const QImage& other, int tolerance)
{
    const auto near = [tolerance](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < tolerance && std::abs(qGreen(a) - qGreen(b)) < tolerance &&
               std::abs(qBlue(a) - qBlue(b)) < tolerance;
    };
    const auto found = [&](const QImage& in, int x, int y, QRgb wanted) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (in.rect().contains(x + dx, y + dy) && near(in.pixel(x + dx, y + dy), wanted))
                    return true;
            }
        }
        return false;
    };
    int apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            apart += !found(other, x, y, one.pixel(x, y)) || !found(one, x, y, other.pixel(x, y));
    }
    return apart;
}
