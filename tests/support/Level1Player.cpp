/*
 * Plays the first level with its codes and button orders known beforehand, through the taps, drags
 * and dials of `LevelPlayer`. What one move puts into the strip a later one uses, so the order in
 * `playStudy` and `playToExit` matters. The same codes also fill the table for a `HintFollower`,
 * which runs a row's action when its card, note or page is on show.
 */
#include "tests/support/Level1Player.h"

namespace brindlemark {

using namespace level1;

namespace {

const std::vector<int> kStudyCode{4, 4, 3, 2}, kRecordsCode{3, 6, 2, 8}, kBoxCode{2, 3, 4, 3},
    kExitCode{4, 2, 3, 5};
// Button numbers in the order of pressing; a repeated number is pressed again, as 5 is three times
// in a row.
const std::vector<int> kColourPresses{2, 3, 5, 5, 5, 6, 6, 6, 6, 8}, kSequence{2, 3, 4, 7, 5};

using Move = std::function<void(LevelPlayer&)>;

void pressAll(LevelPlayer& player, const std::vector<int>& numbers) {
    // Chosen once, before the first tap waits for anything, so the level must already be at the
    // puzzle's label.
    const std::string family = player.isAt("zoom51") ? "puz91.q" : "puzz1.s";
    for (const int number : numbers) player.tap(family + std::to_string(number));
}

void placePieces(LevelPlayer& player) {
    for (const std::string piece : {"1", "2", "3"}) {
        // A piece that is no longer on show is skipped, so this can also finish a puzzle that was
        // begun.
        if (player.shows("panell.mc.zm9.h" + piece)) {
            player.drag("panell.mc.zm9.h" + piece, "panell.mc.zm9.hit" + piece);
        }
    }
    player.waitUntil([&] { return player.step("ipuzzle2") == 3; });
}

Move solving(const std::vector<int>& presses) {
    return [presses](LevelPlayer& player) {
        // Starts from a reset, since a follower may arrive with some buttons already pressed.
        player.tap(player.control("resetbtn"));
        pressAll(player, presses);
        player.waitUntil([&] { return player.shows("panell"); });
    };
}

// Keeps the pointer `lock`, not a copy of its text, so the text must outlive the move. The move
// only turns the dials and does not tap the lock.
Move dialling(const char* lock, const std::vector<int>& code) {
    return [lock, code](LevelPlayer& player) { player.setDials(lock, code); };
}

HintFollower::Reaction pressing(const char* button) {
    // Frame 0 lets the row apply at whatever frame the element is.
    return {button, 0, [button](LevelPlayer& player) { player.tap(button); }};
}

HintFollower::Reaction onCard(int card, Move move) {
    return {"mcHintContainer", card, [move](LevelPlayer& player) {
                // The card is dismissed before the move, which acts on what lies behind it.
                player.tap("mcHintContainer.but");
                move(player);
            }};
}

}  // namespace

HintFollower::Reactions Level1Player::reactions() {
    // The tutorial's note stays on show until the code has been tried.
    const auto tryNotedCode = [](LevelPlayer& player) {
        player.setDials(kStudyTerminal, kStudyCode);
        player.tap("panell.n2.lock1");
    };
    // The first row that applies wins, so tutorial pages come before cards, and the two clue rows
    // act only when none of those is on show.
    return {
        pressing("tutorial.btnclose"),
        pressing("Tut1.btnclose"),
        pressing("FinalTut.btclose"),
        onCard(1, dialling(kStudyTerminal, kStudyCode)),
        onCard(2, dialling(kRecordsTerminal, kRecordsCode)),
        onCard(3, dialling(kInnerView, kBoxCode)),
        onCard(4, dialling(kExitLock, kExitCode)),
        onCard(5, placePieces),
        onCard(6, solving(kColourPresses)),
        onCard(9, solving(kSequence)),
        {"panell.mc.cluemov", 0, placePieces},
        {std::string(kStudyTerminal) + ".cluemov", 0, tryNotedCode},
    };
}

// Each tap waits for the button to show, which also waits the intro out. After a failure the waits
// return at once, so the loop must check for one or it might never end.
void Level1Player::readTutorial() {
    while (!game().level().tutostart1() && !testing::Test::HasFailure()) tap("tutorial.btnclose");
}

void Level1Player::skipTutorial() {
    readTutorial();
    tap("tutorial.skip");
    tap("tutorial.yesbtn");
}

void Level1Player::playToExit() {
    playStudy();
    takePaperAndBox();
    readClockClues();
    unlockRecordsTerminal();
    openBox();
    takeCluePaper();
    combineCluePapers();
    openExit();
}

void Level1Player::playStudy() {
    // The torn paper and its piece must both be in the strip before `mendTornPaper`, and the file
    // before `takePaperPiece`.
    takeTornPaper();
    takeFile();
    takePaperPiece();
    mendTornPaper();
    switchScannerOn();
    scanCard();
    tap("main2");
}

void Level1Player::takeTornPaper() {
    tap("mov3");
    tap("panell.n3.mc3.mc3a.obj2");
    close();
}

void Level1Player::takeFile() {
    tap("mov4");
    tap("panell.n4.mc4.mc4a.zoom51");
    pressButtons(kColourPresses);
    tap("panell.n4.mc4.mc4a.oc1");
    close();
}

void Level1Player::takePaperPiece() {
    tapItem(kFile);
    tap(kInnerView);
    tap("panell.mc.oc1");
    close();
}

void Level1Player::mendTornPaper() {
    tapItem(kTornPaper);
    dragItem(kPaperPiece, kInnerView);
    // `placePieces` looks at once for pieces on show. Without this wait it could skip them all and
    // then wait in vain for `ipuzzle2` to reach 3.
    waitForInput();
    placePieces(*this);
    close();
}

void Level1Player::switchScannerOn() {
    tap("mov2");
    tap("panell.n2.mc2.mc2a.a1");
    setDials(kStudyTerminal, kStudyCode);
    tap("panell.n2.lock1");
    tap("panell.n2.mc2.mc2a.a1");
    close();
}

void Level1Player::scanCard() {
    tap("mov5");
    dragItem(kAccessCard, "panell.n5.mc5.mc5a");
    // The close-up is left open here; `playStudy` goes on from it by tapping `main2`.
    waitForInput();
}

void Level1Player::takePaperAndBox() {
    tap("mov6");
    tap("panell.n6.obj6");
    close();
    tap("mov9");
    tap("panell.n9.obj9");
    close();
}

void Level1Player::readClockClues() {
    tapItem(kPaper);
    close();
    tap("mov7");
    close();
}

void Level1Player::unlockRecordsTerminal() {
    tap("mov8");
    // The terminal is tapped first only while its step is still 0.
    if (step("puzzle8") == 0) tap(kRecordsTerminal);
    setDials(kRecordsTerminal, kRecordsCode);
    tap("panell.n8.lock1");
    close();
}

void Level1Player::openBox() {
    tapItem(kBox);
    tap(kInnerView);
    setDials(kInnerView, kBoxCode);
    tap("panell.mc.lock1");
    tap("panell.mc.oc1");
    close();
}

void Level1Player::takeCluePaper() {
    tap("mov10");
    tap("panell.n10.mc10.mc10a.zoom52");
    pressButtons(kSequence);
    tap("panell.n10.mc10.mc10a.obj10");
    close();
}

void Level1Player::combineCluePapers() {
    // Needs both clues in the strip, so `openBox` and `takeCluePaper` come before.
    tapItem(kClueFromBox);
    dragItem(kClueFromDrawer, kInnerView);
    close();
}

void Level1Player::unlockExit() {
    tap("mov11");
    tap(kExitLock);
    setDials(kExitLock, kExitCode);
    tap("panell.n11.lock1");
}

void Level1Player::openExit() {
    unlockExit();
    // Fails the test if the panel has not come within the player's patience.
    waitUntil([this] { return isAt(levelState::kCong); });
}

void Level1Player::pressButtons(const std::vector<int>& numbers) {
    pressAll(*this, numbers);
}

}  // namespace brindlemark
