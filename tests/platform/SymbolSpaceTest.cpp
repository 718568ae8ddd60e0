/*
 * Checks how a space finds symbols, sounds and texts by name, sets up the clips it creates and
 * lets go of its packages. The helper gives a package one number that comes back as frame count,
 * sound size and text, so a result tells which package it came from. Each test starts with an
 * empty shell space and puts a level space in front of it, which falls back to the shell for names
 * it lacks.
 */
#include "platform/package/SymbolSpace.h"

#include <gtest/gtest.h>

#include "platform/MissingError.h"
#include "platform/display/Stage.h"

namespace brindlemark {
namespace {

/// Each name is a symbol with `frames` frames, a sound of that many bytes, and a key with that number as
/// text.
PackagePtr packageOf(int frames, std::initializer_list<std::string> names) {
    // The package shares this catalogue, so the texts set in the loop below reach it although it
    // already holds the pointer.
    const auto catalogue = std::make_shared<Catalogue>();
    Package package{.catalogue = catalogue};
    for (const std::string& name : names) {
        package.symbols[name] = std::make_shared<Layout>(Layout{.symbol = name, .frames = frames});
        package.sounds[name] = std::make_shared<Sound>(Sound{name, Bytes(frames)});
        catalogue->set(name, kEnglish, std::to_string(frames));
    }
    return std::make_shared<Package>(std::move(package));
}

struct SymbolSpaceTest : testing::Test {
    // The members depend on each other in this order: the stage takes the loop, and the space
    // takes the stage. An error that reaches the loop fails the test.
    EventLoop loop{[](const std::string& error) { ADD_FAILURE() << error; }};
    Stage stage{loop};
    SymbolSpace shell{stage};
};

TEST_F(SymbolSpaceTest, ANameMeansTheFirstPackageOfTheNearestSpace) {
    shell.add(packageOf(1, {"panel", "door"}));
    shell.add(packageOf(2, {"panel", "chest"}));
    SymbolSpace level(stage, &shell);
    level.add(packageOf(3, {"door", "safe"}));

    // Both shell packages have "panel", and the one added first wins with 1. "door" is in the
    // shell and the level, and the level's 3 wins. "chest" is found only in the shell's second
    // package.
    for (const auto& [name, package] : {std::pair{"panel", 1}, {"chest", 2}, {"door", 3}, {"safe", 3}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(level.hasSymbol(name));
        EXPECT_EQ(level.create(name)->totalFrames(), package);
        EXPECT_EQ(std::ssize(level.sound(name)->ogg), package);
        EXPECT_EQ(level.text(name, kEnglish), std::to_string(package));
    }
    // The search runs from the level to the shell and not back. For an unknown name findSound
    // returns null, while sound, create and text throw.
    EXPECT_FALSE(shell.hasSymbol("safe"));
    EXPECT_EQ(shell.findSound("safe"), nullptr);
    EXPECT_THROW(level.create("ghost"), MissingError);
    EXPECT_THROW(level.sound("ghost"), MissingError);
    EXPECT_THROW(level.text("ghost", kEnglish), MissingError);
}

TEST_F(SymbolSpaceTest, ASymbolGetsTheSetUpOfItsOwnSpace) {
    shell.add(packageOf(1, {"panel", "door"}));
    SymbolSpace level(stage, &shell);
    level.add(packageOf(1, {"door"}));
    // Both spaces define both symbols, but the definition that runs is that of the space whose
    // package holds the symbol. The level has no "panel" of its own, so its definition for that
    // name is passed over.
    for (const char* symbol : {"panel", "door"}) {
        shell.define(symbol, [](Clip& clip) { clip.setName("shell's"); });
        level.define(symbol, [](Clip& clip) { clip.setName("level's"); });
    }
    EXPECT_EQ(level.create("panel")->name(), "shell's");
    EXPECT_EQ(level.create("door")->name(), "level's");
}

TEST_F(SymbolSpaceTest, APackageIsFreedWithItsSpaceAndItsLastClip) {
    auto level = std::make_unique<SymbolSpace>(stage, &shell);
    level->add(packageOf(2, {"door"}));
    ClipPtr door = level->create("door");
    // Weak pointers watch the two without keeping them alive.
    const std::weak_ptr layout = door->layout();
    const std::weak_ptr sound = level->sound("door");

    // No clip holds the sound, so it goes with the space. The layout lives on through the door and
    // goes with that last clip.
    level.reset();
    EXPECT_TRUE(sound.expired());
    EXPECT_EQ(door->totalFrames(), 2);
    door.reset();
    EXPECT_TRUE(layout.expired());
}

}  // namespace
}  // namespace brindlemark
