/*
 * Ends leases by replacing or destroying the shared token that they watch, and passes a release
 * down the tree of owners.
 */
#include "platform/time/Owner.h"

namespace brindlemark {

Owner::Owner() : life_(std::make_shared<char>()) {}

Owner::Owner(Owner& parent) : life_(std::make_shared<char>()), parent_(&parent) {
    parent.children_.push_back(this);
}

Owner::~Owner() {
    if (parent_) std::erase(parent_->children_, this);
    for (Owner* child : children_) {
        // Detached, so that a child that outlives its parent does not reach back into it when
        // destroyed.
        child->parent_ = nullptr;
        child->release();
    }
}

void Owner::release() {
    life_ = std::make_shared<char>();
    for (Owner* child : children_) child->release();
}

}  // namespace brindlemark
