// Pointer events, and the handlers that one element has for them.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;

enum class Event {
    Press,
    Release,  ///< on what lies under the pointer, or on the element being dragged
    Click,    ///< a press and a release with the same target
    Over,
    Out,
    Drag,   ///< the element being dragged has moved
    Leave,  ///< the pointer left the stage; every element hears it, and it does not bubble
};

struct PointerEvent {
    Clip& target;    ///< the innermost element that was hit
    Clip& listener;  ///< the element whose handler this is
    Point position;  ///< on the stage
};

class Listeners {
public:
    /// `handler` is a member function of `owner`, or a lambda; it may take the event or nothing.
    /// The same member function, or the same lambda expression, is kept once for an owner and event.
    template <class O, class Handler>
    void add(Event event, O& owner, Handler handler) {
        insert(
            {event, owner.lease(), identify(handler), [&owner, handler](const PointerEvent& pointer) mutable {
                 if constexpr (std::is_member_function_pointer_v<Handler>) {
                     call(handler, pointer, owner);
                 } else {
                     static_cast<void>(owner);
                     call(handler, pointer);
                 }
             }});
    }

    template <class Method>
    void remove(Event event, const Owner& owner, Method method) {
        erase({event, owner.lease(), identify(method), {}});
    }
    void removeAll(Event event, const Owner& owner);

    bool has(Event event) const;
    /// Calls the handlers in the order they were added, leaving out any that an earlier one removed.
    void notify(Event event, const PointerEvent& pointer);

private:
    struct HandlerId {
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
    };
    struct Listener {
        Event event;
        Lease lease;
        HandlerId id;
        std::function<void(const PointerEvent&)> handler;

        bool sameAs(const Listener& other) const;
    };

    template <class Handler>
    static HandlerId identify(const Handler& handler) {
        HandlerId id{&typeid(Handler)};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof id.method);
            std::memcpy(id.method.data(), &handler, sizeof handler);
        }
        return id;
    }

    template <class Handler, class... Self>
    static void call(Handler& handler, const PointerEvent& pointer, Self&... self) {
        if constexpr (std::is_invocable_v<Handler&, Self&..., const PointerEvent&>) {
            std::invoke(handler, self..., pointer);
        } else {
            std::invoke(handler, self...);
        }
    }

    void insert(Listener listener);
    void erase(const Listener& listener);
    Listener* find(const Listener& listener);

    std::vector<Listener> listeners_;
};

}  // namespace brindlemark
