// Keys that change the player's settings on every screen and say so in a
// notice: the sound's volume and mute, and the aiming speed.
#pragma once

struct GameState;

// '-' and '=' (and the keypad's minus and plus) lower and raise the volume in
// steps of 10 %, M mutes and unmutes; the level and mute are kept in tbk.ini.
// Other keys are left alone.
void SettingKeyDown(GameState& game, int keyCode);

// Shows the aiming speed after a typed ',' '<' '.' or '>' has changed it.
void ShowAimingSpeed(const GameState& game, int character);

// Reads the volume and mute from tbk.ini and applies them. Called by start-up.
void LoadSoundSettings(GameState& game);
