// The switch to 640x480 ("Full Screen Mode"), its settings file, the
// centring of the two screen surfaces and the options screen's check boxes.
#pragma once

#include <cstdint>
#include <string>

struct GameState;

void ChangeResolution(GameState& game, int32_t width, int32_t height);
int16_t WriteIniValue(const std::string& section, const std::string& key, int value,
                      const std::string& fileName);
void CentreSurfaces(GameState& game);

void chkFullScreen_MouseUp(GameState& game);
void chkInvertY_Click(GameState& game);

extern const char* const kRefusalMessage;
