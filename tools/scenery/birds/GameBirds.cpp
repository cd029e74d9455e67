#include "scenery/birds/GameBirds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "scenery/birds/BirdCoreCache.h"
#include "scenery/birds/BirdLayout.h"
#include "scenery/birds/BirdMarkKit.h"
#include "scenery/birds/BirdParts.h"
#include "scenery/birds/BirdWings.h"

namespace birds {
namespace {

struct Extent {
  double left = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double bottom = std::numeric_limits<double>::lowest();

  void Take(Spot spot) {
    left = std::min(left, spot.x);
    right = std::max(right, spot.x);
    top = std::min(top, spot.y);
    bottom = std::max(bottom, spot.y);
  }
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  Spot Centre() const { return Spot{(left + right) / 2, (top + bottom) / 2}; }
};

// The points keep a little inside the painted edge; this much more room is
// left round them, in the bird's units.
constexpr double kEdgeRoom = 5;

Extent ExtentOf(const BirdBuild& build, const BirdPainting& bird) {
  Extent extent;
  for (Spot spot : BirdOutlinePoints(build, LayOutBird(build, bird))) extent.Take(spot);
  return extent;
}

// A flying bird keeps its size and place through the whole wing beat.
Extent WingBeatExtent(const BirdBuild& build, BirdPainting bird) {
  Extent extent;
  constexpr int kSamples = 12;
  for (int sample = 0; sample < kSamples; ++sample) {
    bird.wingPhase = double(sample) / kSamples;
    Extent frame = ExtentOf(build, bird);
    extent.Take({frame.left, frame.top});
    extent.Take({frame.right, frame.bottom});
  }
  return extent;
}

// A tumbling bird turns about its body's centre, so it keeps inside the
// circle its farthest point sweeps.
Extent TumbleExtent(const BirdBuild& build, BirdPainting bird) {
  bird.wingPhase = 0;
  double reach = 0;
  for (Spot spot : BirdOutlinePoints(build, LayOutBird(build, bird))) {
    reach = std::max(reach, std::hypot(spot.x, spot.y));
  }
  Extent extent;
  extent.Take({-reach, -reach});
  extent.Take({reach, reach});
  return extent;
}

double FitScale(const Extent& extent, double width, double height) {
  return std::min(width / (extent.Width() + 2 * kEdgeRoom),
                  height / (extent.Height() + 2 * kEdgeRoom));
}

struct Fit {
  double scale = 1;
  Spot centre;  // of the bird, in its own space
};

Fit FitFlying(const BirdBuild& build, const BirdPainting& bird, double width, double height) {
  // One scale for every climb, so the sheet's rows show one bird.
  double scale = std::numeric_limits<double>::max();
  for (double climb : {0.0, 0.5, 1.0}) {
    BirdPainting level = bird;
    level.climb = climb;
    scale = std::min(scale, FitScale(WingBeatExtent(build, level), width, height));
  }
  return Fit{scale, WingBeatExtent(build, bird).Centre()};
}

Fit FitBird(const BirdBuild& build, const BirdPainting& bird, double width, double height) {
  switch (bird.pose) {
    case BirdPose::Flying:
      return FitFlying(build, bird, width, height);
    case BirdPose::Falling: {
      Extent extent = TumbleExtent(build, bird);
      return Fit{FitScale(extent, width, height), extent.Centre()};
    }
    default: {
      Extent extent = ExtentOf(build, bird);
      return Fit{FitScale(extent, width, height), extent.Centre()};
    }
  }
}

double OutlinePixels(double width, double height) {
  return std::clamp(0.7 + 0.007 * std::min(width, height), 0.8, 2.2);
}

void EnterBodyFrame(cairo_t* cr, const BirdLayout& layout) {
  cairo_translate(cr, layout.bodyCentre.x, layout.bodyCentre.y);
  cairo_rotate(cr, layout.bodyAngle);
  cairo_scale(cr, layout.bodyStretch, layout.bodySqueeze);
}

// A standing bird's soft shadow on the ground, falling away from the light
// (to the right in the picture, `rightwards` in the bird's space).
void PaintGroundShadow(cairo_t* cr, const MarkPlace& place, double rightwards) {
  const BirdBuild& build = place.look.build;
  Spot feet = BirdSpaceOf(place.layout, {-4, BodyHalfDepth(build) + build.legLength});
  PaintSoftPatch(cr, {feet.x + 8 * rightwards, feet.y}, 46, 4.5, HexColour(0x1A120A), 0.35);
}

// Through a wing beat the tail, body and head stay put while only the wings
// move, so a flying bird's core is painted once and reused for every frame.
void PaintCore(cairo_t* cr, const MarkPlace& place, const BirdPainting& bird, PixelArea area) {
  if (bird.pose == BirdPose::Flying) {
    PaintCoreThroughCache(cr, place, area);
  } else {
    PaintBirdCore(cr, place);
  }
}

void PaintWholeBird(cairo_t* cr, const MarkPlace& place, const BirdPainting& bird, PixelArea area) {
  const BirdLayout& layout = place.layout;
  // A hanging bird's wings fall open behind it, leaving its marks clear.
  bool hangs = layout.legs == LegsPose::Tied;
  if (layout.wingsOpen) PaintOpenWing(cr, place, layout.farWing);
  if (hangs) PaintOpenWing(cr, place, layout.nearWing);
  PaintBirdLeg(cr, place, false);
  PaintBirdLeg(cr, place, true);
  PaintCore(cr, place, bird, area);
  if (layout.wingsOpen && !hangs) PaintOpenWing(cr, place, layout.nearWing);
}

// Where the bird goes in the box: its scale and the picture point its
// centre (or, standing, its feet) goes to.
struct Placing {
  Fit fit;
  Spot anchor;
  double outlinePixels = 1;
};

// A bird's units are hundredths of its body's length.
double ScaleOf(const BirdBuild& build, const BirdPainting& bird, double fitted) {
  if (bird.bodyLength > 0) return std::min(fitted, bird.bodyLength / 100);
  return bird.lifeSize ? fitted * build.lifeSize : fitted;
}

Placing PlaceInBox(const BirdBuild& build, const BirdPainting& bird, double x, double y,
                   double width, double height) {
  Placing placing;
  placing.outlinePixels = OutlinePixels(width, height);
  double room = 2 * (placing.outlinePixels + 0.5);
  placing.fit = FitBird(build, bird, width - room, height - room);
  placing.fit.scale = ScaleOf(build, bird, placing.fit.scale);
  placing.anchor = Spot{x + width / 2, y + height / 2};
  if (bird.pose == BirdPose::Standing) {
    // Standing birds stand on the box's bottom edge.
    placing.fit.centre.y = ExtentOf(build, bird).bottom;
    placing.anchor.y = y + height - room / 2;
  }
  return placing;
}

void PaintInBox(cairo_t* cr, const BirdPainting& bird, double x, double y, double width,
                double height) {
  BirdLook look = BirdLookOf(bird.species, bird.plumage);
  look.build = BuildForPose(look.build, bird.pose);
  Placing placing = PlaceInBox(look.build, bird, x, y, width, height);
  double scale = placing.fit.scale;
  if (!(scale > 0)) return;
  BirdLayout layout = LayOutBird(look.build, bird);
  BirdPen pen{1 / scale, placing.outlinePixels / scale, look.colours.outline};
  MarkPlace place{look, layout, pen};
  double rightwards = bird.facingRight ? 1 : -1;
  PixelArea area = PixelAreaOf(cr, x, y, width, height);
  cairo_save(cr);
  cairo_translate(cr, placing.anchor.x, placing.anchor.y);
  cairo_scale(cr, rightwards * scale, scale);
  cairo_translate(cr, -placing.fit.centre.x, -placing.fit.centre.y);
  if (layout.standsOnGround) PaintGroundShadow(cr, place, rightwards);
  EnterBodyFrame(cr, layout);
  PaintWholeBird(cr, place, bird, area);
  cairo_restore(cr);
}

}  // namespace
}  // namespace birds

void PaintGameBird(cairo_t* cr, const BirdPainting& bird, double x, double y, double width,
                   double height) {
  birds::PaintInBox(cr, bird, x, y, width, height);
}
