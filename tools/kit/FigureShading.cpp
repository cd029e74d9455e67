/*
 * Works out which way the screen's upper-left light falls on a figure that has been turned into
 * place, and builds Cairo gradients that lay a warm highlight on the lit side of a part and a dark
 * shade on its far side. LightForTurn comes first and its result is passed to the shading calls.
 * The Set functions only install the gradient as the source, and ShadeRoundedPart also fills the
 * current path with it.
 */
#include "FigureShading.h"

#include <cmath>
#include <numbers>

FigureLight LightForTurn(double angle) {
  // Upper left of the screen, turned back by the figure's own turn.
  constexpr double kDiagonal = std::numbers::sqrt2 / 2;
  // At angle 0 this is the light itself. For a quarter turn (π/2) the rotation below gives
  // (-0.707, 0.707): the figure's up now faces screen right, so the screen's upper left is the
  // figure's lower left.
  double worldX = -kDiagonal, worldY = -kDiagonal;
  double cosine = std::cos(angle), sine = std::sin(angle);
  return FigureLight{cosine * worldX + sine * worldY, -sine * worldX + cosine * worldY};
}

void SetPartShade(cairo_t* cr, Spot centre, double radius, FigureLight light, double strength) {
  // The gradient's inner circle has zero radius and sits half a radius towards the light. The
  // outer circle is centred on the part and reaches 1.35 radii, so the shade only darkens fully
  // beyond the part's edge.
  cairo_pattern_t* shade = cairo_pattern_create_radial(centre.x + light.x * radius * 0.5,
                                                       centre.y + light.y * radius * 0.5, 0,
                                                       centre.x, centre.y, radius * 1.35);
  // The highlight fades out by 0.4, the clear band runs to 0.7, and the shade then deepens to 0.5
  // alpha, each stop scaled by strength.
  cairo_pattern_add_color_stop_rgba(shade, 0.0, 1.0, 0.97, 0.88, 0.32 * strength);
  cairo_pattern_add_color_stop_rgba(shade, 0.4, 1.0, 0.97, 0.88, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 0.7, 0.08, 0.04, 0.10, 0.12 * strength);
  cairo_pattern_add_color_stop_rgba(shade, 1.0, 0.08, 0.04, 0.10, 0.5 * strength);
  cairo_set_source(cr, shade);
  // Cairo keeps its own reference once the pattern is the source, so destroying it here leaves the
  // source usable.
  cairo_pattern_destroy(shade);
}

void ShadeRoundedPart(cairo_t* cr, Spot centre, double radius, FigureLight light, double strength) {
  SetPartShade(cr, centre, radius, light, strength);
  cairo_fill(cr);
}

void SetLongPartShade(cairo_t* cr, Spot centre, double halfWidth, double halfLength,
                      FigureLight light, double strength) {
  // This is the half extent of the part along the light direction. With light (0, -1) and
  // halfLength 10 the reach is 10, so the gradient runs from the top end to the bottom end.
  double reach = std::abs(light.x) * halfWidth + std::abs(light.y) * halfLength;
  cairo_pattern_t* shade =
      cairo_pattern_create_linear(centre.x + light.x * reach, centre.y + light.y * reach,
                                  centre.x - light.x * reach, centre.y - light.y * reach);
  cairo_pattern_add_color_stop_rgba(shade, 0.0, 1.0, 0.97, 0.88, 0.3 * strength);
  cairo_pattern_add_color_stop_rgba(shade, 0.35, 1.0, 0.97, 0.88, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 0.6, 0.08, 0.04, 0.10, 0.08 * strength);
  cairo_pattern_add_color_stop_rgba(shade, 1.0, 0.08, 0.04, 0.10, 0.45 * strength);
  cairo_set_source(cr, shade);
  cairo_pattern_destroy(shade);
}
