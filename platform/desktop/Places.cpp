/*
 * Builds the game's folder paths from those SDL reports.
 */
#include "platform/desktop/Places.h"

#include <SDL_filesystem.h>

namespace brindlemark {
namespace {

// SDL leaves freeing the string to its caller. A null path becomes an empty string.
std::string take(char* path) {
    std::string copy = path ? path : "";
    SDL_free(path);
    return copy;
}

}  // namespace

std::string applicationFolder() {
    return take(SDL_GetBasePath()) + "packages";
}

std::string storageFolder() {
    return take(SDL_GetPrefPath("", "brindlemark"));
}

std::string accountsFolder() {
    return take(SDL_GetPrefPath("", "brindlemark-accounts"));
}

}  // namespace brindlemark
