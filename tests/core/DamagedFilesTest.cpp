// The whole game against damaged files: every picture, map, the kennel and
// the settings file, each damaged in its own way, and the game started from
// the beginning and played to where it reads the file and past it. Whatever
// the damage, the game must not crash or hang, must show what the table says,
// and must never lose the kennel.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/HuntLoop.h"
#include "core/Startup.h"
#include "dog/Kennel.h"
#include "dog/KennelBytes.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"
#include "support/ScriptedPlayer.h"

namespace fs = std::filesystem;

namespace {

// Virtual seconds a hunt may run before the player leaves it, and before the
// test gives it up as hung. A hang that stops handling events altogether
// cannot be caught from inside; the test runner's time limit ends that one.
constexpr double kHuntDeadline = 240;
constexpr double kHungAfter = 600;

// The picture that stands in for a picture of the wrong size.
constexpr int kWrongWidth = 16;
constexpr int kWrongHeight = 12;

// The dummy video driver's desktop.
constexpr int kDesktopWidth = 1024;

struct GameStuck {};

// ---------------------------------------------------------------------------
// The damage.

// Every picture the game loads, in families that share a surface and the
// places where the game loads them.
enum class Family { Screens, TileSheets, GunSheets, HunterSheets, BirdSheets, Landscapes };

// Where the player looks at the pictures.
enum class Place { Screens, Field, Scene, GunAdjustment };

struct FamilyInfo {
  std::vector<std::string> files;
  Surface GameState::*surface;
  std::vector<Place> places;
  int width;  // the built pictures' size
  int height;
};

std::vector<std::string> Numbered(const std::string& stem, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(stem + std::to_string(n) + ".bmp");
  return names;
}

FamilyInfo InfoOf(Family family) {
  switch (family) {
    case Family::Screens: {
      std::vector<std::string> files = {"logo1.bmp", "logo2.bmp", "if00.bmp", "if05.bmp",
                                        "if06.bmp",  "ifbs.bmp",  "10c.bmp"};
      for (const auto& more : {Numbered("help0", 0, 4), Numbered("ifd0", 1, 4),
                               Numbered("ifg0", 0, 6), Numbered("jrnl", 0, 2)}) {
        files.insert(files.end(), more.begin(), more.end());
      }
      return {files, &GameState::picMain, {Place::Screens}, 640, 480};
    }
    case Family::TileSheets:
      return {Numbered("ts0", 1, 3), &GameState::picTile, {Place::Field}, 1024, 480};
    case Family::GunSheets:
      return {Numbered("gs0", 1, 6),
              &GameState::picTile,
              {Place::Scene, Place::GunAdjustment},
              350,
              540};
    case Family::HunterSheets:
      return {Numbered("hs0", 1, 4), &GameState::picSprites, {Place::Field}, 784, 896};
    case Family::BirdSheets:
      return {Numbered("bs", 1, 10), &GameState::picSprites, {Place::Scene}, 1152, 1024};
    case Family::Landscapes:
      return {{"bg11.bmp", "bg12.bmp", "bg21.bmp", "bg22.bmp", "bg31.bmp", "bg32.bmp", "ga01.bmp"},
              &GameState::picLandscape,
              {Place::Scene, Place::GunAdjustment},
              2400,
              800};
  }
  return {};
}

enum class FileDamage { Missing, FirstHalf, WrongSize };

std::string ReadFileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileText(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
}

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(char((value >> (8 * i)) & 0xFF));
}

// A whole, valid 24-bit BMP of a plain colour.
std::string SmallBitmap(int width, int height) {
  const uint32_t rowBytes = uint32_t(width * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * uint32_t(height);
  std::string bytes = "BM";
  PutLittleEndian(bytes, 54 + pixelBytes, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 54, 4);
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, uint32_t(width), 4);
  PutLittleEndian(bytes, uint32_t(height), 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, 24, 2);
  for (int i = 0; i < 6; ++i) PutLittleEndian(bytes, 0, 4);
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += "\x40\x80\xC0";
    row.resize(rowBytes, '\0');
    bytes += row;
  }
  return bytes;
}

