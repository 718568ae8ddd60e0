#include "services/Promotion.h"

#include "platform/Platform.h"
#include "shell/Symbols.h"

namespace brindlemark {

void Promotion::outerfalse() {}

void Promotion::newgamepromotionHandler() {}

void Promotion::newGamePromotion() {}

void Promotion::newGamePromotion1() {}

void Promotion::ChangeOrder() {}

void Promotion::graphicsLoaded1(PackagePtr package) {
    SymbolSpace symbols(use_.platform.stage, &use_.symbols.space());
    symbols.add(std::move(package));
    iconmc = symbols.create("newgame1");
}

}  // namespace brindlemark
