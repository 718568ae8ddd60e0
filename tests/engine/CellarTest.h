// Plays the fixture level by taps and drags on the stage.
#pragma once

#include <gmock/gmock.h>

#include "engine/NRgamecontainer1.h"
#include "tests/engine/FakeShell.h"

namespace brindlemark {

class CellarTest : public testing::Test {
protected:
    enum Item { kKey = 1, kLetter, kCog, kCrank, kCoin, kStar };

    /// Continues a game whose tutorial was skipped, with these keys in its record as well.
    void continueWith(const Map& keys = {}) {
        shell.record = {{"saved", "saved"}, {"labelname", "main1"}, {"tutofinish3", true}, {"task1", 1}};
        for (const auto& [key, value] : keys) shell.record.set(key, value);
        shell.load();
    }

    /// The engine as a level's rules see it.
    NRgamecontainer1& level() { return static_cast<NRgamecontainer1&>(*shell.gamecontainer()); }
    Clip& clip(std::string_view path) { return level().gameMc()[path]; }
    Clip& hud(std::string_view path) { return (*level().mcGamePlayUI())[path]; }
    Clip& toolbar(std::string_view path) { return level().screen.toolbar()[path]; }
    Clip& slotOf(Item item) { return level().strip.slot(level().strip.checkGroupplace(item)); }
    std::string state() { return std::string(level().gameMc().currentLabel()); }
    Value saved(std::string_view key) const { return shell.record.get(key); }
    bool locked() { return !level().gameMc().childrenTakeInput(); }

    /// The items that the slots show, in order.
    std::vector<int> strip() {
        std::vector<int> items;
        for (int number = 1; number <= InventoryStrip::inventaryitemcount; ++number) {
            const Clip& slot = level().strip.slot(number);
            if (slot.visible() && slot.currentFrame() != LastFNo) items.push_back(slot.currentFrame());
        }
        return items;
    }

    void settle(TestPlatform::Caller caller = TestPlatform::Caller::current()) {
        t.waitUntil([this] { return !locked(); }, 10s, caller);
    }
    void tap(std::string_view path, TestPlatform::Caller caller = TestPlatform::Caller::current()) {
        t.tap(clip(path), caller);
    }
    /// Taps, and waits until input is back.
    void act(std::string_view path, TestPlatform::Caller caller = TestPlatform::Caller::current()) {
        tap(path, caller);
        settle(caller);
    }
    /// As the shell pauses and resumes a level in play.
    /// As the shell pauses behind its popup, and resumes as the popup goes.
    void pause() {
        shell.covered = true;
        level().setPausevar(true);
        level().removel();
    }
    void resume() {
        shell.covered = false;
        level().setPausevar(false);
        level().resumePlay();
    }
    void dialTheCode() {
        tap("panell.safe.n1");
        tap("panell.safe.n1");
    }

    TestPlatform t;
    FakeShell shell{t};
};

}  // namespace brindlemark
