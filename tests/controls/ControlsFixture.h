#pragma once
// Ground for the control tests: the application object, a known palette (classic grey
// face, white light, mid-grey shadow, black text) and helpers to read what a widget shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "controls/Paleta.h"
#include "equipment/TestApp.h"
#include "model/AmountUnit.h"

namespace korvo::test {

inline constexpr Colour kFace = MakeColour(192, 192, 192);
inline constexpr Colour kLight = MakeColour(255, 255, 255);
inline constexpr Colour kShadow = MakeColour(128, 128, 128);
inline constexpr Colour kText = MakeColour(0, 0, 0);

inline QColor Q(Colour c) { return QColor(ColourRed(c), ColourGreen(c), ColourBlue(c)); }

inline QPalette ClassicPalette()
{
    QPalette p = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Button, Q(kFace));
        p.setColor(group, QPalette::Light, Q(kLight));
        p.setColor(group, QPalette::Dark, Q(kShadow));
        p.setColor(group, QPalette::ButtonText, Q(kText));
        p.setColor(group, QPalette::Window, Q(MakeColour(10, 20, 30)));
    }
    return p;
}

// What the widget shows, as colours.
class Shot {
public:
    explicit Shot(QWidget& w) : image_(w.grab().toImage().convertToFormat(QImage::Format_RGB32)) {}
    Colour At(int x, int y) const
    {
        const QRgb p = image_.pixel(x, y);
        return MakeColour(qRed(p), qGreen(p), qBlue(p));
    }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Bounding box of the pixels of one colour (empty QRect when there are none).
    QRect BoxOf(Colour c) const
    {
        QRect box;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (At(x, y) == c)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    int Count(Colour c) const
    {
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                n += At(x, y) == c;
        return n;
    }
    // Saves the picture for a look by eye (in the test's working folder).
    void Save(const QString& name) const { image_.save(QDir::current().filePath(name + ".png")); }

private:
    QImage image_;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        QApplication::setPalette(ClassicPalette());
        IniciarPaleta();
    }
};

} // namespace korvo::test