// The program's art/ is a link to the built pictures; it becomes a folder of
// links with the damaged pictures written in their place.
void DamagePictures(const fs::path& programDirectory, const std::vector<Family>& families,
                    FileDamage damage) {
  const fs::path art = programDirectory / "art";
  const fs::path built = BuildDirectory() / "art";
  fs::remove(art);
  fs::create_directory(art);
  for (const auto& entry : fs::directory_iterator(built)) {
    fs::create_symlink(entry.path(), art / entry.path().filename());
  }
  std::vector<std::string> names;
  for (Family family : families) {
    const std::vector<std::string> files = InfoOf(family).files;
    names.insert(names.end(), files.begin(), files.end());
  }
  for (const std::string& name : names) {
    const std::string original = ReadFileText(built / name);
    ASSERT_FALSE(original.empty()) << name << " is not among the built pictures";
    fs::remove(art / name);
    if (damage == FileDamage::FirstHalf) {
      WriteFileText(art / name, original.substr(0, original.size() / 2));
    } else if (damage == FileDamage::WrongSize) {
      WriteFileText(art / name, SmallBitmap(kWrongWidth, kWrongHeight));
    }
  }
}

enum class MapDamage { Missing, OneCellShort, OneCellLong, AllBlocked, NoBirdHabitat };

constexpr size_t kMapCellBytes = 10;
constexpr size_t kHabitatInCell = 6;
constexpr size_t kPassableInCell = 8;

// The built map, damaged: the cells keep every other value.
void DamageMap(const fs::path& programDirectory, int area, MapDamage damage) {
  const std::string name = "field" + std::to_string(area) + ".map";
  std::string bytes = ReadFileText(BuildDirectory() / name);
  fs::remove(programDirectory / name);
  switch (damage) {
    case MapDamage::Missing:
      return;
    case MapDamage::OneCellShort:
      bytes.resize(bytes.size() - kMapCellBytes);
      break;
    case MapDamage::OneCellLong:
      bytes += bytes.substr(0, kMapCellBytes);
      break;
    case MapDamage::AllBlocked:
      for (size_t at = kPassableInCell; at < bytes.size(); at += kMapCellBytes) {
        bytes[at] = bytes[at + 1] = 0;
      }
      break;
    case MapDamage::NoBirdHabitat:
      for (size_t at = kHabitatInCell; at < bytes.size(); at += kMapCellBytes) {
        if (bytes[at] == 2 && bytes[at + 1] == 0) bytes[at] = 1;
      }
      break;
  }
  WriteFileText(programDirectory / name, bytes);
}

// A kennel a player has used for a while: counters on every dog, dog 2 and
// gun 3 chosen.
KennelBytes PlayedKennel() {
  KennelBytes bytes = DefaultKennelFile();
  auto dogs = DefaultKennelDogs();
  const int32_t hunts[4] = {12, 7, 2, 0};
  const int32_t found[4] = {5, 3, 1, 0};
  for (int dog = 0; dog < 4; ++dog) {
    dogs[size_t(dog)].Hunts = hunts[dog];
    dogs[size_t(dog)].CoveysFound = found[dog];
    dogs[size_t(dog)].Experience = int16_t(3 * dog);
    PutDog(bytes, dog, dogs[size_t(dog)]);
  }
  PutInt16(bytes, kDogChoiceAt, 2);
  PutInt16(bytes, kGunChoiceAt, 3);
  return bytes;
}

KennelBytes RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 draw(seed);
  KennelBytes bytes(size);
  for (uint8_t& byte : bytes) byte = uint8_t(draw());
  return bytes;
}

// Where a dog's fields lie in its part of the record.
constexpr size_t kSpeedInDog = 36;
constexpr size_t kMiddleSkillInDog = 42;
constexpr size_t kReachInDog = 44;
constexpr size_t kRangeInDog = 50;
constexpr size_t kExperienceInDog = 52;
constexpr size_t kCoveysFoundInDog = 54;
constexpr size_t kHuntsInDog = 58;

KennelBytes PlayedKennelWith(const std::function<void(KennelBytes&)>& change) {
  KennelBytes bytes = PlayedKennel();
  change(bytes);
  return bytes;
}

void ForEveryDog(const std::function<void(size_t at)>& change) {
  for (int dog = 0; dog < 4; ++dog) change(DogAt(dog));
}

