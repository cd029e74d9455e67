// The player's own folders under the home folder, as the freedesktop base
// directory rules name them.
#pragma once

#include <string>

// $HOME, or the account database's home folder when HOME is unset or not an
// absolute path. Empty when neither gives one.
std::string HomeDirectory();

// The game's folder in one of the player's base folders: `$variable/thistlebrook`
// when the variable holds an absolute path, else `$HOME/underHome/thistlebrook`.
// Empty when no home folder can be found at all.
std::string PlayerFolder(const char* variable, const char* underHome);
