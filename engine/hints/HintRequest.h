// What a level's hint decision asks the pay gate to show.
#pragma once

#include <string>

namespace brindlemark {

/// The shell files a purchase under these numbers.
enum class HintKind {
    SceneAsItIs = 0,  ///< a scene hint without the room refresh
    Item = 1,
    Scene = 2,
    Card = 4,
    PointingHand = 6,
    SecondCard = 9,  ///< shown as `Card` is
    SceneWide = 20,
};

struct HintRequest {
    HintKind ComeId = HintKind::SceneAsItIs;
    int zoomID = 0;           ///< the purchase key: requests with one key are one purchase
    std::string backGoLabel;  ///< the room of a scene hint
    int HID = 0;              ///< its frame of the scene hint path
    int invDisNo = 0;         ///< the item of an item hint
    int dragId = 0;           ///< the frame of the item hint path that shows where to drag it, or 0
    int hintId = 0;           ///< the frame of the hint card
    int DummyNo = 0;          ///< the frame of the pointing hand's path

    static HintRequest scene(std::string room, int hotspot, int key) {
        return {.ComeId = HintKind::Scene, .zoomID = key, .backGoLabel = std::move(room), .HID = hotspot};
    }
    static HintRequest item(int item, int key) {
        return {.ComeId = HintKind::Item, .zoomID = key, .invDisNo = item};
    }
    static HintRequest drag(int item, int target, int key) {
        return {.ComeId = HintKind::Item, .zoomID = key, .invDisNo = item, .dragId = target};
    }
    static HintRequest hand(int place, int key) {
        return {.ComeId = HintKind::PointingHand, .zoomID = key, .DummyNo = place};
    }
    static HintRequest card(int card, int key) {
        return {.ComeId = HintKind::Card, .zoomID = key, .hintId = card};
    }
};

}  // namespace brindlemark
