// The surfaces of the shoulder view: the same blued and bright steel, case
// colouring and walnut as the gun screens' side views.
#pragma once

#include "scenery/guns/GunDesigns.h"
#include "scenery/guns/ShoulderPainting.h"

// Round steel (barrels, ribs, fences) and the flat-sided receivers.
SurfaceLook SteelLook(MetalFinish finish);
SurfaceLook FlatSteelLook(MetalFinish finish);
SurfaceLook WoodLook(const GunDesign& design);
