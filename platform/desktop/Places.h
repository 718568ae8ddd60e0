// Where the game's files lie on a desktop.
#pragma once

#include <string>

namespace brindlemark {

/// `packages`, beside the running program.
std::string applicationFolder();

/// `brindlemark`, in the user's data folder. Empty when the user has none.
std::string storageFolder();

/// `brindlemark-accounts`, beside it: the accounts of the stand-in game services.
std::string accountsFolder();

}  // namespace brindlemark
