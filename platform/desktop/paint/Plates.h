// Draws plates. Each pixel's paint follows from its distance to the rounded edge, which makes a soft shadow
// as cheap as a hard rim.
#pragma once

#include "platform/desktop/paint/Bitmap.h"
#include "platform/desktop/paint/PixelRect.h"

namespace brindlemark {

/// One colour from corner to corner.
bool isPlain(const PlateArt& plate);
/// How far its stroke and blur reach beyond its box.
float overhangOf(const PlateArt& plate);
/// The part `box` of the plate, at so many pixels to the unit.
Bitmap drawPlate(const PlateArt& plate, Point scale, const PixelRect& box);

}  // namespace brindlemark