int32_t Int32At(const KennelBytes& bytes, size_t at) {
  return int32_t(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                 uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24);
}

int16_t Int16At(const KennelBytes& bytes, size_t at) {
  return int16_t(uint16_t(bytes[at] | bytes[at + 1] << 8));
}

std::string HugeLine(size_t length, char fill) {
  return std::string(length, fill) + "\n";
}

// ---------------------------------------------------------------------------
// The table.

// Where the damaged file is read, and so how far the game is played.
enum class Reads { Pictures, Map, Kennel, Settings };

// What the player sees.
enum class Outcome {
  PictureBlank,         // the surface shows no picture wherever one is loaded into it
  PictureAtItsOwnSize,  // the small picture is shown as it is; the screens keep their size
  PictureKept,          // the surface keeps the other family's picture it held
  MapRefused,           // that area's hunt is refused with the message; the others go on
  KennelSetAside,       // the message; the file kept as kennel.dat.bad; a new kennel
  KennelMended,         // loaded; values that would break the game mended, the rest kept
  KennelAsStored,       // loaded as it is; the game goes on with the odd values
  SettingsDefault,      // windowed, as without a file; the file keeps its lines when written
};

struct DamageCase {
  const char* name = "";
  Reads reads = Reads::Pictures;
  Outcome outcome = Outcome::PictureBlank;
  std::string message;  // the one message shown, or "" for none
  // Instead of `message`: the one message names a damaged picture and the
  // pictures folder, whichever picture the game met first.
  bool namesAPicture = false;
  std::vector<Family> families;
  FileDamage pictureDamage = FileDamage::Missing;
  int area = 0;
  MapDamage mapDamage = MapDamage::Missing;
  std::optional<KennelBytes> kennel;  // kennel.dat as found at start-up
  std::string settings;
  // The settings file is too large to be read: the first write keeps it
  // aside as tbk.ini.bad and starts a new one.
  bool settingsSetAside = false;
  // Checks the game as loaded at start-up, where the table needs more.
  std::function<void(const GameState&)> loaded;
};

