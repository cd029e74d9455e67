// Fuzzes the map loader with any field1.map. A file is taken only when it has
// a map's length and a playable map, and then cell for cell as stored;
// otherwise the field stays as it was. A taken map then places the hunter and
// the coveys (whose draws the map drives) and moves the coveys a little.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FuzzSupport.h"
#include "birds/Coveys.h"
#include "field/MapFile.h"
#include "hunter/InitHunter.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"

namespace fs = std::filesystem;

namespace {

// Cells -9..136 on both axes, column after column, five 16-bit values each.
constexpr int kFileFirstCell = -9;
constexpr int kFileSide = kMapMax - kFileFirstCell + 1;
constexpr size_t kMapFileBytes = size_t(kFileSide) * kFileSide * 10;

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

void Check(bool condition, const char* broken) {
  CheckFor("map", condition, broken);
}

int16_t StoredValue(const uint8_t* data, int x, int y, int field) {
  const size_t record = size_t(x - kFileFirstCell) * kFileSide + size_t(y - kFileFirstCell);
  const uint8_t* at = data + record * 10 + size_t(field) * 2;
  return int16_t(uint16_t(at[0] | (at[1] << 8)));
}

bool SameCell(const MapCell& cell, const uint8_t* data, int x, int y) {
  return cell.SheetX == StoredValue(data, x, y, 0) && cell.SheetY == StoredValue(data, x, y, 1) &&
         cell.Overlay == StoredValue(data, x, y, 2) && cell.Habitat == StoredValue(data, x, y, 3) &&
         cell.Passable == StoredValue(data, x, y, 4);
}

bool IsBlank(const MapCell& cell) {
  return cell.SheetX == 0 && cell.SheetY == 0 && cell.Overlay == 0 && cell.Habitat == 0 &&
         cell.Passable == 0;
}

// Cells in the file hold its values; the rim outside the file keeps its own.
void CheckTakenMap(const GameState& game, const uint8_t* data) {
  for (int x = kMapMin; x <= kMapMax; ++x) {
    for (int y = kMapMin; y <= kMapMax; ++y) {
      const bool inFile = x >= kFileFirstCell && y >= kFileFirstCell;
      const MapCell& cell = game.FieldMap(x, y);
      Check(inFile ? SameCell(cell, data, x, y) : IsBlank(cell), "a cell differs from the file");
    }
  }
  Check(game.ViewX == 0 && game.ViewY == 0, "the view was not put at (0, 0)");
}

void CheckRefused(const GameState& game) {
  for (const MapCell& cell : game.FieldMap.cells) {
    Check(IsBlank(cell), "a refused map changed the field");
  }
}

// A fresh game state each run, built in the same memory: ASan maps every
// large block anew, and filling fresh pages would take most of each run.
GameState& FreshGame() {
  static std::unique_ptr<GameState> game;
  if (!game) {
    game = std::make_unique<GameState>();
  } else {
    std::destroy_at(game.get());
    std::construct_at(game.get());
  }
  return *game;
}

bool OnMap(int x, int y) {
  return x >= kMapMin && x <= kMapMax && y >= kMapMin && y <= kMapMax;
}

void PlaceAndMove(GameState& game, int16_t area) {
  InitHunter(game);
  Check(game.HunterX >= 54 && game.HunterX <= 73 && game.HunterY >= 54 && game.HunterY <= 73,
        "the hunter starts outside his start square");
  Check(game.FieldMap(game.HunterX, game.HunterY).Passable == 1, "the hunter starts on no path");
  InitCoveys(game, area);
  for (const Covey& covey : game.Coveys) {
    Check(covey.TileX >= 10 && covey.TileX <= 109 && covey.TileY >= 10 && covey.TileY <= 109,
          "a covey was placed outside the covey square");
    Check(game.FieldMap(covey.TileX, covey.TileY).Habitat == 2, "a covey was placed off habitat");
    Check(covey.Species >= 1 && covey.Species <= 10 && covey.Count >= 1, "a covey is not a covey");
  }
  for (int c = 0; c < int(game.Coveys.size()); ++c) {
    for (int step = 0; step < 4; ++step) CoveyAI(game, c);
    CoveyFlyAway(game, c);
    CoveyAI(game, c);
    const Covey& covey = game.Coveys[size_t(c)];
    Check(OnMap(covey.TileX, covey.TileY), "a covey left the map");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder() = MakePrivateFolder("map");
  SetProgramDirectory(Folder().string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream file(Folder() / "field1.map", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Check(file.good(), "the input could not be written as field1.map");
  }
  GameState& game = FreshGame();
  game.ViewX = 5;
  game.ViewY = 7;
  const bool taken = MapLoad(game, 1);
  if (!taken) {
    CheckRefused(game);
    Check(game.ViewX == 5 && game.ViewY == 7, "a refused map moved the view");
    return 0;
  }
  Check(size == kMapFileBytes, "a file of the wrong length was taken");
  CheckTakenMap(game, data);
  // Each run draws the same numbers, so a finding replays; the area, which
  // picks the species and covey sizes, comes from the map's first byte.
  game.random.Seed(1);
  PlaceAndMove(game, int16_t(1 + data[0] % 3));
  return 0;
}
