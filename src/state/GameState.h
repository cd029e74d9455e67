// The one game-state object: every shared record, every window-level variable
// and the window's controls. It lives for the whole run and is never moved, so
// the window can keep pointers to its controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "state/Journal.h"

// Identifiers the window passes back with every event, naming the control.
enum ControlId : int {
  kFrmMain = 0,
  kPicMain,
  kPicPlay,
  kPicWork,
  kPicTile,
  kPicLandscape,
  kPicSprites,
  kPicAlpha,
  kLblMainScreen,
  kLblOptionScreen,
  kLblBirdScreen,
  kLblHelp,
  kLblCreditsScreen,
  kLblGunScreen,
  kLblGunSafety,
  kLblDog,
  kLblDogSkills,
  kLblDogCommand,
  kLblPlayScreen,
  kChkFullScreen,
  kChkInvertY,
  kTmrAmbient,
  kLblJournal,
};

// Tile grid bounds: both indices run from -11 to 136.
constexpr int kMapMin = -11;
constexpr int kMapMax = 136;
constexpr int kMapSize = kMapMax - kMapMin + 1;  // 148

struct MapCell {
  int16_t SheetX = 0;
  int16_t SheetY = 0;
  int16_t Overlay = 0;
  int16_t Habitat = 0;
  int16_t Passable = 0;
};

// A grid indexed (x, y) from kMapMin to kMapMax in both axes.
template <typename Cell>
struct MapGrid {
  std::array<Cell, kMapSize * kMapSize> cells{};
  Cell& operator()(int x, int y) { return cells[(x - kMapMin) * kMapSize + (y - kMapMin)]; }
  const Cell& operator()(int x, int y) const {
    return cells[(x - kMapMin) * kMapSize + (y - kMapMin)];
  }
};

// Dog states.
constexpr int16_t DogPointing = 1;
constexpr int16_t DogHunting = 2;
constexpr int16_t DogComing = 3;
constexpr int16_t DogHeeling = 4;
constexpr int16_t DogStaying = 5;
constexpr int16_t DogCalled = 6;
constexpr int16_t DogCasting = 8;
constexpr int16_t DogWaiting = 9;

// A dog's skills grow at a hunt's start once its experience reaches this,
// and the experience begins again at 0; no skill passes kHighestSkill. The
// kennel grows the skills, the journal shows how near the next step is.
constexpr int16_t kExperienceForGrowth = 50;
constexpr int16_t kHighestSkill = 8;

struct DogRecord {
  int16_t TileX = 0;
  int16_t TileY = 0;
  float OffsetX = 0;
  float OffsetY = 0;
  int16_t DestX = 0;
  int16_t DestY = 0;
  float StepX = 0;
  float StepY = 0;
  int16_t NextX = 0;
  int16_t NextY = 0;
  int16_t Frame = 0;
  int16_t Facing = 0;
  int16_t Ticks = 0;
  int16_t Placed = 0;
  int16_t Speed = 0;
  int16_t BaseSpeed = 0;
  int16_t State = 0;
  int16_t MiddleSkill = 0;
  int16_t Reach = 0;
  int16_t SearchX = 0;
  int16_t SearchY = 0;
  int16_t Range = 0;
  int16_t Experience = 0;
  int32_t CoveysFound = 0;
  int32_t Hunts = 0;
};

struct Covey {
  int16_t TileX = 0;
  int16_t TileY = 0;
  int16_t TargetX = 0;
  int16_t TargetY = 0;
  int16_t Species = 0;
  int16_t Found = 0;
  int16_t Count = 0;
  int16_t Mode = 0;
};

// FlushBird::State values.
constexpr int16_t BirdGone = 0;
constexpr int16_t BirdFlying = 1;
constexpr int16_t BirdFalling = 2;

struct FlushBird {
  int16_t State = 0;
  float X = 0;
  float Y = 0;
  int16_t SpotX = 0;
  int16_t SpotY = 0;
  int16_t ClimbRow = 0;
  float FrameInterval = 0;
  float VY = 0;
  float VX = 0;
  int16_t Frame = 0;
  int16_t ColumnBase = 0;
  int16_t Species = 0;
  int16_t PlumageRow = 0;
  float StepTime = 0;
};

