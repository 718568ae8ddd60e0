/*
 * Keeps one element's handlers in the order they were added and runs those that match an event.
 * Two entries are the same when event, lease, handler type and member function bytes agree. A dead
 * owner's entries are skipped at once by their lease, but dropped from the list only at the next
 * insert.
 */
#include "platform/display/Listeners.h"

#include <algorithm>

namespace brindlemark {

bool Listeners::Listener::sameAs(const Listener& other) const {
    return event == other.event && lease == other.lease && *id.type == *other.id.type &&
           id.method == other.id.method;
}

Listeners::Listener* Listeners::find(const Listener& listener) {
    const auto found =
        std::ranges::find_if(listeners_, [&](const Listener& kept) { return kept.sameAs(listener); });
    return found == listeners_.end() ? nullptr : &*found;
}

void Listeners::insert(Listener listener) {
    std::erase_if(listeners_, [](const Listener& kept) { return !kept.lease.valid(); });
    if (Listener* kept = find(listener)) {
        // Replaced in place, so it keeps its turn in the calling order while the lambda's newly
        // captured values take effect.
        kept->handler = std::move(listener.handler);
    } else {
        listeners_.push_back(std::move(listener));
    }
}

void Listeners::erase(const Listener& listener) {
    std::erase_if(listeners_, [&](const Listener& kept) { return kept.sameAs(listener); });
}

void Listeners::removeAll(Event event, const Owner& owner) {
    const Lease lease = owner.lease();
    std::erase_if(listeners_,
                  [&](const Listener& kept) { return kept.event == event && kept.lease == lease; });
}

bool Listeners::has(Event event) const {
    return std::ranges::any_of(
        listeners_, [&](const Listener& kept) { return kept.event == event && kept.lease.valid(); });
}

void Listeners::notify(Event event, const PointerEvent& pointer) {
    if (!has(event)) return;
    // Walks a copy, since a handler may change the list. Looking each entry up in the live list
    // skips those removed meanwhile, and entries added now wait for the next event.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.event == event && listener.lease.valid() && find(listener)) listener.handler(pointer);
    }
}

}  // namespace brindlemark
