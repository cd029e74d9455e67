// Makes the fuzz targets' seed corpora from the built game: usage
//   fuzz_seed_maker <build folder with field*.map and art/> <seeds folder>
// kennel/ holds kennel files saved by the game itself, map/ the built maps
// and a barely playable one, settings/ a few settings inputs, picture/
// BMPs of many kinds (small crops of the built art among them), each behind
// the picture target's blit script, and journal/ journals the game counted
// and one edited by hand.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dog/Kennel.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Journal.h"
#include "state/JournalText.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The picture target reads this many script bytes before the BMP.
constexpr size_t kScriptBytes = 256;

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void WriteFile(const fs::path& path, const std::string& text) {
  WriteFile(path, Bytes(text.begin(), text.end()));
}

// --- kennel/ ---

// DataSave writes kennel.dat into the program's directory; each is renamed.
void SaveKennel(GameState& game, const fs::path& folder, const char* name) {
  DataSave(game);
  fs::rename(folder / "kennel.dat", folder / name);
}

void MakeKennelSeeds(const fs::path& folder) {
  SetProgramDirectory(folder.string());
  auto state = std::make_unique<GameState>();
  GameState& game = *state;
  game.InvertY = 1;
  SetDefaultKennel(game);  // saves kennel.dat
  fs::rename(folder / "kennel.dat", folder / "default.dat");

  game.DogChoice = 3;
  game.GunChoice = 4;
  game.InvertY = -1;
  game.MouseSensitivity = 37;
  game.HuntArea = 2;
  for (DogRecord& dog : game.Kennel) {
    dog.Experience = 120;
    dog.Hunts = 70000;
    dog.OffsetX = 0.5f;
    dog.StepY = -1.25f;
  }
  SaveKennel(game, folder, "busy.dat");

  // Values that loading has to mend.
  game.DogChoice = 9;
  game.GunChoice = -3;
  game.InvertY = 0;
  game.MouseSensitivity = 0;
  for (DogRecord& dog : game.Kennel) dog.Speed = 0;
  SaveKennel(game, folder, "mended.dat");

  std::ifstream whole(folder / "default.dat", std::ios::binary);
  Bytes bytes(100);
  whole.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  WriteFile(folder / "short.dat", bytes);
}

// --- map/ ---

// All closed and bare but for one open cell in the hunter's start square and
// one habitat cell in the coveys' square: the longest start-up draws.
Bytes BarelyPlayableMap() {
  constexpr int kFirst = -9;
  constexpr int kSide = kMapMax - kFirst + 1;
  Bytes bytes(size_t(kSide) * kSide * 10, 0);
  const auto put = [&](int x, int y, int field, int16_t value) {
    const size_t at = (size_t(x - kFirst) * kSide + size_t(y - kFirst)) * 10 + size_t(field) * 2;
    bytes[at] = uint8_t(uint16_t(value));
    bytes[at + 1] = uint8_t(uint16_t(value) >> 8);
  };
  put(73, 54, 4, 1);   // Passable
  put(109, 10, 3, 2);  // Habitat
  return bytes;
}

void MakeMapSeeds(const fs::path& content, const fs::path& folder) {
  for (const char* name : {"field1.map", "field2.map", "field3.map"}) {
    std::error_code error;
    fs::copy_file(content / name, folder / name, error);
    if (error) std::fprintf(stderr, "fuzz seeds: no %s in %s\n", name, content.c_str());
  }
  WriteFile(folder / "barely.map", BarelyPlayableMap());
}

// --- settings/ ---

// The settings target's input: section, key and value each ended by a NUL,
// then the file's text.
std::string SettingsInput(std::initializer_list<std::string> fields, const std::string& text) {
  std::string input;
  for (const std::string& field : fields) input += field + '\0';
  return input + text;
}

