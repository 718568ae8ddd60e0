// Where a clip lies, and what a press on it hits.
#include "platform/display/Clip.h"

namespace brindlemark {

Matrix Clip::transform() const {
    Matrix matrix = Matrix::about(layout_->pivot, pose_.scaleX, pose_.scaleY, pose_.rotation);
    // The position is added after scaling and turning about the pivot, so it moves the clip in its
    // parent's units, whatever the scale.
    matrix.tx += pose_.x;
    matrix.ty += pose_.y;
    return matrix;
}

Matrix Clip::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

Point Clip::fromStage(Point onStage) const {
    // A clip scaled to zero has no inverse; the point then comes back unchanged.
    return stageTransform().inverse().value_or(Matrix{}).apply(onStage);
}

Rect Clip::boundsUnder(const Matrix& matrix) const {
    Rect box = matrix.apply(boundsOf(layout_->art));
    for (const ClipPtr& child : children_) {
        // Each child gets the full matrix down to its own units, so the boxes are joined in the
        // target's axes and no box is boxed again after a turn.
        if (child->visible_) box = box.united(child->boundsUnder(matrix * child->transform()));
    }
    return layout_->mask ? box.intersected(matrix.apply(*layout_->mask)) : box;
}

Clip* Clip::hitTest(Point point) {
    const auto toLocal = visible_ && input_ ? transform().inverse() : std::nullopt;
    if (!toLocal) return nullptr;
    const Point local = toLocal->apply(point);
    if (layout_->mask && !layout_->mask->contains(local)) return nullptr;

    // From front to back, so the foremost child that is hit decides and those behind it are not
    // asked.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        Clip* hit = (*child)->hitTest(local);
        if (!hit) continue;
        // What has no name is only a part of the drawing around it.
        const bool standsAlone = !hit->name_.empty() || hit->layout_->button != ButtonKind::None;
        return childrenInput_ && standsAlone ? hit : this;
    }
    return boundsOf(layout_->art).contains(local) ? this : nullptr;
}

}  // namespace brindlemark
