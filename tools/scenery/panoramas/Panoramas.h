// The shooting scene's landscapes: for each area two wide views of its
// country as a hunter standing in it sees them, and the practice range.
// Each fills a 2400x800 picture: sky above, distant ranges, middle ground,
// and low cover along the bottom edge where the birds rise.
#pragma once

#include "Canvas.h"

// Dry foothills under a pale midafternoon sky: red mesas, a sandy wash.
void PaintFoothillsAfternoon(Canvas& picture);
// The same country at sundown: juniper slopes, a lit canyon wall.
void PaintFoothillsEvening(Canvas& picture);

// Snowy peaks over spruce and aspen, a meadow and its creek.
void PaintMountainMeadow(Canvas& picture);
// A high basin near timberline: scree, snowfields and alpenglow.
void PaintMountainBasin(Canvas& picture);

// Rolling grass and stubble under fair-weather clouds, a shelterbelt.
void PaintPrairieAfternoon(Canvas& picture);
// Crop rows and a cattail slough in the last light.
void PaintPrairieEvening(Canvas& picture);

// The practice field: trap house, targets, a hay-bale backstop, flags.
void PaintPracticeRange(Canvas& picture);
