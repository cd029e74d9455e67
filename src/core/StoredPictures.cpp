/*
 * Puts two picture files into the program's read-only data when it is assembled, each between a
 * hidden start and end symbol. LoadStoredPictures passes each byte range to LoadPictureFromMemory,
 * which fills picAlpha with one and picPlay with the other. Nothing is read from disk for these
 * two pictures at run time.
 */
#include "core/StoredPictures.h"

#include "state/GameState.h"

// The content generator draws both pictures at build time; the assembler
// takes their bytes into the program's read-only data.
// clang-format off
#define THISTLEBROOK_EMBED(name, path)                 \
  __asm__(".section .rodata\n"                         \
          ".balign 16\n"                               \
          ".global " #name "_start\n"                  \
          ".hidden " #name "_start\n"                  \
          #name "_start:\n"                            \
          ".incbin \"" path "\"\n"                     \
          ".global " #name "_end\n"                    \
          ".hidden " #name "_end\n"                    \
          #name "_end:\n"                              \
          ".previous\n");                              \
  extern "C" const unsigned char name##_start[];       \
  extern "C" const unsigned char name##_end[];
// clang-format on

THISTLEBROOK_EMBED(stored_alpha, THISTLEBROOK_STORED_ALPHA)
THISTLEBROOK_EMBED(stored_panel, THISTLEBROOK_STORED_PANEL)

void LoadStoredPictures(GameState& game) {
  // The byte count is the distance from the start label to the end label, which is exactly what
  // .incbin put between them.
  LoadPictureFromMemory(game.picAlpha, stored_alpha_start,
                        size_t(stored_alpha_end - stored_alpha_start));
  LoadPictureFromMemory(game.picPlay, stored_panel_start,
                        size_t(stored_panel_end - stored_panel_start));
}
