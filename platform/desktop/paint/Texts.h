// Sets text in its box with Pango: it wraps between words, then shrinks, to fit.
#pragma once

#include <string>

#include "platform/desktop/paint/Bitmap.h"
#include "platform/desktop/paint/PixelRect.h"

namespace brindlemark {

struct TextFit {
    float size = 0;  ///< after shrinking
    int lines = 0;
    /// False when, even at the smallest size, it overflows its box or has a word broken.
    bool fits = false;
    int missingGlyphs = 0;
    bool rightToLeft = false;
};

/// Opens the fonts of every script now. Left until they are first shown, that would take longer than a frame.
void openFonts();

/// How `text` comes out in its box, whatever the size of the window.
TextFit fitText(const TextStyle& style, const std::string& text, int language);

/// Where its letters and their outline come out, in the units of its box.
Rect inkOf(const TextStyle& style, const std::string& text, int language);
/// How far accents, tails and the outline may reach beyond the box.
float overhangOf(const TextStyle& style);
/// The part `box` of the text, at so many pixels to the unit.
Bitmap drawText(const TextStyle& style, const std::string& text, int language, Point scale,
                const PixelRect& box);

}  // namespace brindlemark
