// A clip's place in the tree, and its look.
#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/MissingError.h"
#include "platform/display/Stage.h"

namespace brindlemark {

ClipPtr Clip::create(Stage& stage, std::shared_ptr<const Layout> layout,
                     std::shared_ptr<const SymbolSetups> setups) {
    // The clip is complete in the tree before start() runs, so a set-up can already look up the
    // children of the first frame.
    auto clip = std::make_shared<Clip>(Private{}, stage, std::move(layout), std::move(setups));
    if (clip->name_.empty()) clip->name_ = clip->layout_->symbol;
    clip->placeChildren(0);
    clip->start();
    return clip;
}

ClipPtr Clip::create(Stage& stage, std::string name) {
    return create(stage, std::make_shared<const Layout>(Layout{.name = std::move(name)}));
}

// The initialisers read layout_, not the parameter, which is moved from by then; that relies on
// layout_ being declared before the members that use it. A button starts with childrenInput_ off,
// so a press on anything inside it targets the button.
Clip::Clip(Private, Stage& stage, std::shared_ptr<const Layout> layout,
           std::shared_ptr<const SymbolSetups> setups)
    : stage_(stage),
      layout_(std::move(layout)),
      setups_(std::move(setups)),
      name_(layout_->name),
      placed_(layout_->children.size()),
      playing_(layout_->play && layout_->frames > 1),
      pose_(layout_->pose),
      visible_(layout_->visible),
      input_(layout_->input),
      childrenInput_(layout_->button == ButtonKind::None),
      handCursor_(layout_->button != ButtonKind::None) {}

// Behaviours go first, while the other members still exist. A child that is also held elsewhere
// outlives its parent, so its raw parent_ pointer has to be cleared.
Clip::~Clip() {
    behaviours_.clear();
    for (const ClipPtr& child : children_) child->parent_ = nullptr;
}

std::string Clip::path() const {
    std::string above = parent_ ? parent_->path() : "";
    if (name_.empty()) return above;
    return above.empty() ? name_ : above + "." + name_;
}

bool Clip::contains(const Clip& other) const {
    return &other == this || (other.parent_ && contains(*other.parent_));
}

bool Clip::onStage() const {
    return parent_ ? parent_->onStage() : stage_.isRoot(*this);
}

// Two passes, so a direct child wins over one inside a nameless child, whatever their order. Among
// direct children that share a name, the one furthest back is found.
Clip* Clip::childNamed(std::string_view name) const {
    for (const ClipPtr& child : children_) {
        if (child->name_ == name) return child.get();
    }
    for (const ClipPtr& child : children_) {
        if (Clip* inner = child->name_.empty() ? child->childNamed(name) : nullptr) return inner;
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    Clip* first = path.empty() ? nullptr : childNamed(path.substr(0, dot));
    // For "n2.mc2" this finds n2, then asks it for "mc2". An empty path, or an empty rest after a
    // final dot, gives null.
    return first && dot != path.npos ? first->find(path.substr(dot + 1)) : first;
}

Clip& Clip::operator[](std::string_view childPath) const {
    Clip* found = find(childPath);
    if (!found) throw MissingError("child", childPath, path() + " at frame " + std::to_string(frame_));
    return *found;
}

Clip& Clip::child(std::string_view prefix, int number) const {
    return (*this)[std::string(prefix) + std::to_string(number)];
}

Clip& Clip::addChild(ClipPtr child) {
    // A clip placed under itself would form a ring of owners, and walks up the parents such as
    // path() would never end.
    if (child->contains(*this)) throw std::logic_error(child->path() + " cannot be put inside itself");
    Clip& added = *child;
    child->removeFromParent();
    insertChild(std::move(child), kInFront);
    return added;
}

void Clip::insertChild(ClipPtr child, std::size_t depth) {
    child->parent_ = this;
    child->depth_ = depth;
    // Children stay sorted by depth, and equals keep their order of arrival. With depths 0, 2 and
    // kInFront present, a new 1 goes between 0 and 2, behind whatever code has added.
    const auto place =
        std::ranges::find_if(children_, [depth](const ClipPtr& other) { return other->depth_ > depth; });
    children_.insert(place, std::move(child));
    changed();
    stage_.wake();
}

void Clip::bringToFront() {
    if (parent_) parent_->addChild(shared());
}

void Clip::removeFromParent() {
    if (!parent_) return;
    // This must come before parent_ is cleared: afterwards the clip no longer counts as shown, and
    // the stage would not be told to redraw.
    changed();
    const ClipPtr self = shared();
    stage_.loop().keepUntilIdle(self);
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Clip::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

// Does nothing for a clip that is not shown, so it has to be called while the old or the new look
// is on show.
void Clip::changed() {
    if (isShown()) stage_.invalidate();
}

bool Clip::isShown() const {
    return visible_ && (parent_ ? parent_->isShown() : stage_.isRoot(*this));
}

void Clip::setVisible(bool visible) {
    if (visible == visible_) return;
    // Called on both sides of the change: the first call reports a clip being hidden, the second
    // one being shown.
    changed();
    visible_ = visible;
    changed();
}

void Clip::set(Pose::Property property, float value) {
    if (std::exchange(pose_.*property, value) != value) changed();
}

void Clip::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Clip::setScale(float scale) {
    set(&Pose::scaleX, scale);
    set(&Pose::scaleY, scale);
}

void Clip::setGlow(std::optional<Glow> glow) {
    if (std::exchange(glow_, glow) != glow) changed();
}

}  // namespace brindlemark