void MakeSettingsSeeds(const fs::path& folder) {
  const std::string game =
      "[Options]\nSensitivity=7\nInvertY=-1\n\n[Display]\nFullScreen=1\nWidth = 800 \n";
  WriteFile(folder / "replace.txt", SettingsInput({"Options", "Sensitivity", "10"}, game));
  WriteFile(folder / "add-key.txt", SettingsInput({"display", "Height", "600"}, game));
  WriteFile(folder / "add-section.txt", SettingsInput({" Sound ", "Volume", "-5x"}, game));
  WriteFile(folder / "empty-file.txt", SettingsInput({"Options", "InvertY", "1"}, ""));
  WriteFile(folder / "windows.txt",
            SettingsInput({"Options", "Key", "-2147483649"},
                          "; comment\r\n[Options]\r\nKey = 12abc\r\n\r\n# other\r\n[Next]"));
  WriteFile(folder / "refused.txt", SettingsInput({"Options", "Bad=Key", "5"}, "[Options]\nx=1"));
  WriteFile(folder / "file-name.txt", SettingsInput({"A", "B", "../up/../tbk.ini"}, "[A]\nB=3\n"));
}

// --- picture/ ---

// A BMP with a 40-byte info header; `rows` are already packed and padded,
// bottom row first unless the height is negative.
Bytes Bmp(int width, int height, int bits, uint32_t compression, const std::vector<uint32_t>& extra,
          const Bytes& rows) {
  const uint32_t offset = 14 + 40 + 4 * uint32_t(extra.size());
  Bytes bytes;
  const auto put16 = [&](uint32_t value) {
    for (int i = 0; i < 2; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
  };
  const auto put32 = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
  };
  bytes.push_back('B');
  bytes.push_back('M');
  put32(offset + uint32_t(rows.size()));
  put32(0);
  put32(offset);
  put32(40);
  put32(uint32_t(width));
  put32(uint32_t(height));
  put16(1);
  put16(uint32_t(bits));
  put32(compression);
  put32(uint32_t(rows.size()));
  put32(2835);
  put32(2835);
  // Colours used: the palette's size when the extra words are one.
  put32(compression == 3 ? 0 : uint32_t(extra.size()));
  put32(0);
  for (uint32_t word : extra) put32(word);
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  return bytes;
}

// Rows of `bits`-bit values from value(x, y), rows in file order, each padded
// to four bytes.
template <typename Value>
Bytes PackRows(int width, int height, int bits, Value value) {
  Bytes rows;
  for (int row = 0; row < height; ++row) {
    Bytes line;
    uint32_t accumulator = 0;
    int filled = 0;
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = value(x, row);
      if (bits >= 8) {
        for (int i = 0; i < bits / 8; ++i) line.push_back(uint8_t(pixel >> (8 * i)));
        continue;
      }
      accumulator = (accumulator << bits) | (pixel & ((1u << bits) - 1));
      filled += bits;
      if (filled == 8) {
        line.push_back(uint8_t(accumulator));
        accumulator = 0;
        filled = 0;
      }
    }
    if (filled > 0) line.push_back(uint8_t(accumulator << (8 - filled)));
    while (line.size() % 4 != 0) line.push_back(0);
    rows.insert(rows.end(), line.begin(), line.end());
  }
  return rows;
}

std::vector<uint32_t> GreyPalette(int count) {
  std::vector<uint32_t> palette;
  for (int i = 0; i < count; ++i) palette.push_back(uint32_t(i * 255 / (count - 1)) * 0x010101u);
  return palette;
}

uint32_t Pattern(int x, int y) {
  return uint32_t(x * 37 + y * 101) * 0x00010307u & 0x00FFFFFFu;
}

// A crop of a built picture, bottom row first as BMPs store it.
Bytes CropOfArt(const fs::path& content, const std::string& name, int width, int height) {
  SetProgramDirectory(content.string());
  Surface surface;
  surface.takesPictureSize = true;
  if (!LoadPicture(surface, "art/" + name)) return {};
  return Bmp(width, height, 24, 0, {}, PackRows(width, height, 24, [&](int x, int row) {
               return PixelAt(surface, x + surface.width / 3,
                              height - 1 - row + surface.height / 3);
             }));
}

void WritePictureSeed(const fs::path& folder, const std::string& name, const Bytes& bmp,
                      uint32_t scriptSeed) {
  if (bmp.empty()) return;
  Bytes input;
  uint32_t state = scriptSeed;
  for (size_t i = 0; i < kScriptBytes; ++i) {
    state = state * 1664525u + 1013904223u;
    input.push_back(uint8_t(state >> 24));
  }
  input.insert(input.end(), bmp.begin(), bmp.end());
  WriteFile(folder / name, input);
}

