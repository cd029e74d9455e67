// The pictures of the graphical check boxes: a small parchment box in a brass
// rim, showing a red cross when cleared and a green tick when ticked.
#pragma once

#include <cstdint>

constexpr int kCheckBoxSize = 30;

// Writes kCheckBoxSize x kCheckBoxSize pixels (0x00RRGGBB) starting at
// `pixels`, whose rows are `pitchInPixels` apart.
void DrawCheckBoxArt(uint32_t* pixels, int pitchInPixels, bool ticked);
