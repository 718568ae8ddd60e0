// The little bounce with which a dialog appears.
#pragma once

namespace brindlemark {

class Clip;
class Owner;

/// Grows `dialog` to its full size about its pivot. Over a paused level, where nothing moves, it does
/// nothing.
void popIn(const Owner& owner, Clip& dialog);

}  // namespace brindlemark
