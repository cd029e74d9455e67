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

// The base folder itself: `$variable`, or `$HOME/underHome`; empty without a
// home folder.
std::string BaseFolder(const char* variable, const char* underHome);

// The player's pictures folder as `xdg-user-dir PICTURES` finds it, given the
// text of user-dirs.dirs: the last XDG_PICTURES_DIR line's quoted value,
// either "$HOME/..." (relative to `home`) or an absolute path, with
// backslashes escaping the next character. Without such a line it is
// `home`/Pictures; empty when `home` is empty and nothing else gives one.
std::string PicturesFolderFrom(const std::string& userDirs, const std::string& home);

// The same from $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs).
std::string PicturesFolder();
