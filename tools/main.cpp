// thistlebrook_content <outputDir>: draws every picture of the game into
// <outputDir>/art and synthesises every sound into <outputDir>/audio. The
// output depends on nothing but this program, so each build writes the same
// bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "ContentGroups.h"
#include "Previews.h"

namespace {

bool MakeFolders(const std::filesystem::path& outputDir) {
  std::error_code error;
  for (const char* folder : {"art", "audio", "stored"}) {
    if (!error) std::filesystem::create_directories(outputDir / folder, error);
  }
  if (error)
    std::fprintf(stderr, "cannot create folders in %s: %s\n", outputDir.string().c_str(),
                 error.message().c_str());
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  const bool previews = argc == 4 && std::string(argv[2]) == "--previews";
  // An option in the folder's place (--help) would otherwise become a folder
  // named like it, filled with the whole content.
  const bool optionAsFolder = argc >= 2 && argv[1][0] == '-';
  if ((argc != 2 && !previews) || optionAsFolder) {
    const bool asked = argc == 2 && std::string(argv[1]) == "--help";
    std::fprintf(asked ? stdout : stderr, "usage: %s <outputDir> [--previews <previewDir>]\n",
                 argv[0]);
    return asked ? 0 : 2;
  }
  std::filesystem::path outputDir(argv[1]);
  if (!MakeFolders(outputDir)) return 1;
  bool made = true;
  made = MakeLogos(outputDir) && made;
  made = MakeAppIcon(outputDir) && made;
  made = MakeMainMenu(outputDir) && made;
  made = MakeIntroSounds(outputDir) && made;
  made = MakeInfoScreens(outputDir) && made;
  made = MakeGunAndKennelScreens(outputDir) && made;
  made = MakeTileSheets(outputDir) && made;
  made = MakeHunterSheets(outputDir) && made;
  made = MakeStoredPictures(outputDir) && made;
  made = MakeMaps(outputDir) && made;
  made = MakeBirdSheets(outputDir) && made;
  made = MakeLandscapes(outputDir) && made;
  made = MakeGunSprites(outputDir) && made;
  made = MakeFieldSounds(outputDir) && made;
  made = MakeShootingSounds(outputDir) && made;
  if (previews) made = WritePreviews(outputDir, argv[3]) && made;
  return made ? 0 : 1;
}
