// A draw list as a picture, with no window.
#pragma once

#include <string>

#include "platform/desktop/paint/Bitmap.h"
#include "platform/display/DrawList.h"

namespace brindlemark {

/// The whole stage, at `scale` pixels to the unit.
Bitmap snapshot(DrawList list, float scale = 1);

bool writePng(const Bitmap& bitmap, const std::string& path);

}  // namespace brindlemark
