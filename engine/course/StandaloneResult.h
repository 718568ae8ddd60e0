// Fills in the result panel of a level that runs alone, as the shell does for a hosted one.
#pragma once

namespace brindlemark {

class Clip;
class Owner;

/// Writes the time, lands the stars that it earns, and takes away the buttons that lead into the shell.
void showStandaloneResult(Clip& panel, const Owner& owner, int seconds);

}  // namespace brindlemark
