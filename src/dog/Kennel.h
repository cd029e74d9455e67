// The kennel: the four dogs, the player's saved settings in kennel.dat, the
// active dog of a hunt and the kennel screen.
#pragma once

#include <string>

struct GameState;

extern const char* const kKennelNotSavedMessage;
// Shown at start-up when kennel.dat was damaged: set aside as kennel.dat.bad
// (the constant) or under another free name; or left where it was.
extern const char* const kKennelDamagedMessage;
std::string KennelDamagedMessage(const std::string& keptAs);
extern const char* const kKennelDamagedNotKeptMessage;
// Shown at start-up when a folder stands at kennel.dat in `folder`.
std::string KennelFolderMessage(const std::string& folder);

// At start-up: loads kennel.dat when the folder of the player's files has
// one, otherwise sets up the default kennel and saves it. A damaged file is
// set aside first; a folder at that name is left alone, as is a damaged file
// that cannot be set aside, and the kennel of this run is then not saved.
void LoadKennelAtStartUp(GameState& game);

void DataLoad(GameState& game);
void DataSave(GameState& game);
void SetDefaultKennel(GameState& game);

// Prepares the active dog for a hunt: skill growth, placement beside the
// hunter and its sprite sheet.
void InitDog(GameState& game);

// Fills the kennel screen's skill bars and numbers for the chosen dog.
void ShowDogSkills(GameState& game);

// The kennel screen's hotspots: 0 goes back to the main menu, 1..4 pick a dog.
void lblDog_MouseDown(GameState& game, int index);
