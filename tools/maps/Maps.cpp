// Writes field1.map to field3.map beside the program.
#include <string>

#include "AreaMaps.h"
#include "ContentGroups.h"
#include "MapFile.h"

bool MakeMaps(const std::filesystem::path& outputDir) {
  using MakeArea = maps::MapGrid (*)();
  const MakeArea areas[] = {maps::MakeFoothillsMap, maps::MakeMountainMap, maps::MakePrairieMap};
  bool made = true;
  for (int area = 1; area <= 3; ++area) {
    // Each area is encoded with its own number, 0x7A1E5 plus the area, so field2.map gets 0x7A1E7.
    std::vector<uint8_t> bytes = maps::EncodeMap(areas[area - 1](), 0x7A1E5u + uint32_t(area));
    std::string name = "field" + std::to_string(area) + ".map";
    // The write stands before && made, so one failed file never stops the later files from being
    // written.
    made = maps::WriteMapFile(outputDir / name, bytes) && made;
  }
  return made;
}