struct BagTally {
  int16_t CountA = 0;
  int16_t CountB = 0;
};

struct Feather {
  float X = 0;
  float Y = 0;
  float VX = 0;
  float VY = 0;
  int16_t SrcX = 0;
  int16_t SrcY = 0;
  float Expire = 0;
};

struct TilePair {
  int16_t X = 0;
  int16_t Y = 0;
};

struct HitRectangle {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// HuntPhase values.
constexpr int16_t PhaseFieldView = 0;
constexpr int16_t PhaseMapView = 1;
constexpr int16_t PhaseShooting = 2;
constexpr int16_t PhaseGunAdjustment = 3;
constexpr int16_t PhaseGameBag = 4;
constexpr int16_t PhaseFlushDue = 5;

// CurrentScreen values.
constexpr int16_t ScreenMainMenu = 0;
constexpr int16_t ScreenGuns = 2;
constexpr int16_t ScreenKennel = 3;
constexpr int16_t ScreenHelp = 4;
constexpr int16_t ScreenOptions = 5;
constexpr int16_t ScreenCredits = 6;
constexpr int16_t ScreenJournal = 7;

constexpr int kOpenListSize = 1001;

struct GameState {
  // --- Time and chance: the clock every wait and speed reads, and the one
  // source of random numbers. Start-up hands the clock to the platform. ---
  GameClock clock;
  RandomSource random;

  // --- Surfaces ---
  Surface picMain;
  Surface picPlay;
  Surface picWork;
  Surface picTile;
  Surface picLandscape;
  Surface picSprites;
  Surface picAlpha;

  // --- Hotspots, check boxes, shape, timer ---
  std::array<Hotspot, 10> lblMainScreen;
  std::array<Hotspot, 2> lblOptionScreen;
  Hotspot lblBirdScreen;
  std::array<Hotspot, 5> lblHelp;
  Hotspot lblCreditsScreen;
  std::array<Hotspot, 8> lblGunScreen;
  Hotspot lblGunSafety;
  std::array<Hotspot, 5> lblDog;
  std::array<Hotspot, 5> lblDogSkills;
  std::array<Hotspot, 5> lblDogCommand;
  std::array<Hotspot, 3> lblPlayScreen;
  Hotspot lblJournal;  // the journal page's turned-down corner
  CheckBox chkFullScreen;
  CheckBox chkInvertY;
  Shape shpHighLight;
  PeriodicTimer tmrAmbient;

  // --- Shared records ---
  MapGrid<MapCell> FieldMap;
  std::array<DogRecord, 4> Kennel;
  DogRecord Dog;
  std::array<Covey, 11> Coveys;
  std::array<FlushBird, 9> Flock;
  std::array<BagTally, 10> GameBag;
  std::array<std::string, 10> SpeciesNames;

  // --- Saved settings group (stored in the kennel file in this order) ---
  int16_t HunterX = 0;
  int16_t HunterY = 0;
  int16_t HunterGoalX = 0;
  int16_t HunterGoalY = 0;
  int16_t HunterNextX = 0;
  int16_t HunterNextY = 0;
  int16_t HunterFacing = 0;
  int16_t HunterFrame = 0;
  int16_t HunterWalking = 0;
  std::array<uint8_t, 18> SpareText{};
  int16_t HuntArea = 0;
  std::array<int16_t, 6> ReservedA{};
  int16_t MouseSensitivity = 0;
  int16_t InvertY = 0;
  int16_t GunChoice = 0;
  int16_t DogChoice = 0;
  int16_t WindDir = 0;
  int16_t ReservedB = 0;
  int16_t WalkSoundHabitat = 0;