void PrintTo(const DamageCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

DamageCase Case(const char* name, Reads reads, Outcome outcome, std::string message) {
  DamageCase scenario;
  scenario.name = name;
  scenario.reads = reads;
  scenario.outcome = outcome;
  scenario.message = std::move(message);
  return scenario;
}

DamageCase PictureCase(const char* name, std::vector<Family> families, FileDamage damage,
                       Outcome outcome) {
  DamageCase scenario = Case(name, Reads::Pictures, outcome, "");
  scenario.families = std::move(families);
  scenario.pictureDamage = damage;
  scenario.namesAPicture = damage != FileDamage::WrongSize;
  return scenario;
}

DamageCase MapCase(const char* name, int area, MapDamage damage) {
  DamageCase scenario = Case(name, Reads::Map, Outcome::MapRefused, MapNotLoadedMessage(area));
  scenario.area = area;
  scenario.mapDamage = damage;
  return scenario;
}

DamageCase KennelCase(const char* name, Outcome outcome, KennelBytes bytes,
                      std::function<void(const GameState&)> loaded = {}) {
  DamageCase scenario = Case(name, Reads::Kennel, outcome,
                             outcome == Outcome::KennelSetAside ? kKennelDamagedMessage : "");
  scenario.kennel = std::move(bytes);
  scenario.loaded = std::move(loaded);
  return scenario;
}

DamageCase SettingsCase(const char* name, std::string text) {
  DamageCase scenario = Case(name, Reads::Settings, Outcome::SettingsDefault, "");
  scenario.settingsSetAside = text.size() > 64 * 1024;
  scenario.settings = std::move(text);
  return scenario;
}

// Every picture loaded into a surface damaged alike leaves that surface blank
// or with the small picture everywhere; the first picture that cannot be
// loaded is told in a message naming it and the pictures folder. Where two families share a
// surface, one damaged alone leaves the other's picture in place: a sheet in a role it was not
// drawn for, which must still draw without harm.
std::vector<DamageCase> PictureCases() {
  using enum Family;
  using enum FileDamage;
  using enum Outcome;
  const std::vector<Family> tiles = {TileSheets, GunSheets};
  const std::vector<Family> sprites = {HunterSheets, BirdSheets};
  return {
      PictureCase("ScreenPicturesMissing", {Screens}, Missing, PictureBlank),
      PictureCase("ScreenPicturesHalf", {Screens}, FirstHalf, PictureBlank),
      PictureCase("ScreenPicturesWrongSize", {Screens}, WrongSize, PictureAtItsOwnSize),
      PictureCase("TileAndGunSheetsMissing", tiles, Missing, PictureBlank),
      PictureCase("TileAndGunSheetsHalf", tiles, FirstHalf, PictureBlank),
      PictureCase("TileAndGunSheetsWrongSize", tiles, WrongSize, PictureAtItsOwnSize),
      PictureCase("HunterAndBirdSheetsMissing", sprites, Missing, PictureBlank),
      PictureCase("HunterAndBirdSheetsHalf", sprites, FirstHalf, PictureBlank),
      PictureCase("HunterAndBirdSheetsWrongSize", sprites, WrongSize, PictureAtItsOwnSize),
      PictureCase("LandscapesMissing", {Landscapes}, Missing, PictureBlank),
      PictureCase("LandscapesHalf", {Landscapes}, FirstHalf, PictureBlank),
      PictureCase("LandscapesWrongSize", {Landscapes}, WrongSize, PictureAtItsOwnSize),
      PictureCase("OnlyTileSheetsMissing", {TileSheets}, Missing, PictureKept),
      PictureCase("OnlyGunSheetsMissing", {GunSheets}, Missing, PictureKept),
      PictureCase("OnlyHunterSheetsMissing", {HunterSheets}, Missing, PictureKept),
      PictureCase("OnlyBirdSheetsMissing", {BirdSheets}, Missing, PictureKept),
  };
}

std::vector<DamageCase> MapCases() {
  static const char* const kNames[3][5] = {
      {"Field1Missing", "Field1Short", "Field1Long", "Field1AllBlocked", "Field1NoBirdHabitat"},
      {"Field2Missing", "Field2Short", "Field2Long", "Field2AllBlocked", "Field2NoBirdHabitat"},
      {"Field3Missing", "Field3Short", "Field3Long", "Field3AllBlocked", "Field3NoBirdHabitat"},
  };
  std::vector<DamageCase> cases;
  for (int area = 1; area <= 3; ++area) {
    int kind = 0;
    for (MapDamage damage : {MapDamage::Missing, MapDamage::OneCellShort, MapDamage::OneCellLong,
                             MapDamage::AllBlocked, MapDamage::NoBirdHabitat}) {
      cases.push_back(MapCase(kNames[area - 1][kind++], area, damage));
    }
  }
  return cases;
}

std::vector<DamageCase> KennelCases() {
  const KennelBytes played = PlayedKennel();
  return {
      KennelCase("KennelShort", Outcome::KennelSetAside,
                 KennelBytes(played.begin(), played.begin() + 200)),
      KennelCase("KennelLong", Outcome::KennelSetAside,
                 PlayedKennelWith([](KennelBytes& bytes) { bytes.resize(bytes.size() + 100, 7); })),
      KennelCase("KennelRandomBytes", Outcome::KennelSetAside, RandomBytes(1000, 11)),
      // Junk of exactly a record's length reads as a record: every field is
      // whatever the bytes say.
      KennelCase("KennelRecordOfRandomBytes", Outcome::KennelMended, RandomBytes(312, 12),
                 [](const GameState& game) {
                   EXPECT_GE(game.DogChoice, 1);
                   EXPECT_LE(game.DogChoice, 4);
                   EXPECT_GE(game.GunChoice, 0);
                   EXPECT_LE(game.GunChoice, 6);
                   for (const DogRecord& dog : game.Kennel) EXPECT_GE(dog.Speed, 1);
                 }),
      KennelCase("KennelDogChoiceNine", Outcome::KennelMended,
                 PlayedKennelWith([](KennelBytes& bytes) { PutInt16(bytes, kDogChoiceAt, 9); }),
                 [](const GameState& game) { EXPECT_EQ(game.DogChoice, 1); }),
      KennelCase("KennelGunChoiceMinusOne", Outcome::KennelMended,
                 PlayedKennelWith([](KennelBytes& bytes) { PutInt16(bytes, kGunChoiceAt, -1); }),
                 [](const GameState& game) { EXPECT_EQ(game.GunChoice, 1); }),
      KennelCase("KennelSpeedZero", Outcome::KennelMended, PlayedKennelWith([](KennelBytes& bytes) {
                   ForEveryDog([&](size_t at) { PutInt16(bytes, at + kSpeedInDog, 0); });
                 }),
                 [](const GameState& game) {
                   for (const DogRecord& dog : game.Kennel) EXPECT_EQ(dog.Speed, 1);
                 }),
      KennelCase("KennelSkillsTwoHundred", Outcome::KennelAsStored,
                 PlayedKennelWith([](KennelBytes& bytes) {
                   ForEveryDog([&](size_t at) {
                     for (size_t field : {kSpeedInDog, kMiddleSkillInDog, kReachInDog, kRangeInDog})
                       PutInt16(bytes, at + field, 200);
                   });
                 }),
                 [](const GameState& game) {
                   for (const DogRecord& dog : game.Kennel) {
                     EXPECT_EQ(dog.Speed, 200);
                     EXPECT_EQ(dog.Range, 200);
                   }
                 }),
      KennelCase("KennelNegativeCounters", Outcome::KennelAsStored,
                 PlayedKennelWith([](KennelBytes& bytes) {
                   ForEveryDog([&](size_t at) {
                     PutInt32(bytes, at + kHuntsInDog, -5);
                     PutInt32(bytes, at + kCoveysFoundInDog, -7);
                     PutInt16(bytes, at + kExperienceInDog, -100);
                   });
                 }),
                 [](const GameState& game) {
                   for (const DogRecord& dog : game.Kennel) EXPECT_EQ(dog.Hunts, -5);
                 }),
  };
}

std::vector<DamageCase> SettingsCases() {
  std::string junk;
  std::mt19937 draw(5);
  for (int i = 0; i < 4096; ++i) junk.push_back(char(draw()));
  return {
      SettingsCase("SettingsBinaryJunk", junk),
      SettingsCase("SettingsHugeLines", HugeLine(3 << 20, 'x') + "[Settings]\n" + "FullScreen" +
                                            HugeLine(1 << 20, ' ') + "\n" + HugeLine(1 << 20, '=')),
      SettingsCase("SettingsWithoutItsSection", "[Display]\nFullScreen=1\n"),
  };
}

std::vector<DamageCase> AllCases() {
  std::vector<DamageCase> cases;
  for (auto part : {PictureCases(), MapCases(), KennelCases(), SettingsCases()}) {
    cases.insert(cases.end(), part.begin(), part.end());
  }
  return cases;
}

// The player goes for the nearest covey at once and puts a bird under the
// first shot's sight, so that every hunt reaches a scene and a hit.
HuntOrders StraightForACovey() {
  HuntOrders orders;
  orders.workTheDog = false;
  orders.aimAtBird = true;
  return orders;
}

// ---------------------------------------------------------------------------
// The test.

class DamagedFilesTest : public GameTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player = std::make_unique<ScriptedPlayer>(*game, kHuntDeadline, [this] { LookAtTheGame(); });
    SetEventHandler([this](const ControlEvent& event) { player->Handle(event); });
  }

  fs::path KennelFile() const { return programDirectory / "kennel.dat"; }

  void Damage() {
    const DamageCase& scenario = GetParam();
    switch (scenario.reads) {
      case Reads::Pictures:
        DamagePictures(programDirectory, scenario.families, scenario.pictureDamage);
        // No gun chosen yet, so that the gun screen shows its picture for none.
        stored = DefaultKennelFile();
        PutInt16(*stored, kGunChoiceAt, 0);
        break;
      case Reads::Map:
        DamageMap(programDirectory, scenario.area, scenario.mapDamage);
        break;
      case Reads::Kennel:
        stored = scenario.kennel;
        break;
      case Reads::Settings:
        WriteSettingsFile(scenario.settings);
        break;
    }
    if (stored) WriteBytes(KennelFile(), *stored);
  }

  // --- Pictures ---

  // The damaged families' surface as the table says it looks wherever the
  // game has loaded one of their pictures into it.
  void ExpectDamagedPictures(Place place, const char* where) {
    const DamageCase& scenario = GetParam();
    for (Family family : scenario.families) {
      const FamilyInfo info = InfoOf(family);
      if (std::find(info.places.begin(), info.places.end(), place) == info.places.end()) continue;
      SCOPED_TRACE(where);
      const Surface& surface = (*game).*info.surface;
      checkedFamilies.insert(family);
      if (scenario.outcome == Outcome::PictureBlank) {
        EXPECT_TRUE(surface.picture.empty());
        EXPECT_EQ(surface.pictureWidth, 0);
      } else if (scenario.outcome == Outcome::PictureAtItsOwnSize) {
        EXPECT_EQ(surface.pictureWidth, kWrongWidth);
        EXPECT_EQ(surface.pictureHeight, kWrongHeight);
      } else {
        EXPECT_FALSE(surface.pictureWidth == info.width && surface.pictureHeight == info.height);
      }
    }
    // The screens keep their size, so their buttons stay where they are.
    EXPECT_EQ(game->picMain.width, layout::kScreenWidth);
    EXPECT_EQ(game->picMain.height, layout::kScreenHeight);
  }

  void LookAtTheGame() {
    if (watchdog && ClockInUse().RawSeconds() > *watchdog) throw GameStuck{};
    switch (game->HuntPhase) {
      case PhaseShooting:
        ExpectDamagedPictures(Place::Scene, "shooting scene");
        break;
      case PhaseGunAdjustment:
        ExpectDamagedPictures(Place::GunAdjustment, "gun adjustment");
        break;
      case PhaseFieldView:
        if (game->Hunting) ExpectDamagedPictures(Place::Field, "field");
        break;
      default:
        break;
    }
  }

  // --- Playing ---

  void StartUp() {
    Form_Load(*game);
    game->random.Seed(77);
    ExpectDamagedPictures(Place::Screens, "start-up");
  }

  void Click(Rect rect, const char* where = nullptr) {
    ClickAt(ClockInUse().RawSeconds() + 0.05, Middle(rect));
    RunFor(0.1);
    if (where) ExpectDamagedPictures(Place::Screens, where);
  }

  void Key(const char* key, const char* where) {
    KeyAt(ClockInUse().RawSeconds() + 0.05, key);
    RunFor(0.1);
    ExpectDamagedPictures(Place::Screens, where);
  }

  void PickDogAndGun(int dog, int gun) {
    Click(layout::kMainScreen[6], "kennel");
    Click(layout::kDog[size_t(dog)], "kennel dog");
    Click(layout::kDog[0], "menu");
    Click(layout::kMainScreen[5], "guns");
    Click(layout::kGunScreen[size_t(gun)], "gun");
    Click(layout::kGunScreen[0], "menu");
  }

  // A hunt in `area` played to a flush, shots, the bag and Exit.
  void Hunt(int area) {
    const int dog = game->DogChoice;
    const double start = ClockInUse().RawSeconds() + 0.05;
    ClickAt(start, Middle(layout::kMainScreen[size_t(area + 1)]));
    watchdog = start + kHungAfter;
    player->Begin(StraightForACovey(), start);
    RunFor(0.1);
    watchdog.reset();
    ++huntsPlayed[size_t(dog - 1)];
    const HuntRecord& record = player->Record();
    EXPECT_TRUE(record.leftInTime) << "area " << area;
    EXPECT_GE(record.scenes, 1) << "area " << area;
    EXPECT_GE(record.hits, 1) << "area " << area;
    EXPECT_TRUE(record.bagShown) << "area " << area;
    EXPECT_FALSE(game->Hunting);
    EXPECT_TRUE(game->picMain.visible);
    EXPECT_FALSE(game->picPlay.visible);
  }

  // Every screen of the menus, every dog and gun, four hunts to a flush with
  // the four dogs in the three areas, and the gun adjustment screen.
  void PlayThroughEveryScreen() {
    Click(layout::kMainScreen[5], "guns, none chosen");
    for (int gun = 1; gun <= 6; ++gun) Click(layout::kGunScreen[size_t(gun)], "gun");
    Click(layout::kGunScreen[7], "gun safety");
    Click(layout::kGunSafetyBack, "guns");
    Click(layout::kGunScreen[0], "menu");
    Click(layout::kMainScreen[6], "kennel");
    for (int dog = 1; dog <= 4; ++dog) Click(layout::kDog[size_t(dog)], "kennel dog");
    Click(layout::kDog[0], "menu");
    const int guns[4] = {1, 3, 5, 6};
    for (int hunt = 0; hunt < 4; ++hunt) {
      PickDogAndGun(hunt + 1, guns[hunt]);
      Hunt(hunt % 3 + 1);
    }
    Click(layout::kMainScreen[1], "options");
    // The gun adjustment screen runs until Esc; a glance looks at it first,
    // and one more gives up on it if Esc did not end it.
    const double now = ClockInUse().RawSeconds();
    ScriptedPlayer::GlanceAt(now + 0.6);
    KeyAt(now + 1.0, "escape");
    watchdog = now + 30;
    ScriptedPlayer::GlanceAt(now + 31);
    Click(layout::kOptionScreen[1], "options after the gun adjustment");
    watchdog.reset();
    Click(layout::kOptionScreen[0], "menu");
    Click(layout::kMainScreen[8], "help");
    for (int page = 1; page <= 4; ++page) Click(layout::kHelp[size_t(page)], "help page");
    Key("j", "journal");
    Key("escape", "help page");
    Click(layout::kHelp[0], "menu");
    Click(layout::kMainScreen[9], "credits");
    Click(layout::kCreditsBack, "menu");
    Click(layout::kMainScreen[7], "birds");
    Click(layout::kBirdScreenBack, "menu");
  }

  // The damaged area refuses its hunt; the next area is hunted as usual.
  void RefusedHuntThenAnother() {
    const int area = GetParam().area;
    ClickAt(ClockInUse().RawSeconds() + 0.05, Middle(layout::kMainScreen[size_t(area + 1)]));
    RunFor(0.2);
    EXPECT_FALSE(game->Hunting);
    EXPECT_TRUE(game->picMain.visible);
    EXPECT_FALSE(game->picPlay.visible);
    Hunt(area % 3 + 1);
  }

  // The gun choice of a damaged kennel may be "none": the player picks one.
  void VisitTheKennelThenHunt() {
    Click(layout::kMainScreen[6]);
    Click(layout::kDog[0]);
    if (game->GunChoice == 0) {
      Click(layout::kMainScreen[5]);
      Click(layout::kGunScreen[1]);
      Click(layout::kGunScreen[0]);
    }
    Hunt(1);
  }

  // Full screen on and off again on the options screen: the settings file is
  // written twice.
  void ToggleFullScreenThenHunt() {
    Click(layout::kMainScreen[1]);
    Click(layout::kCheckFullScreen);
    EXPECT_EQ(game->FullScreenMode, 1);
    EXPECT_EQ(ScreenWidth(), layout::kScreenWidth);
    Click(layout::kCheckFullScreen);
    EXPECT_EQ(game->FullScreenMode, 0);
    EXPECT_EQ(ScreenWidth(), kDesktopWidth);
    Click(layout::kOptionScreen[0]);
    Hunt(1);
  }

  // The main menu's Exit: the kennel is saved and the program ends.
  void LeaveTheGame() {
    ClickAt(ClockInUse().RawSeconds() + 0.05, Middle(layout::kMainScreen[0]));
    try {
      RunFor(0.2);
      ADD_FAILURE() << "the game did not end";
    } catch (const ProgramEnded& ended) {
      EXPECT_EQ(ended.exitCode, 0);
    }
  }

  // --- The kennel afterwards ---

  // kennel.dat holds the kennel the game started from (the stored one when it
  // could be read, else a new one) with this run's hunts counted.
  void ExpectTheKennelKept() {
    const DamageCase& scenario = GetParam();
    const KennelBytes saved = ReadBytes(KennelFile());
    ASSERT_EQ(saved.size(), kKennelFileSize);
    const bool setAside = scenario.outcome == Outcome::KennelSetAside;
    if (setAside) {
      EXPECT_EQ(ReadBytes(programDirectory / "kennel.dat.bad"), *stored);
    } else {
      EXPECT_FALSE(fs::exists(programDirectory / "kennel.dat.bad"));
    }
    const KennelBytes start = stored && !setAside ? *stored : DefaultKennelFile();
    for (int dog = 0; dog < 4; ++dog) {
      SCOPED_TRACE("dog " + std::to_string(dog + 1));
      const int32_t hunts = Int32At(start, DogAt(dog) + kHuntsInDog);
      const int32_t found = Int32At(start, DogAt(dog) + kCoveysFoundInDog);
      EXPECT_EQ(Int32At(saved, DogAt(dog) + kHuntsInDog), hunts + huntsPlayed[size_t(dog)]);
      EXPECT_GE(Int32At(saved, DogAt(dog) + kCoveysFoundInDog), found);
      if (scenario.outcome == Outcome::KennelAsStored) {
        EXPECT_EQ(Int16At(saved, DogAt(dog) + kReachInDog),
                  Int16At(start, DogAt(dog) + kReachInDog));
      }
    }
  }

  void ExpectTheSettingsFileKept() {
    const DamageCase& scenario = GetParam();
    EXPECT_EQ(ReadSettingInt("Settings", "FullScreen", -1, "tbk.ini"), 0);
    if (scenario.settingsSetAside) {
      // Kept whole beside the new file, which holds the setting alone.
      EXPECT_EQ(ReadFileText(SettingsFilePath().string() + ".bad"), scenario.settings);
      EXPECT_EQ(SettingsFileText(), "[Settings]\nFullScreen=0\n");
      return;
    }
    // Every line of the damaged file is still there, the setting after them.
    const std::string text = SettingsFileText();
    EXPECT_EQ(text.compare(0, scenario.settings.size(), scenario.settings), 0);
  }

  // The one message names a damaged picture in the pictures folder.
  void ExpectAPictureNamed() {
    ASSERT_EQ(MessageHistory().size(), 1u) << "one message about a picture";
    const std::string& message = MessageHistory()[0];
    EXPECT_NE(message.find((programDirectory / "art").string()), std::string::npos) << message;
    bool named = false;
    for (Family family : GetParam().families) {
      for (const std::string& file : InfoOf(family).files) {
        named = named || message.find(file) != std::string::npos;
      }
    }
    EXPECT_TRUE(named) << message;
  }

  std::unique_ptr<ScriptedPlayer> player;
  std::optional<KennelBytes> stored;
  std::array<int32_t, 4> huntsPlayed{};
  std::set<Family> checkedFamilies;
  // A glance after this time of the game's clock gives the game up as stuck.
  std::optional<double> watchdog;
};

