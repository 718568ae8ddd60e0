// The data that a level hands the engine once, with `NRgamecontainer1::define`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OptionalRef.h"
#include "engine/state/RecordField.h"

namespace brindlemark {

/// The item frame of an empty slot. No item may have it.
inline constexpr int LastFNo = 15;
/// Where a new game starts.
inline constexpr std::string_view kFirstRoom = "main1";

/// Rooms are labelled "main1" and up; every other scene is a puzzle screen.
constexpr bool isRoom(std::string_view label) {
    return label.starts_with("main");
}

struct LevelTables {
    struct Scene {
        std::string label;
        /// Runs at each entry, once the engine has saved the place and closed the close-up panel.
        std::function<void()> handler;
    };

    /// What a press on an openable item shows: a label of the close-up panel, in a room.
    struct InnerView {
        std::string room, label;
        std::function<void()> handler;
    };
    struct Item {
        int frame;
        std::string nameKey;  ///< in the level's catalogue
        InnerView view;       ///< none for an item that is dragged

        bool opens() const { return !view.label.empty(); }
    };

    /// The special hint of a room: a frame of the scene hint path, whose marker n glows while the nth of the
    /// hotspots is visible.
    struct SceneWideHint {
        std::string room;
        int frame;
        std::vector<std::string> hotspots;
    };

    /// The hint card whose clip `mc` is a film that leaves out the steps already done.
    struct VideoCard {
        struct Segment {
            std::string label;
            std::function<bool()> isDone;
            std::string skipTo;
        };
        int card = 0;
        std::function<bool()> allDone;
        std::vector<Segment> segments;
    };

    /// Set to 1 when the story popup is closed on that page.
    struct StoryFlag {
        OptionalRef<Step> flag;
        int page = 0;
    };

    std::vector<Scene> scenes;
    std::vector<Item> items;
    std::vector<SceneWideHint> sceneWideHints;
    /// By scene hint number, the puzzle screen that the hint leads to. Entry 0 is empty.
    std::vector<std::string> main2Arr;
    VideoCard videoCard;
    /// Skipping the story sets the first flag too.
    StoryFlag firstStoryFlag, secondStoryFlag;

    /// Each gives null for something that the level does not have.
    const Scene* scene(std::string_view label) const;
    const Item* item(int frame) const;
    const SceneWideHint* sceneWideHint(std::string_view room) const;
};

}  // namespace brindlemark
