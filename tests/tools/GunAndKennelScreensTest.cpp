// The gun screens, the gun safety page and the kennel screens as the content
// generator writes them: the mark of the chosen gun or dog changes nothing
// outside that choice's hotspot, and the kennel's skill display has the dark
// ground the game's yellow bars and white numbers need.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "state/ScreenLayout.h"
#include "support/Pictures.h"

namespace {

std::optional<Picture> LoadArt(const std::string& name) {
  return BuiltPicture("art/" + name);
}

std::string GunScreen(int gun) {
  return "ifg0" + std::to_string(gun) + ".bmp";
}

std::string KennelScreen(int dog) {
  return "ifd0" + std::to_string(dog) + ".bmp";
}

double Brightness(const Picture& picture, int x, int y) {
  Rgb colour = RgbOf(picture.At(x, y));
  return 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue;
}

struct AreaBrightness {
  double mean = 0;
  double brightest = 0;
};

AreaBrightness MeasureArea(const Picture& picture, Rect area) {
  AreaBrightness measured;
  for (int y = area.top; y < area.Bottom(); ++y) {
    for (int x = area.left; x < area.Right(); ++x) {
      double brightness = Brightness(picture, x, y);
      measured.mean += brightness;
      measured.brightest = std::max(measured.brightest, brightness);
    }
  }
  measured.mean /= area.width * area.height;
  return measured;
}

// Where two pictures differ: counted per region (a pixel in several counts
// for the first), and everywhere else.
struct Differences {
  std::vector<int> inRegion;
  int elsewhere = 0;
};

Differences CompareScreens(const Picture& first, const Picture& second,
                           const std::vector<Rect>& regions) {
  Differences found{std::vector<int>(regions.size(), 0), 0};
  for (int y = 0; y < layout::kScreenHeight; ++y) {
    for (int x = 0; x < layout::kScreenWidth; ++x) {
      if (first.At(x, y) == second.At(x, y)) continue;
      size_t region = 0;
      while (region < regions.size() && !PointInRect(regions[region], Point{x, y})) ++region;
      if (region < regions.size())
        ++found.inRegion[region];
      else
        ++found.elsewhere;
    }
  }
  return found;
}

// A mark is more than a stray pixel: a border, a glow and a tag or rosette.
constexpr int kVisibleMark = 600;

TEST(GunAndKennelScreensTest, EveryScreenIsAFullSizePicture) {
  std::vector<std::string> names = {"10c.bmp"};
  for (int gun = 0; gun <= 6; ++gun) names.push_back(GunScreen(gun));
  for (int dog = 1; dog <= 4; ++dog) names.push_back(KennelScreen(dog));
  for (const std::string& name : names) {
    std::optional<Picture> picture = LoadArt(name);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width, layout::kScreenWidth) << name;
    EXPECT_EQ(picture->height, layout::kScreenHeight) << name;
  }
}

TEST(GunAndKennelScreensTest, EachGunScreenMarksItsGunAndNothingElse) {
  std::optional<Picture> unmarked = LoadArt(GunScreen(0));
  ASSERT_TRUE(unmarked) << GunScreen(0);
  for (int gun = 1; gun <= 6; ++gun) {
    SCOPED_TRACE(GunScreen(gun));
    std::optional<Picture> marked = LoadArt(GunScreen(gun));
    ASSERT_TRUE(marked);
    Differences found = CompareScreens(*unmarked, *marked, {layout::kGunScreen[gun]});
    EXPECT_GT(found.inRegion[0], kVisibleMark);
    EXPECT_EQ(found.elsewhere, 0);
  }
}

TEST(GunAndKennelScreensTest, TwoKennelScreensDifferOnlyAtTheirChosenDogs) {
  for (int first = 1; first <= 4; ++first) {
    for (int second = first + 1; second <= 4; ++second) {
      SCOPED_TRACE(KennelScreen(first) + " and " + KennelScreen(second));
      std::optional<Picture> one = LoadArt(KennelScreen(first));
      std::optional<Picture> other = LoadArt(KennelScreen(second));
      ASSERT_TRUE(one);
      ASSERT_TRUE(other);
      Differences found = CompareScreens(*one, *other, {layout::kDog[first], layout::kDog[second]});
      EXPECT_GT(found.inRegion[0], kVisibleMark);
      EXPECT_GT(found.inRegion[1], kVisibleMark);
      EXPECT_EQ(found.elsewhere, 0);
    }
  }
}

// The game writes the hunt and covey counts in white, bold, with no
// background of their own.
TEST(GunAndKennelScreensTest, NumberBoxesAreDarkThroughout) {
  for (int dog = 1; dog <= 4; ++dog) {
    std::optional<Picture> kennel = LoadArt(KennelScreen(dog));
    ASSERT_TRUE(kennel) << KennelScreen(dog);
    for (int box : {3, 4}) {
      SCOPED_TRACE(KennelScreen(dog) + " box " + std::to_string(box));
      AreaBrightness measured = MeasureArea(*kennel, layout::kDogSkills[box]);
      EXPECT_LT(measured.mean, 40);
      EXPECT_LT(measured.brightest, 80);
    }
  }
}

// The game fills 10 pixels per point up to 8 points in yellow; a dark track
// must lie behind the whole length, and each bar's label left of it.
TEST(GunAndKennelScreensTest, SkillBarsHaveDarkTracksWithLabelsToTheirLeft) {
  constexpr int kFullBar = 8 * layout::kSkillBarPixelsPerPoint;
  std::optional<Picture> kennel = LoadArt(KennelScreen(1));
  ASSERT_TRUE(kennel) << KennelScreen(1);
  for (int bar = 0; bar < 3; ++bar) {
    SCOPED_TRACE("bar " + std::to_string(bar));
    Rect row = layout::kDogSkills[bar];
    Rect track{layout::kSkillBarLeft, row.top, kFullBar, layout::kSkillBarHeight};
    EXPECT_LT(MeasureArea(*kennel, track).mean, 40);
    Rect label{layout::kSkillBarLeft - 100, row.top, 95, layout::kSkillBarHeight};
    EXPECT_GT(MeasureArea(*kennel, label).brightest, 150);
  }
}

struct PlaqueCase {
  const char* screen;
  Rect plaque;
};

// Back and Gun Safety are parchment plaques, light where the player clicks.
TEST(GunAndKennelScreensTest, PlaquesLieUnderTheirHotspots) {
  const PlaqueCase cases[] = {
      {"ifg00.bmp", layout::kGunScreen[0]},
      {"ifg00.bmp", layout::kGunScreen[7]},
      {"10c.bmp", layout::kGunSafetyBack},
      {"ifd01.bmp", layout::kDog[0]},
  };
  for (const PlaqueCase& plaque : cases) {
    SCOPED_TRACE(std::string(plaque.screen));
    std::optional<Picture> screen = LoadArt(plaque.screen);
    ASSERT_TRUE(screen);
    Rect face{plaque.plaque.left + 8, plaque.plaque.top + 8, plaque.plaque.width - 16,
              plaque.plaque.height - 16};
    EXPECT_GT(MeasureArea(*screen, face).mean, 140);
  }
}

}  // namespace