void MakePictureSeeds(const fs::path& content, const fs::path& folder) {
  uint32_t seed = 1;
  const auto write = [&](const std::string& name, const Bytes& bmp) {
    WritePictureSeed(folder, name, bmp, seed++);
  };
  for (const char* art : {"if00.bmp", "bs1.bmp", "ts01.bmp"}) {
    write(std::string("crop-") + art, CropOfArt(content, art, 24, 16));
  }
  write("rgb24.bmp", Bmp(7, 5, 24, 0, {}, PackRows(7, 5, 24, Pattern)));
  write("rgb24-top-down.bmp", Bmp(5, -6, 24, 0, {}, PackRows(5, 6, 24, Pattern)));
  write("rgb32.bmp", Bmp(6, 4, 32, 0, {}, PackRows(6, 4, 32, Pattern)));
  write("rgb565.bmp", Bmp(5, 3, 16, 3, {0xF800, 0x07E0, 0x001F}, PackRows(5, 3, 16, Pattern)));
  write("grey8.bmp", Bmp(9, 4, 8, 0, GreyPalette(256), PackRows(9, 4, 8, Pattern)));
  write("grey4.bmp", Bmp(11, 3, 4, 0, GreyPalette(16), PackRows(11, 3, 4, Pattern)));
  write("mono1.bmp", Bmp(13, 3, 1, 0, GreyPalette(2), PackRows(13, 3, 1, Pattern)));
  // Run-length rows: a run, an absolute stretch, end of line, end of picture.
  const Bytes rle8 = {3, 5, 0, 3, 1, 2, 3, 0, 0, 0, 6, 9, 0, 0, 2, 4, 0, 1};
  write("rle8.bmp", Bmp(6, 3, 8, 1, GreyPalette(16), rle8));
  const Bytes rle4 = {5, 0x12, 0, 4, 0x34, 0x56, 0, 0, 6, 0x77, 0, 1};
  write("rle4.bmp", Bmp(6, 2, 4, 2, GreyPalette(16), rle4));
}

// --- journal/ ---

// Hunts counted as the game counts them: each with a shot per bird and a
// miss, the first bird of each a point.
void CountHunts(GameState& game, int hunts) {
  game.clock.UseVirtual(true);
  for (int hunt = 0; hunt < hunts; ++hunt) {
    game.HuntArea = int16_t(hunt % 3 + 1);
    game.DogChoice = int16_t(hunt % 4 + 1);
    game.GunChoice = int16_t(hunt % 6 + 1);
    SetLocalDateTimeOverride("2026-12-" + std::to_string(10 + hunt % 20) + " 0" +
                             std::to_string(hunt % 10) + ":15");
    JournalHuntStarted(game);
    JournalCoveyFound(game);
    JournalCoveyPointed(game);
    JournalCoveyFlushed(game, hunt % 10, hunt % 8 + 1);
    for (int bird = 0; bird < hunt % 4; ++bird) {
      JournalShotFired(game);
      JournalBirdHit(game, hunt % 10);
    }
    JournalShotFired(game);
    game.clock.Advance(600 + 17 * hunt);
    JournalHuntEnded(game);
  }
  SetLocalDateTimeOverride("");
}

void MakeJournalSeeds(const fs::path& folder) {
  auto state = std::make_unique<GameState>();
  WriteFile(folder / "empty.txt", FormatJournalText(state->journal));
  CountHunts(*state, 3);
  WriteFile(folder / "three-hunts.txt", FormatJournalText(state->journal));
  CountHunts(*state, 22);
  WriteFile(folder / "twenty-hunts.txt", FormatJournalText(state->journal));
  WriteFile(folder / "edited.txt",
            "\xEF\xBB\xBF# edited\r\n\r\n [ dog 4 ] \r\n\thunts\t=\t007\r\n"
            "[hunt 9]\ndate = 2026-01-02 03:04\ngun=6\ndog =4\narea= 3\nspecies 9 bagged = 2\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <build folder> <seeds folder>\n", argv[0]);
    return 2;
  }
  const fs::path content = fs::absolute(argv[1]);
  const fs::path seeds = fs::absolute(argv[2]);
  for (const char* target : {"kennel", "map", "settings", "picture", "journal"}) {
    fs::create_directories(seeds / target);
  }
  MakeKennelSeeds(seeds / "kennel");
  MakeMapSeeds(content, seeds / "map");
  MakeSettingsSeeds(seeds / "settings");
  MakePictureSeeds(content, seeds / "picture");
  MakeJournalSeeds(seeds / "journal");
  return 0;
}
