// From the program's start to the main menu.
#pragma once

struct GameState;

// The window's load: everything up to the idle main menu.
void Form_Load(GameState& game);
// The window's resize: centres the screen surfaces, once.
void Form_Resize(GameState& game);
// The window's unload: the exit sequence.
void Form_Unload(GameState& game);

void InitLabels(GameState& game);
void ShowIntro(GameState& game);

extern const char* const kFontPromptMessage;
