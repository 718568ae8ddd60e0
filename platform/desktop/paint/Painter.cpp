/*
 * Repaints the parts of a target where a draw list differs from the one before. paint() first fits
 * the projection to the target, because a change there empties the kept items; it then matches the
 * commands against items_ to collect damage, and repaint() draws each damaged area from its
 * topmost opaque cover upwards. Items that stay keep their placements, along with the bitmaps
 * already fetched for them.
 */
#include "platform/desktop/paint/Painter.h"

#include <utility>

namespace brindlemark {
namespace {

void addDamage(Damage& damage, const std::vector<Placement>& placements) {
    if (placements.empty()) return;
    // Only the first and last bounds are read, so together they have to enclose all the placements
    // between them.
    PixelRect area = placements.front().bounds.united(placements.back().bounds);
    const auto touches = [&area](const PixelRect& other) { return other.overlaps(area); };
    // The box around two rectangles also takes in corners that neither had, so it may now touch
    // one that was passed over. The search therefore starts again after each merge, which keeps
    // the damage free of overlaps.
    for (auto other = std::ranges::find_if(damage, touches); other != damage.end();
         other = std::ranges::find_if(damage, touches)) {
        area = area.united(*other);
        damage.erase(other);
    }
    damage.push_back(area);
}

}  // namespace

Damage Painter::paint(DrawList list, PaintTarget& target) {
    fitTo(target);
    dropHiddenHalos(list);
    noteScene(list);
    Damage damage = replaceItems(std::move(list));
    // The exchange stands first so that the flag is cleared on every call. An accelerated target
    // keeps nothing of the last frame, so any damage there becomes the whole screen, while none
    // still means no painting.
    if (std::exchange(pictureLost_, false) || (target.isAccelerated() && !damage.empty()))
        damage = {projection_.screen};
    for (const PixelRect& area : damage) repaint(area, target);
    sprites_.trim();
    return damage;
}

void Painter::expect(const std::vector<std::shared_ptr<const Art>>& pictures) {
    std::vector<Sprite> wanted;
    for (const auto& art : pictures) {
        Sprite sprite = projection_.spriteFor({.art = art});
        if (!sprite.box().empty()) wanted.push_back(std::move(sprite));
    }
    sprites_.expect(wanted);
    sprites_.trim();
}

void Painter::fitTo(const PaintTarget& target) {
    const Projection projection{target.extent(), target.isAccelerated() ? kPackedScale : INFINITY};
    // Placements and sprites were made for the old projection, so none can be reused. With scene_
    // emptied, the next list that has a picture counts as a scene change.
    if (std::exchange(projection_, projection) == projection) return;
    items_.clear();
    scene_.clear();
    sprites_.reset(projection.screen);
    forgetPicture();
}

void Painter::noteScene(const DrawList& list) {
    std::vector<const Art*> scene;
    for (const DrawCommand& command : list) {
        if (std::holds_alternative<PictureArt>(*command.art)) scene.push_back(command.art.get());
    }
    // Stays set until takeSceneChange() reads it. Addresses are compared in drawing order, so two
    // pictures that change places count as well.
    sceneChanged_ = sceneChanged_ || scene != scene_;
    scene_ = std::move(scene);
}

/// Commands that both lists have, in the same order, look as they did. The rest, old and new, are the damage.
Damage Painter::replaceItems(DrawList list) {
    Damage damage;
    std::vector<Item> old = std::exchange(items_, {});
    items_.reserve(list.size());
    auto next = old.begin();
    const auto dropUpTo = [&](auto end) {
        for (; next != end; ++next) addDamage(damage, next->placements);
    };

    // `next` only moves forward. Old A B C against new A C D keeps A, finds C beyond B and so
    // damages B, then adds D as new.
    for (DrawCommand& command : list) {
        const auto same =
            std::find_if(next, old.end(), [&](const Item& item) { return item.command == command; });
        if (same == old.end()) {
            auto placements = projection_.place(command);
            addDamage(damage, placements);
            items_.push_back({std::move(command), std::move(placements)});
        } else {
            dropUpTo(same);
            items_.push_back(std::move(*next++));
        }
    }
    dropUpTo(old.end());
    return damage;
}

void Painter::repaint(const PixelRect& area, PaintTarget& target) {
    const auto hidesArea = [&area](const Placement& placement) {
        return placement.opaque && placement.bounds.covers(area);
    };
    const auto cover = std::find_if(items_.rbegin(), items_.rend(), [&](const Item& item) {
        return std::ranges::any_of(item.placements, hidesArea);
    });
    const bool covered = cover != items_.rend();
    if (!covered) target.clear(area);

    // A reverse iterator's base() is one past its item, so std::prev gives the cover itself. What
    // lies beneath it is skipped.
    for (auto item = covered ? std::prev(cover.base()) : items_.begin(); item != items_.end(); ++item) {
        for (Placement& placement : item->placements) {
            const PixelRect part = placement.bounds.intersected(area);
            if (part.empty()) continue;
            if (!placement.bitmap) placement.bitmap = sprites_.get(placement.sprite);
            target.draw(placement.bitmap,
                        {placement.matrix, part, item->command.alpha, item->command.brightness});
        }
    }
}

}  // namespace brindlemark
