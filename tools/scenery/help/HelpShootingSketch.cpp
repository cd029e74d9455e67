/*
 * Paints the prairie, three flying birds from a fixed table, and the barrel rising from below the
 * box towards them. The clip cuts off the barrel's start beyond the bottom edge.
 */
#include "scenery/help/HelpShootingSketch.h"

#include "scenery/birds/GameBirds.h"
#include "scenery/common/BoxFractions.h"
#include "scenery/guns/BarrelView.h"
#include "scenery/scenes/AreaScenes.h"

namespace {

struct RisingBird {
  double across;
  double down;
  double size;
  double wingPhase;
  bool facingRight;
};

}  // namespace

void PaintShootingSketch(cairo_t* cr, Box box) {
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  PaintPrairieScene(cr, box);
  constexpr RisingBird kCovey[] = {
      {0.36, 0.2, 0.2, 0.1, true}, {0.62, 0.3, 0.17, 0.6, true}, {0.18, 0.42, 0.15, 0.35, false}};
  for (const RisingBird& bird : kCovey) {
    double size = bird.size * box.width;
    // Across and down place the bird's centre as fractions of the box; its square's side is a
    // fraction of the box width.
    Spot at = At(box, bird.across, bird.down);
    PaintGameBird(cr,
                  BirdPainting{.species = 10,
                               .pose = BirdPose::Flying,
                               .facingRight = bird.facingRight,
                               .wingPhase = bird.wingPhase,
                               .climb = 0.5},
                  at.x - size / 2, at.y - size / 2, size, size);
  }
  // The bead just under the leading bird.
  PaintBarrelView(cr, At(box, 0.58, 1.12), At(box, 0.38, 0.32), box.width * 0.2);
  cairo_restore(cr);
}
