/*
 * Takes each unit from Empty through Loading to Loaded, and back to Empty when it is shown, so one
 * load serves one show. The service supplies the clock, the flags and the advert, while the unit
 * keeps its state and tells its listener. `setUp` has to come before `initialise`, or loads end in
 * LoadFailed.
 */
#include "platform/desktop/services/LocalAdverts.h"

#include "platform/desktop/DeviceEvents.h"

namespace brindlemark {

class LocalAdverts::Unit : public AdvertUnit, private Owner {
public:
    Unit(LocalAdverts& service, AdvertFormat format, Listener listener)
        : service_(service), format_(format), listener_(std::move(listener)) {}

    void load() override {
        if (state_ != State::Empty) return;
        state_ = State::Loading;
        service_.loop_.after(*this, service_.loadTime, [this] {
            // Judged when the pause ends, so an `initialise` during it still counts. The state is
            // set before the listener hears, which lets the listener call `load` again at once
            // after a failure.
            state_ = service_.initialised_ && service_.hasAdvert(format_) ? State::Loaded : State::Empty;
            listener_(isLoaded() ? AdvertEvent::Loaded : AdvertEvent::LoadFailed);
        });
    }

    bool isLoaded() const override { return state_ == State::Loaded; }

    void show() override {
        if (!isLoaded()) {
            service_.loop_.post(*this, [this] { listener_(AdvertEvent::ShowFailed); });
            return;
        }
        state_ = State::Empty;
        service_.present([this](AdvertEvent event) {
            // Deactivation is raised before the listener hears of Shown, and activation before it
            // hears of Dismissed.
            if (event == AdvertEvent::Shown) service_.device_.raise(DeviceEvent::Deactivate);
            if (event == AdvertEvent::Dismissed) service_.device_.raise(DeviceEvent::Activate);
            listener_(event);
        });
    }

private:
    enum class State { Empty, Loading, Loaded };

    LocalAdverts& service_;
    AdvertFormat format_;
    Listener listener_;
    State state_ = State::Empty;
};

LocalAdverts::LocalAdverts(EventLoop& loop, DeviceEvents& device) : loop_(loop), device_(device) {}

// Defined here because destroying `units_` needs the complete `Unit`.
LocalAdverts::~LocalAdverts() = default;

AdvertUnit* LocalAdverts::createUnit(AdvertFormat format, const std::string&, const Owner& owner,
                                     Listener listener) {
    // The service keeps the unit. The returned pointer stays valid as `units_` grows, since only
    // the `unique_ptr`s move.
    return units_.emplace_back(std::make_unique<Unit>(*this, format, owner.guard(std::move(listener)))).get();
}

}  // namespace brindlemark
