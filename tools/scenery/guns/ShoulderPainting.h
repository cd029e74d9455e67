// Painting the shoulder view's solids: each is filled with smoothly shaded
// patches lit by the late sun from the upper left, can be drawn on along its
// surface (grain, checkering, engraving), and gets a dark outline.
#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

#include "Rgb.h"
#include "scenery/guns/ShoulderSolids.h"

// A painter's modelling laid over a long solid: colours (with alpha) from
// its left silhouette edge (0) to its right (1) as the eye sees it, so a
// round part gets its lit stripe and shaded edges whichever way it runs
// (seen from behind, the eye mostly sees a barrel's top, all one shade).
struct RoundStop {
  double across;
  Rgb colour;
  double alpha;
};
using RoundModelling = std::vector<RoundStop>;
// How a surface takes the light: `ramp` runs from the colour in deep shade
// (0) to the colour in full light (1); `shine` is the colour of the sun's
// highlight, `gloss` how strong and `tightness` how small that is; `mirror`
// how much of the bright sky and the dark ground it reflects, as polished
// steel does.
struct SurfaceLook {
  std::vector<std::pair<double, Rgb>> ramp;
  Rgb shine{1, 1, 1};
  double gloss = 0.0;
  double tightness = 20.0;
  double mirror = 0.0;
  RoundModelling modelling;  // none when empty
};

Rgb ShadeSurface(const SurfaceLook& look, Point3 normal, Point3 towardEye, Point3 towardLight);

// Whether a surface point can be seen from the eye.
bool FacesEye(const ShoulderCamera& camera, const SurfaceSpot& spot);

// The solid's silhouette as the current path (the hull of its projection).
void SilhouettePath(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid);

// Fills the silhouette with the shaded surface and its modelling; the path
// is cleared.
void ShadeSolid(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                const SurfaceLook& look);

// Lays `modelling` over the solid's silhouette.
void ModelRound(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                const RoundModelling& modelling);

// The dark outline round the silhouette, `width` pixels wide.
void OutlineSolid(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                  double width = 1.1);

// A line along the surface through (along, around) points; stretches
// turned away from the eye are left out. Appends to the current path.
void SurfaceLinePath(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                     const std::vector<Spot>& alongAround);

// Lets `paint` draw clipped to the solid's silhouette.
template <typename Paint>
void PaintOnSolid(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid, Paint paint) {
  cairo_save(cr);
  SilhouettePath(cr, camera, solid);
  cairo_clip(cr);
  paint();
  cairo_restore(cr);
}

// Shade, then `decorate` clipped to it, then the outline.
template <typename Decorate>
void PaintSolid(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                const SurfaceLook& look, Decorate decorate) {
  ShadeSolid(cr, camera, solid, look);
  PaintOnSolid(cr, camera, solid, decorate);
  OutlineSolid(cr, camera, solid);
}

inline void PaintSolid(cairo_t* cr, const ShoulderCamera& camera, const Solid& solid,
                       const SurfaceLook& look) {
  PaintSolid(cr, camera, solid, look, [] {});
}
