// The kennel: the four dogs, the player's saved settings in kennel.dat, the
// active dog of a hunt and the kennel screen.
#pragma once

struct GameState;

extern const char* const kKennelNotSavedMessage;
extern const char* const kKennelDamagedMessage;
extern const char* const kKennelDamagedNotKeptMessage;

// At start-up: loads kennel.dat when the program's directory has one,
// otherwise sets up the default kennel and saves it.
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