TEST_P(DamagedFilesTest, TheGameGoesOnAndTheKennelIsKept) {
  const DamageCase& scenario = GetParam();
  Damage();
  try {
    StartUp();
    if (scenario.loaded) scenario.loaded(*game);
    switch (scenario.reads) {
      case Reads::Pictures:
        PlayThroughEveryScreen();
        break;
      case Reads::Map:
        RefusedHuntThenAnother();
        break;
      case Reads::Kennel:
        VisitTheKennelThenHunt();
        break;
      case Reads::Settings:
        EXPECT_EQ(game->FullScreenMode, 0);
        EXPECT_EQ(ScreenWidth(), kDesktopWidth);
        ToggleFullScreenThenHunt();
        break;
    }
    LeaveTheGame();
  } catch (const GameStuck&) {
    FAIL() << "the game ran on without end on its clock";
  } catch (const ProgramEnded& ended) {
    FAIL() << "the program ended on the way, with code " << ended.exitCode;
  }

  const std::vector<std::string> expectedMessages =
      scenario.message.empty() ? std::vector<std::string>{}
                               : std::vector<std::string>{scenario.message};
  if (scenario.namesAPicture) {
    ExpectAPictureNamed();
  } else {
    EXPECT_EQ(MessageHistory(), expectedMessages);
  }
  EXPECT_EQ(checkedFamilies, std::set<Family>(scenario.families.begin(), scenario.families.end()));
  if (scenario.reads == Reads::Settings) ExpectTheSettingsFileKept();
  ExpectTheKennelKept();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFilesTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
