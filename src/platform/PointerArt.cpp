/*
 * Turns the letter drawings of the game's eight pointers into 32x32 pixel pictures with hot spots,
 * which GetPointerArt hands out by Pointer value. Each drawing is a fixed array of 32 text rows,
 * one letter a pixel, and a compile-time check rejects any row that is not 32 letters long or that
 * holds a letter outside the palette. kDrawings pairs each drawing with its hot spot, in the
 * Pointer enumeration's order. The first call to GetPointerArt converts every drawing at once,
 * looking each letter up in the palette, and keeps the resulting table for all later calls.
 */
#include "platform/PointerArt.h"

#include <cstddef>
#include <string_view>

namespace {

// Each pointer is drawn as 32 rows of 32 letters, one letter a pixel:
//   .  transparent          K  black outline       W  white
//   G  glove grey           T  tan                 B  brown wood or tread
//   D  gun metal            S  steel highlight     O  blaze orange
//   R  signal red
// Every drawing is ringed in black so that it reads on pale and dark ground.
using PixelRows = std::array<std::string_view, kPointerSize>;

// The alpha bits, ORed into every palette colour. This makes each drawn pixel fully opaque in
// PointerArt's 0xAARRGGBB form. It also keeps black ('K', which gives 0xFF000000) different from
// 0, the value that stands for a transparent pixel and for an unknown letter.
constexpr uint32_t kOpaque = 0xFF000000u;

// Maps a letter to an opaque 0xAARRGGBB colour, for example 'K' to 0xFF000000. '.' falls to the
// default and gives 0, a fully transparent pixel. So does any letter not in the palette, which
// IsPaletteLetter relies on to spot stray letters.
constexpr uint32_t PaletteColour(char letter) {
  switch (letter) {
    case 'K':
      return kOpaque | 0x000000u;
    case 'W':
      return kOpaque | 0xFFFFFFu;
    case 'G':
      return kOpaque | 0xB4B4BEu;
    case 'T':
      return kOpaque | 0xE2C08Cu;
    case 'B':
      return kOpaque | 0x8A5428u;
    case 'D':
      return kOpaque | 0x4A4C52u;
    case 'S':
      return kOpaque | 0xA8ACB4u;
    case 'O':
      return kOpaque | 0xFF7A10u;
    case 'R':
      return kOpaque | 0xD8201Cu;
    default:
      return 0;
  }
}

// '.' needs its own test because its colour is 0, the same as an unknown letter's. Every other
// palette letter gives a nonzero value because of kOpaque, so the second test accepts exactly the
// palette.
constexpr bool IsPaletteLetter(char letter) {
  return letter == '.' || PaletteColour(letter) != 0;
}

// Caught at compile time: a row of the wrong length or a stray letter.
constexpr bool IsWellFormed(const PixelRows& rows) {
  // The row count is fixed by the array type, so a drawing written with too few rows gets default,
  // empty rows, and these fail the length test. Any false result here makes the static_assert
  // after the drawings stop the build, so BuildPointerArt can index 32 letters of each row without
  // checks.
  for (std::string_view row : rows) {
    if (row.size() != kPointerSize) return false;
    for (char letter : row) {
      if (!IsPaletteLetter(letter)) return false;
    }
  }
  return true;
}

// clang-format off
// The ordinary arrow; its tip is the hot spot.
constexpr PixelRows kArrowRows = {
    "K...............................",
    "KK..............................",
    "KWK.............................",
    "KWWK............................",
    "KWWWK...........................",
    "KWWWWK..........................",
    "KWWWWWK.........................",
    "KWWWWWWK........................",
    "KWWWWWWWK.......................",
    "KWWWWWWWWK......................",
    "KWWWWWWWWWK.....................",
    "KWWWWWWKKKKK....................",
    "KWWWKWWK........................",
    "KWWKKWWK........................",
    "KWK..KWWK.......................",
    "KK...KWWK.......................",
    "K.....KWWK......................",
    "......KWWK......................",
    ".......KK.......................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// Two boot prints, left foot behind: where the hunter will walk.
constexpr PixelRows kBootPrintsRows = {
    "...............KKKK.............",
    "..............KTTTTK............",
    ".............KTTTTTTK...........",
    ".............KTBBBBBTK..........",
    ".............KTTTTTTTK..........",
    ".............KTBBBBBBTK.........",
    ".....KKKK....KTTTTTTTTK.........",
    "....KTTTTK...KTBBBBBBTK.........",
    "...KTTTTTTK..KTTTTTTTTK.........",
    "..KTBBBBBTK..KTBBBBBTK..........",
    "..KTTTTTTTK...KTTTTTTK..........",
    ".KTBBBBBBTK...KTTTTTK...........",
    ".KTTTTTTTTK....KTTTTK...........",
    ".KTBBBBBBTK....KKKKKK...........",
    ".KTTTTTTTTK.....................",
    "..KTBBBBBTK....KKKKKK...........",
    "..KTTTTTTK....KTTTTTTK..........",
    "...KTTTTTK....KTBBBBTK..........",
    "...KTTTTK.....KTTTTTTK..........",
    "...KKKKKK.....KTBBBBTK..........",
    "..............KTTTTTTK..........",
    "...KKKKKK.....KKKKKKKK..........",
    "..KTTTTTTK......................",
    "..KTBBBBTK......................",
    "..KTTTTTTK......................",
    "..KTBBBBTK......................",
    "..KTTTTTTK......................",
    "..KKKKKKKK......................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A dog's paw print, for the dog commands and the kennel.
constexpr PixelRows kPawRows = {
    "................................",
    ".........KKKK...KKKK............",
    "........KKTTKK.KKTTKK...........",
    "........KTTTTK.KTTTTK...........",
    "........KTTTTK.KTTTTK...........",
    "........KTTTTK.KTTTTK...........",
    "...KKKK.KTTTTK.KTTTTK.KKKK......",
    "..KKTTKKKTTTTK.KTTTTKKKTTKK.....",
    "..KTTTTKKKTTKK.KKTTKKKTTTTK.....",
    "..KTTTTK.KKKK...KKKK.KTTTTK.....",
    "..KTTTTK.............KTTTTK.....",
    "..KTTTTK..KKKKKKKKK..KTTTTK.....",
    "..KTTTTKKKKTTTTTTTKKKKTTTTK.....",
    "..KKTTKKKTTTTTTTTTTTKKKTTKK.....",
    "...KKKKKTTTTTTTTTTTTTKKKKK......",
    "......KKTTTTTTTTTTTTTKK.........",
    "......KTTTTTTTTTTTTTTTK.........",
    "......KTTTTTTTTTTTTTTTK.........",
    "......KTTTTTTTTTTTTTTTK.........",
    "......KKTTTTTTTTTTTTTKK.........",
    ".......KTTTTTTTTTTTTTK..........",
    ".......KKTTTTTTTTTTTKK..........",
    "........KKKTTTTTTTKKK...........",
    "..........KKKKKKKKK.............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A pump gun over the word HUNT in block letters, for the hunting menu.
constexpr PixelRows kShotgunHuntRows = {
    "................................",
    "................................",
    "................................",
    "................................",
    ".........KKKKKKKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKDDDDSSSSSSSSSSSSSSSSSK",
    "KDBBBBBBBBDDDDDDDDDDDDDDDDDDDDDK",
    "KDBBBBBBBBDDDDDKBBBBBBBBBKKKKKKK",
    "KDBBBBBBBBDDDDDKBBBBBBBBBK......",
    "KDBBBBBBKKKDKDKKKKKKKKKKKK......",
    "KDBBBBKK.KKDDKK.................",
    "KDBBKKK...KKKK..................",
    "KKKKK...........................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".KOOKKOOKOOKKOOKOOKKOOKOOOOOOK..",
    ".KOOKKOOKOOKKOOKOOOKOOKOOOOOOK..",
    ".KOOOOOOKOOKKOOKOOOOOOKKKOOKKK..",
    ".KOOOOOOKOOKKOOKOOKOOOK.KOOK....",
    ".KOOKKOOKOOOOOOKOOKKOOK.KOOK....",
    ".KOOKKOOKKOOOOKKOOKKOOK.KOOK....",
    ".KKKKKKKKKKKKKKKKKKKKKK.KKKK....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A magnifying glass in black and white; the hot spot is the middle of the lens.
constexpr PixelRows kMagnifierRows = {
    "......KKKKKKK...................",
    "....KKKWWWWWKKK.................",
    "...KKWWWWWWWWWKK................",
    "..KKWWWKKKKKWWWKK...............",
    "..KWWWKK...KKWWWK...............",
    ".KKWWKK.....KKWWKK..............",
    ".KWWKK.......KKWWK..............",
    ".KWWK.........KWWK..............",
    ".KWWK.........KWWK..............",
    ".KWWK.........KWWK..............",
    ".KWWKK.......KKWWK..............",
    ".KKWWKK.....KKWWKK..............",
    "..KWWWKK...KKWWWKK..............",
    "..KKWWWKKKKKWWWKWKK.............",
    "...KKWWWWWWWWWKWWWKK............",
    "....KKKWWWWWKKWWWWWKK...........",
    "......KKKKKKKKKWWWWWKK..........",
    "..............KKWWWWWKK.........",
    "...............KKWWWWWKK........",
    "................KKWWWWWKK.......",
    ".................KKWWWWWKK......",
    "..................KKWWWWWKK.....",
    "...................KKWWWWWKK....",
    "....................KKWWWWWKK...",
    ".....................KKWWWWWK...",
    "......................KKWWWWK...",
    ".......................KKWWKK...",
    "........................KKKK....",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A white glove pointing up; the fingertip is the hot spot.
constexpr PixelRows kPointingHandRows = {
    "...........KKK..................",
    "..........KWWWK.................",
    "..........KWWGK.................",
    "..........KWWGK.................",
    "..........KWWGK.................",
    "..........KWWGK.................",
    "..........KWWGK.................",
    "..........KWWGKKKK..............",
    "..........KWWGKWWGKKKK..........",
    "..........KWWGKWWGKWWGK.........",
    "..........KWWGKWWGKWWGKKKK......",
    "..........KWWGKWWGKWWGKWWGK.....",
    "....KKK...KWWGKWWGKWWGKWWGK.....",
    "...KWWWK..KWWGKWWGKWWGKWWGK.....",
    "...KWWWWK.KWWWWWWWWWWWWWWGK.....",
    "...KWWWWWKKWWWWWWWWWWWWWWGK.....",
    "....KWWWWWWWWWWWWWWWWWWWWGK.....",
    ".....KWWWWWWWWWWWWWWWWWWWGK.....",
    "......KWWWWWWWWWWWWWWWWWWGK.....",
    ".......KWWWWWWWWWWWWWWWWWGK.....",
    "........KWWWWWWWWWWWWWWWWGK.....",
    "........KWWWWWWWWWWWWWWWGK......",
    ".........KWWWWWWWWWWWWWWGK......",
    ".........KKKKKKKKKKKKKKKKK......",
    ".........KWWWWWWWWWWWWWWGK......",
    ".........KGGGGGGGGGGGGGGGK......",
    ".........KWWWWWWWWWWWWWWGK......",
    ".........KKKKKKKKKKKKKKKKK......",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A red ring with a bar, for places that cannot be used.
constexpr PixelRows kNoEntryRows = {
    "................................",
    "...........KKKKKKKKK............",
    ".........KKKRRRRRRRKKK..........",
    ".......KKKRRRRRRRRRRRKKK........",
    "......KKRRRRRRRRRRRRRRRKK.......",
    ".....KKRRRRRRRRRRRRRRRRRKK......",
    "....KKRRRRRKKKKKKKKKRRRRRKK.....",
    "...KKRRRRRKK.......KKRRRRRKK....",
    "...KRRRRRRRKK.......KKKRRRRK....",
    "..KKRRRRRRRRKK........KRRRRKK...",
    "..KRRRRKRRRRRKK.......KKRRRRK...",
    ".KKRRRKKKRRRRRKK.......KKRRRKK..",
    ".KRRRRK.KKRRRRRKK.......KRRRRK..",
    ".KRRRRK..KKRRRRRKK......KRRRRK..",
    ".KRRRRK...KKRRRRRKK.....KRRRRK..",
    ".KRRRRK....KKRRRRRKK....KRRRRK..",
    ".KRRRRK.....KKRRRRRKK...KRRRRK..",
    ".KRRRRK......KKRRRRRKK..KRRRRK..",
    ".KRRRRK.......KKRRRRRKK.KRRRRK..",
    ".KKRRRKK.......KKRRRRRKKKRRRKK..",
    "..KRRRRKK.......KKRRRRRKRRRRK...",
    "..KKRRRRK........KKRRRRRRRRKK...",
    "...KRRRRKKK.......KKRRRRRRRK....",
    "...KKRRRRRKK.......KKRRRRRKK....",
    "....KKRRRRRKKKKKKKKKRRRRRKK.....",
    ".....KKRRRRRRRRRRRRRRRRRKK......",
    "......KKRRRRRRRRRRRRRRRKK.......",
    ".......KKKRRRRRRRRRRRKKK........",
    ".........KKKRRRRRRRKKK..........",
    "...........KKKKKKKKK............",
    "................................",
    "................................",
};

// An upright arrow, for the whole-area map; its tip is the hot spot.
constexpr PixelRows kUpArrowRows = {
    "...............K................",
    "..............KWK...............",
    ".............KWWWK..............",
    "............KWWWWWK.............",
    "...........KWWWWWWWK............",
    "..........KWWWWWWWWWK...........",
    ".........KWWWWWWWWWWWK..........",
    "........KWWWWWWWWWWWWWK.........",
    ".......KKKKKKWWWWWKKKKKK........",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KWWWWWK.............",
    "............KKKKKKK.............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// clang-format on

static_assert(IsWellFormed(kArrowRows) && IsWellFormed(kBootPrintsRows) && IsWellFormed(kPawRows) &&
              IsWellFormed(kShotgunHuntRows) && IsWellFormed(kMagnifierRows) &&
              IsWellFormed(kPointingHandRows) && IsWellFormed(kNoEntryRows) &&
              IsWellFormed(kUpArrowRows));

// hotX and hotY are the column and row of the drawing's click point, counted from its top left
// corner. For example, the up arrow's {15, 0} is row 0's only black letter, at column 15, which is
// the arrow's tip. rows points at one of the constant drawings above, which last for the whole
// program, so the pointer never dangles.
struct PointerDrawing {
  int hotX;
  int hotY;
  const PixelRows* rows;
};

// In the order of the Pointer enumeration.
constexpr std::array<PointerDrawing, kPointerCount> kDrawings = {{
    {0, 0, &kArrowRows},
    {11, 9, &kBootPrintsRows},
    {14, 11, &kPawRows},
    {15, 14, &kShotgunHuntRows},
    {9, 8, &kMagnifierRows},
    {12, 1, &kPointingHandRows},
    {15, 15, &kNoEntryRows},
    {15, 0, &kUpArrowRows},
}};

// Copies the hot spot, then converts the drawing letter by letter in rows. The letter at column x
// of row y lands at index y * 32 + x, so column 3 of row 2 goes to index 67. The pixels array
// starts all zero, but every entry is overwritten here, transparent ones with 0.
PointerArt BuildPointerArt(const PointerDrawing& drawing) {
  PointerArt art;
  art.hotX = drawing.hotX;
  art.hotY = drawing.hotY;
  for (int y = 0; y < kPointerSize; ++y) {
    for (int x = 0; x < kPointerSize; ++x) {
      // The letters are checked by the static_assert, so each maps either to an opaque palette
      // colour or, for '.', to 0 (alpha 0).
      art.pixels[y * kPointerSize + x] = PaletteColour((*drawing.rows)[y][x]);
    }
  }
  return art;
}

// Converts each kDrawings entry in turn, so index i of the result holds the picture of the Pointer
// whose underlying value is i. This holds only because kDrawings is listed in the enumeration's
// order.
std::array<PointerArt, kDrawings.size()> BuildAllPointerArt() {
  std::array<PointerArt, kDrawings.size()> all;
  for (std::size_t i = 0; i < kDrawings.size(); ++i) all[i] = BuildPointerArt(kDrawings[i]);
  return all;
}

}  // namespace

// The table is a function-local static. C++ builds it on the first call, once even when several
// threads call at the same time, and every later call returns a reference into it. That reference
// therefore stays valid for the rest of the program.
const PointerArt& GetPointerArt(Pointer pointer) {
  static const std::array<PointerArt, kDrawings.size()> all = BuildAllPointerArt();
  const auto index = static_cast<std::size_t>(pointer);
  // A value outside the enumeration, such as one cast from an out-of-range integer, gets the arrow
  // rather than a read past the end of the table.
  return index < all.size() ? all[index] : all[0];
}
