// Draws plates. Each pixel's paint follows from its distance to the rounded edge, which makes a soft shadow
// as cheap as a hard rim.
#pragma once

#include <utility>

#include "platform/desktop/paint/Bitmap.h"
#include "platform/desktop/paint/PixelRect.h"

namespace brindlemark {

/// One colour from corner to corner.
bool isPlain(const PlateArt& plate);
/// How far its stroke and blur reach beyond its box.
float overhangOf(const PlateArt& plate);
/// Where, at so many pixels to the unit, its columns are all alike: from the first up to the second.
std::pair<int, int> evenColumns(const PlateArt& plate, Point scale);
/// The part `box` of the plate, at so many pixels to the unit.
Bitmap drawPlate(const PlateArt& plate, Point scale, const PixelRect& box);

}  // namespace brindlemark
