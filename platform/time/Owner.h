// Who a listener, script, timer, tween or request belongs to. They all end with their owner.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace brindlemark {

/// One life of an owner, held by whatever will call it back.
class Lease {
public:
    Lease() = default;
    explicit Lease(std::weak_ptr<const void> life) : life_(std::move(life)) {}

    bool valid() const { return !life_.expired(); }
    bool operator==(const Lease& other) const {
        return !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
    }

private:
    std::weak_ptr<const void> life_;
};

/// Derive from it, or keep one as a member for work that must be cancellable by itself.
class Owner {
public:
    Owner();
    /// An owner that is also released whenever `parent` is.
    explicit Owner(Owner& parent);
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends everything registered so far for this owner and those under it. They can register anew.
    void release();

    Lease lease() const { return Lease(life_); }

    /// `callback`, made to do nothing once this owner has been released or destroyed.
    template <class Callback>
    auto guard(Callback callback) const {
        return [held = lease(), call = std::move(callback)](auto&&... arguments) mutable {
            if (held.valid()) call(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<const void> life_;
    Owner* parent_ = nullptr;
    std::vector<Owner*> children_;
};

}  // namespace brindlemark
