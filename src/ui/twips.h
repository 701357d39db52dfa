#pragma once

#include <QRect>

/// Windows are laid out in twips: 1/1440 inch, 15 to the logical pixel.
namespace tamvo {

inline constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr int ToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

struct Extent {
    int width = 0;
    int height = 0;

    QSize Pixels() const { return {ToPixels(width), ToPixels(height)}; }
};

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect Pixels() const { return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)}; }
};

} // namespace tamvo
