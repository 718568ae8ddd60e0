// A layout as it was read from a package: the unchanging description that clips are built from.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Art.h"
#include "platform/display/Ease.h"

namespace brindlemark {

/// The properties of an element that keys and tweens can move.
struct Pose {
    using Property = float Pose::*;

    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    float brightness = 1;  ///< below 1 darkens the element and its children

    bool operator==(const Pose&) const = default;
};

/// One property's course over the frames of the parent's timeline.
struct Track {
    struct Key {
        int frame = 1;
        float value = 0;
        Ease ease;
    };

    Pose::Property property = nullptr;
    std::vector<Key> keys;  ///< at least one, by rising frame

    float valueAt(int frame) const;
};

enum class ButtonKind { None, Flat, Sinking };

/// What an arrow says. One that leads on or back turns with the script's direction. One that points at a
/// place on the stage keeps its way in every language, and so does the sign that plays a video, as on every
/// player.
enum class Arrow { None, Spatial, Video, On, Back };

struct Layout {
    struct Label {
        std::string name;
        int frame = 1;
    };

    // Its place in its parent.
    std::string name;
    int from = 1, to = std::numeric_limits<int>::max();
    Pose pose;
    Point pivot;
    std::vector<Track> tracks;
    float rtlShift = 0;  ///< how far to the right it is drawn in a language that reads from the right
    Arrow arrow = Arrow::None;
    bool visible = true;
    bool input = true;
    ButtonKind button = ButtonKind::None;

    // What it is.
    std::string symbol;  ///< the symbol that it is an instance of, if any
    Art art;
    std::optional<Rect> mask;
    std::vector<Layout> children;

    // Its own timeline.
    int frames = 1;
    bool play = false;
    std::vector<Label> labels;
    std::vector<int> stops;
    std::map<int, int> loops;  ///< the frame that playing goes to next, where that is not the following one

    bool existsAt(int parentFrame) const { return parentFrame >= from && parentFrame <= to; }
};

}  // namespace brindlemark
