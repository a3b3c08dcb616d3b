/*
 * Measures text contrast from rendered pixels. strongestTextContrast grabs the same rectangle of
 * root twice, once with the text hidden and once shown, and treats every pixel that changes as
 * text. Each changed pixel is compared with the pixel under it using the WCAG luminance and
 * contrast formulas, and the largest ratio is returned.
 */
#include "textcontrast.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        // sRGB linearisation: linear below the threshold, a 2.4 power above it; channel 255 gives
        // 1.0 and channel 0 gives 0.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio runs from 1 for equal luminance to 21 for black on white: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

double strongestTextContrast(QWidget *root, QWidget *area, const std::function<void(bool)> &showText,
                             int *textPixels)
{
    // area's top-left is mapped into root's coordinates, so the grab includes whatever root paints
    // beneath area.
    const QRect rect(area->mapTo(root, QPoint(0, 0)), area->size());
    auto picture = [root, &rect, &showText](bool on) {
        showText(on);
        return root->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The text-free picture is taken first, so the text is left shown on return.
    const QImage without = picture(false);
    const QImage with = picture(true);
    double strongest = 0;
    *textPixels = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y);
            const QRgb b = without.pixel(x, y);
            // Unchanged pixels are background. Antialiased edge pixels also change, which is why
            // the strongest ratio is kept rather than an average.
            if (a == b)
                continue;
            ++*textPixels;
            strongest = std::max(strongest, contrast(a, b));
        }
    }
    return strongest;
}
