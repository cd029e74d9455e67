// A scripted player for tests that play whole hunts through the real event
// flow. It glances at the hunt every quarter second of the game's clock (a
// scheduled key that never reaches the game) and clicks what a person would
// click next: a short walk and the dog's paw commands, a walk up to the
// nearest covey (or the Flush paw over a pointing dog), three shots, the game
// bag and Exit.
#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <set>

#include "platform/Geometry.h"
#include "platform/Platform.h"
#include "state/GameState.h"

Point Middle(Rect rect);

// Scripted input at a time of the game's clock.
void ClickAt(double time, Point point);
void KeyAt(double time, const char* key);

// How one hunt is played.
struct HuntOrders {
  // A short walk, the dog freed and called back, before the player goes for
  // a covey; without it he goes for the nearest covey at once.
  bool workTheDog = true;
  int firstWalkTurn = 0;   // which way the short walk tries first
  bool heel = false;       // send the dog to heel once it has come in
  bool aimAtBird = false;  // put a bird under the first shot's sight
};

// What one hunt did, as the player saw it happen.
struct HuntRecord {
  bool walked = false;
  bool dogFreed = false;
  bool dogCalled = false;
  bool dogHeeled = false;
  int scenes = 0;
  int pawFlushes = 0;  // flushes the Flush paw made due over a pointing dog
  int shots = 0;
  int hits = 0;
  bool bagShown = false;
  bool leftInTime = true;
};

class ScriptedPlayer {
 public:
  // A hunt that has not ended `deadline` seconds after it began is left by
  // Exit and reported. `look`, when given, is called at every glance, in a
  // hunt or not, and gets one more glance after the Exit click, so that a
  // test can check what the player sees as the hunt ends.
  ScriptedPlayer(GameState& game, double deadline, std::function<void()> look = {});

  void Begin(const HuntOrders& orders, double start);
  const HuntRecord& Record() const { return record_; }

  // Glances outside a hunt only call `look`.
  static void GlanceAt(double time);

  // Every event of the game goes through here.
  void Handle(const ControlEvent& event);

 private:
  struct Tile {
    int x = 0;
    int y = 0;
    auto operator<=>(const Tile&) const = default;
  };
  struct Order {
    Tile from;
    Tile to;
  };
  enum class Step { Walk, FreeDog, CallDog, Heel, Flush, OpenBag, CloseBag, Exit, Done };

  static bool IsGlance(const ControlEvent& event);
  Tile Hunter() const { return {game_.HunterX, game_.HunterY}; }

  void Glance();
  void FollowScene(double now);
  void TakeStep(double now);
  void Paw(double now, int index);
  bool DogIsPointing() const;
  void CallDog(double now);
  void SendToHeel(double now);
  void Flush(double now);

  bool Walkable(Tile tile) const;
  static long Distance(Tile a, Tile b);
  bool InView(Tile tile) const;
  std::optional<Tile> TileBesideCovey() const;
  std::optional<Tile> ViewTileTowards(Tile goal) const;
  void ClickTile(double now, Tile tile);
  void StartWalk(double now);
  void WalkTowardsCovey(double now);

  void NoteDogCommand(int index);
  void NoteShot();

  GameState& game_;
  double deadline_;
  std::function<void()> look_;
  HuntOrders orders_;
  HuntRecord record_;
  Step step_ = Step::Done;
  double start_ = 0;
  double freedAt_ = 0;
  double calledAt_ = 0;
  bool inScene_ = false;
  bool birdPlaced_ = false;
  std::optional<Order> order_;
  std::set<Tile> failedTargets_;
};
