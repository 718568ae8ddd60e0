// A stage flattened into what a painter has to draw, from back to front.
// Two lists that are equal look the same, so a painter can compare them to find what changed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Art.h"

namespace brindlemark {

class Stage;

struct DrawCommand {
    std::shared_ptr<const Art> art;  ///< a picture, a plate or a text
    Matrix transform;                ///< from the element's units to the stage's
    Rect clip = kStageRect;          ///< nothing is painted outside it
    float alpha = 1;
    float brightness = 1;      ///< below 1 on a pressed button, or in a darkened element
    std::optional<Glow> glow;  ///< when set, only the halo of the art is painted
    std::string text;
    int language = 0;

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

/// Adds what `stage` shows now to the end of `list`.
void appendDrawing(Stage& stage, DrawList& list);

}  // namespace brindlemark
