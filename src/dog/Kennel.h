// The kennel file: the four dogs and the player's saved settings.
#pragma once

struct GameState;

// At start-up: loads kennel.dat when the program's directory has one,
// otherwise sets up the default kennel and saves it.
void LoadKennelAtStartUp(GameState& game);

void DataLoad(GameState& game);
void DataSave(GameState& game);
void SetDefaultKennel(GameState& game);
