// Paints one draw list after another, for the window and for snapshots alike. It compares each with the last,
// and paints only where they differ.
#pragma once

#include <utility>
#include <vector>

#include "platform/desktop/paint/PaintTarget.h"
#include "platform/desktop/paint/SpriteCache.h"

namespace brindlemark {

/// The parts of the screen that changed. No two overlap.
using Damage = std::vector<PixelRect>;

class Painter {
public:
    /// `target` must still show the last list, unless it is accelerated or `forgetPicture` has been called.
    /// Returns what was painted: nothing, when the list looks like the last.
    Damage paint(DrawList list, PaintTarget& target);
    /// Makes the next painting a whole one.
    void forgetPicture() { pictureLost_ = true; }

    /// Whether, since the last call, a picture has come or gone. One that only moves does not count.
    bool takeSceneChange() { return std::exchange(sceneChanged_, false); }
    /// The pictures that may soon be shown, most likely first.
    void expect(const std::vector<std::shared_ptr<const Art>>& pictures);
    SpriteCache& sprites() { return sprites_; }

private:
    struct Item {
        DrawCommand command;
        std::vector<Placement> placements;
    };

    void fitTo(const PaintTarget& target);
    void noteScene(const DrawList& list);
    Damage replaceItems(DrawList list);
    void repaint(const PixelRect& area, PaintTarget& target);

    Projection projection_;
    SpriteCache sprites_;
    std::vector<Item> items_;
    std::vector<const Art*> scene_;
    bool pictureLost_ = true, sceneChanged_ = false;
};

}  // namespace brindlemark
