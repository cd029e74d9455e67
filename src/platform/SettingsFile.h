// The private settings file (tbk.ini): plain "[Section]" and "Key=Value" lines
// kept in the player's configuration folder, never beside the program.
#pragma once

#include <string>

// $XDG_CONFIG_HOME/thistlebrook, or $HOME/.config/thistlebrook when
// XDG_CONFIG_HOME is unset, empty or not an absolute path. Empty when no home
// folder can be found at all.
std::string SettingsDirectory();

// Puts the settings folder at `folder` instead (empty: back to the rule
// above). Tests use it because changing the environment while the sound
// thread reads it is a data race.
void SetSettingsDirectoryOverride(const std::string& folder);

// The integer under `key` in `section` of the settings file `fileName` (a bare
// name; any directory part is dropped). Names match without regard to case.
// A missing file, section or key gives `defaultValue`; a value that does not
// start with digits (after an optional sign) gives 0; a number too large for
// an int gives the nearest int limit.
int ReadSettingInt(const std::string& section, const std::string& key, int defaultValue,
                   const std::string& fileName);

// Sets `key` in `section` to `value`, creating the folder, file, section or key
// as needed and leaving every other line of the file as it was. The file is
// replaced in one step, so a failed write leaves the old one intact.
bool WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& fileName);
