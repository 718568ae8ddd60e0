/*
 * Lets a level run with its record in a file and its symbols drawn from two packages. The record
 * is read once at construction and written back when it is stored, when the game pauses or is
 * deactivated, and on leaving. The end of the level shows a result panel, whose button leads
 * through MainMenu.
 */
#include "engine/course/StandaloneHost.h"

#include "engine/course/StandaloneResult.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/display/Stage.h"

namespace brindlemark {

// The file name is built from number_, so that member must stay declared before record_. A missing
// file, or one that holds no map, gives an empty record.
StandaloneHost::StandaloneHost(Owner& parent, Platform& platform, LevelContainer& container,
                               const SymbolSpace& level, PackagePtr library, int number)
    : Owner(parent),
      platform_(platform),
      container_(container),
      level_(level),
      library_(platform.stage),
      number_(number),
      record_(platform.storage.readObject(fileName()).value_or(Value()).asMap().value_or(Map())) {
    library_.add(std::move(library));
    platform_.device.listen(DeviceEvent::Deactivate, *this, [this] { save(); });
}

// The library wins where both packages have the symbol.
ClipPtr StandaloneHost::getClass(std::string_view symbol) {
    return library_.hasSymbol(symbol) ? library_.create(symbol) : level_.create(symbol);
}

void StandaloneHost::save() {
    platform_.storage.writeObject(fileName(), record_);
}

void StandaloneHost::storeData1(Map record) {
    record_ = record;
    save();
}

// The container's own Play and Continue buttons serve instead.
void StandaloneHost::eneryadded(Clip& titlePage) {
    titlePage["btnplay"].hide();
    titlePage["btncontinue"].hide();
}

void StandaloneHost::shared_object(int /*level*/, int /*score*/) {
    platform_.audio.stopAll();
    // The panel must exist by now; LevelFinish::congHandler takes it before it reports the score.
    Clip& panel = *container_.mcGameCong();
    showStandaloneResult(panel, *this, container_.timeCount());
    panel["moveX"].onPress(*this, [this] { MainMenu(Exit::ToTitle); });
}

void StandaloneHost::MainMenu(Exit exit) {
    container_.removel();
    exit == Exit::ToRestart ? container_.clearRecord() : save();
    container_.gameMc().gotoAndStop(levelState::kEmpty);
}

}  // namespace brindlemark