  // --- Hunter ---
  int16_t HunterStepX = 0;
  int16_t HunterStepY = 0;
  MapGrid<int16_t> PathMark;
  MapGrid<int16_t> PathCost;
  std::array<TilePair, kOpenListSize> OpenNodes{};
  std::array<int32_t, kOpenListSize> OpenDistance{};
  int16_t LineFromX = 0;
  int16_t LineFromY = 0;
  int16_t LineToX = 0;
  int16_t LineToY = 0;
  int16_t ProbeX = 0;
  int16_t ProbeY = 0;
  int16_t ProbeStep = 0;
  int16_t LineBlocked = 0;

  // --- Dog, window-level ---
  int16_t DogMoving = 0;
  MapGrid<int16_t> DogPathMark;
  MapGrid<int16_t> DogPathCost;
  std::array<TilePair, kOpenListSize> DogOpenNodes{};
  std::array<int32_t, kOpenListSize> DogOpenDistance{};
  int16_t DogLineFromX = 0;
  int16_t DogLineFromY = 0;
  int16_t DogLineToX = 0;
  int16_t DogLineToY = 0;
  int16_t DogProbeX = 0;
  int16_t DogProbeY = 0;
  int16_t DogProbeStep = 0;
  int16_t DogLineBlocked = 0;

  // True while an intro card shows; a click or key that skips the card sets
  // IntroSkipped.
  bool IntroShowing = false;
  bool IntroSkipped = false;

  // --- Hunt ---
  int16_t Hunting = 0;
  // True once the kennel file has been read (or made) at start-up: only then
  // may the kennel be written, or a player's file would be replaced by the
  // defaults when the window closes during the intro.
  bool KennelLoaded = false;
  // True once the player has been told that the kennel could not be saved:
  // play goes on, and once is enough.
  bool KennelSaveFailureReported = false;
  // True when what stands at kennel.dat could not be read and must not be
  // written over (a folder, or a damaged file that could not be set aside):
  // the kennel of this run is not saved, as the player was told.
  bool KennelFileLeftAlone = false;
  // True from a hunt's start until its loop has returned; `Hunting` turns
  // false as soon as Exit is pressed, while the last frame still runs.
  bool HuntUnderWay = false;
  int16_t HuntPhase = 0;
  int16_t FoundCovey = 0;
  int16_t ViewX = 0;
  int16_t ViewY = 0;
  float FrameStart = 0;
  float WaitStart = 0;
  int16_t ShowCoveys = 0;

  // --- Shooting scene and gun adjustment screen ---
  int16_t FlushDistX = 0;
  int16_t FlushDistY = 0;
  int16_t BirdsHit = 0;
  int16_t FeatherFrames = 0;
  std::array<Feather, 51> Feathers{};
  float LastShellTime = 0;
  float GunX = 0;
  float GunY = 0;
  int16_t ShellsLeft = 0;
  int16_t ShotPending = 0;
  float GunKick = 0;
  int16_t GunKickStep = 0;
  int16_t Recoil = 0;
  int16_t RecoilStep = 0;
  float ShotLocX = 0;
  float ShotLocY = 0;
  int16_t SceneDone = 0;
  float FrameTime = 0;
  float ScrollX = 0;
  float ScrollY = 0;
  float ScrollDX = 0;
  float ScrollDY = 0;
  HitRectangle HitRect;

  // --- Display and settings ---
  int16_t FullScreenMode = 0;
  int16_t SoundVolume = 100;  // percent, kept in tbk.ini
  int16_t SoundMuted = 0;
  double ScreenshotTakenAt = -1;  // raw clock reading of the last F12
  int32_t ScreenTwipsX = 0;
  int32_t ScreenTwipsY = 0;
  int32_t DesktopWidth = 0;
  int32_t DesktopHeight = 0;
  int16_t Centred = 0;
  DisplayMode DisplayRequest;

  // --- Menus ---
  int16_t CurrentScreen = 0;
  int16_t HighlightedHotspot = 0;
  int16_t HelpPage = 0;  // the help page shown, 0 to 4
  // The journal's page shown (1 or 2) and how many it has; the screen it
  // was opened from, and goes back to.
  int16_t JournalPage = 1;
  int16_t JournalPages = 1;
  int16_t JournalOpenedFrom = ScreenMainMenu;

  // --- Hunting journal (journal.txt) ---
  Journal journal;
};
