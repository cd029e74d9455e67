// The options, bird, help and credits screens and the journal's pages as the
// content generator writes them: each is a 24-bit 640x480 picture, and a
// button is painted under every hotspot the game lays over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/ScreenLayout.h"
#include "support/Pictures.h"

namespace {

std::optional<Picture> LoadArt(const std::string& name) {
  return BuiltPicture("art/" + name);
}

double Brightness(const Picture& picture, int x, int y) {
  Rgb colour = RgbOf(picture.At(x, y));
  return 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue;
}

enum class Side { Top, Bottom, Left, Right };
constexpr Side kSides[] = {Side::Top, Side::Bottom, Side::Left, Side::Right};

// Mean brightness along one side of `rect` moved `distance` pixels outwards
// (inwards when negative), corners left out.
double SideBrightness(const Picture& picture, Rect rect, Side side, int distance) {
  int left = rect.left - distance;
  int top = rect.top - distance;
  int right = rect.left + rect.width - 1 + distance;
  int bottom = rect.top + rect.height - 1 + distance;
  double sum = 0;
  int count = 0;
  bool across = side == Side::Top || side == Side::Bottom;
  int fixed = side == Side::Top      ? top
              : side == Side::Bottom ? bottom
              : side == Side::Left   ? left
                                     : right;
  int from = across ? left + 4 : top + 4;
  int to = across ? right - 4 : bottom - 4;
  for (int along = from; along <= to; ++along, ++count)
    sum += across ? Brightness(picture, along, fixed) : Brightness(picture, fixed, along);
  return sum / count;
}

// The same along the whole outline.
double OutlineBrightness(const Picture& picture, Rect rect, int distance) {
  double sum = 0;
  for (Side side : kSides) sum += SideBrightness(picture, rect, side, distance);
  return sum / 4;
}

}  // namespace

namespace {

constexpr const char* kScreens[] = {"if05.bmp",   "ifbs.bmp",   "help00.bmp", "help01.bmp",
                                    "help02.bmp", "help03.bmp", "help04.bmp", "if06.bmp",
                                    "jrnl0.bmp",  "jrnl1.bmp",  "jrnl2.bmp"};

constexpr const char* kHelpPages[] = {"help00.bmp", "help01.bmp", "help02.bmp", "help03.bmp",
                                      "help04.bmp"};

TEST(InfoScreensTest, EveryScreenIsA24BitPictureOfTheScreenSize) {
  for (const char* name : kScreens) {
    SCOPED_TRACE(name);
    std::optional<Picture> picture = LoadArt(name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, layout::kScreenWidth);
    EXPECT_EQ(picture->height, layout::kScreenHeight);
    EXPECT_EQ(picture->bitsPerPixel, 24);
  }
}

enum class ButtonKind {
  Plaque,  // parchment face in a brass rim
  Frame,   // a framed picture in a walnut moulding
};

struct Button {
  const char* screen;
  Rect hotspot;
  ButtonKind kind;
};

// On every side of the hotspot a dark outline lies exactly on its edge: the
// rim's outer line of a plaque, whose face is bright against the wall, or
// the outer edge of a frame's moulding, between the wall (or the gilt mark)
// outside and the gilt slip inside.
void ExpectButtonUnder(const Button& button) {
  std::optional<Picture> picture = LoadArt(button.screen);
  ASSERT_TRUE(picture);
  for (Side side : kSides) {
    SCOPED_TRACE("side " + std::to_string(static_cast<int>(side)));
    double edge = SideBrightness(*picture, button.hotspot, side, 0);
    double outside = SideBrightness(*picture, button.hotspot, side, 3);
    double justInside = SideBrightness(*picture, button.hotspot, side, -2);
    double face = SideBrightness(*picture, button.hotspot, side, -8);
    EXPECT_LT(edge + 20, justInside);
    if (button.kind == ButtonKind::Plaque)
      EXPECT_GT(face, outside + 50);
    else
      EXPECT_LT(edge + 20, outside);
  }
}

std::vector<Button> AllButtons() {
  std::vector<Button> buttons = {
      {"if05.bmp", layout::kOptionScreen[0], ButtonKind::Plaque},
      {"if05.bmp", layout::kOptionScreen[1], ButtonKind::Frame},
      {"ifbs.bmp", layout::kBirdScreenBack, ButtonKind::Plaque},
      {"if06.bmp", layout::kCreditsBack, ButtonKind::Plaque},
  };
  // The help hotspots stay live on every page, so every page shows them all.
  for (const char* page : kHelpPages) {
    buttons.push_back({page, layout::kHelp[0], ButtonKind::Plaque});
    for (int index = 1; index <= 4; ++index)
      buttons.push_back({page, layout::kHelp[index], ButtonKind::Frame});
  }
  return buttons;
}

TEST(InfoScreensTest, AButtonIsPaintedUnderEveryHotspot) {
  for (const Button& button : AllButtons()) {
    SCOPED_TRACE(std::string(button.screen) + " at " + std::to_string(button.hotspot.left) + ", " +
                 std::to_string(button.hotspot.top));
    ExpectButtonUnder(button);
  }
}

// Page n marks its own button with a gilt line just outside the frame; the
// opening page marks none.
TEST(InfoScreensTest, EachHelpPageMarksOnlyItsOwnButton) {
  for (int page = 0; page <= 4; ++page) {
    std::optional<Picture> picture = LoadArt(kHelpPages[page]);
    ASSERT_TRUE(picture) << kHelpPages[page];
    for (int index = 1; index <= 4; ++index) {
      SCOPED_TRACE(std::string(kHelpPages[page]) + ", button " + std::to_string(index));
      double outside = OutlineBrightness(*picture, layout::kHelp[index], 3);
      if (index == page)
        EXPECT_GT(outside, 130);
      else
        EXPECT_LT(outside, 100);
    }
  }
}

// The game draws its own check boxes there, so the picture leaves each
// square plain and darker than the leather around it.
TEST(InfoScreensTest, OptionsLeaveTheCheckBoxSquaresPlain) {
  std::optional<Picture> picture = LoadArt("if05.bmp");
  ASSERT_TRUE(picture) << "if05.bmp";
  for (Rect square : {layout::kCheckFullScreen, layout::kCheckInvertY}) {
    SCOPED_TRACE(std::to_string(square.left) + ", " + std::to_string(square.top));
    double lowest = 255;
    double highest = 0;
    for (int y = square.top + 3; y < square.top + square.height - 3; ++y) {
      for (int x = square.left + 3; x < square.left + square.width - 3; ++x) {
        lowest = std::min(lowest, Brightness(*picture, x, y));
        highest = std::max(highest, Brightness(*picture, x, y));
      }
    }
    EXPECT_LT(highest - lowest, 25);
    EXPECT_LT(highest + 20, OutlineBrightness(*picture, square, 8));
  }
}

// Where the help pages' parchment lies, and the part of it inside its margin
// that a page writes on.
constexpr Rect kHelpPage{104, 140, 524, 332};
constexpr Rect kHelpPageBody{120, 156, 492, 300};

// Key caps are ivory: as bright as the parchment but far less yellow, and
// the wood wall is darker still.
bool IsKeyCapIvory(const Picture& picture, int x, int y) {
  Rgb colour = RgbOf(picture.At(x, y));
  return colour.red - colour.blue < 38 && Brightness(picture, x, y) > 150;
}

// The outline of every key cap below the page's top and right of the spine,
// on the page or fallen off it: each four-connected ivory area, leaving out
// specks of the canvas grain.
std::vector<Rect> FindKeyCaps(const Picture& picture) {
  const int left = kHelpPage.left;
  const int top = kHelpPage.top;
  const int width = picture.width - left;
  const int height = picture.height - top;
  std::vector<bool> seen(size_t(width) * size_t(height), false);
  auto index = [&](int x, int y) { return size_t(y - top) * size_t(width) + size_t(x - left); };
  std::vector<Rect> caps;
  for (int startY = top; startY < picture.height; ++startY) {
    for (int startX = left; startX < picture.width; ++startX) {
      if (seen[index(startX, startY)] || !IsKeyCapIvory(picture, startX, startY)) continue;
      int minX = startX, maxX = startX, minY = startY, maxY = startY, area = 0;
      std::vector<std::pair<int, int>> stack = {{startX, startY}};
      seen[index(startX, startY)] = true;
      while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        ++area;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        for (auto [nextX, nextY] :
             {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
          if (nextX < left || nextX >= picture.width || nextY < top || nextY >= picture.height)
            continue;
          if (seen[index(nextX, nextY)] || !IsKeyCapIvory(picture, nextX, nextY)) continue;
          seen[index(nextX, nextY)] = true;
          stack.push_back({nextX, nextY});
        }
      }
      if (area >= 150) caps.push_back(Rect{minX, minY, maxX - minX + 1, maxY - minY + 1});
    }
  }
  return caps;
}

// The Maps & Keys page's key rows, by the caps each shows: ", <", ". >",
// "C", "V", "J", "P Pause", "- =", "M", "F11", "F12", "Esc".
constexpr int kCapsPerKeyRow[] = {2, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1};

// Every key row is on the page, inside its margin, and clear of the rows
// above and below it: a list that outgrows its column runs off the page or
// squeezes its rows into one another.
TEST(InfoScreensTest, TheKeyRowsLieOnThePageOneUnderAnother) {
  std::optional<Picture> picture = LoadArt("help04.bmp");
  ASSERT_TRUE(picture);
  std::vector<Rect> caps = FindKeyCaps(*picture);
  std::sort(caps.begin(), caps.end(), [](Rect a, Rect b) { return a.top < b.top; });
  struct Row {
    int top;
    int bottom;  // one past
    int caps;
  };
  std::vector<Row> rows;
  for (Rect cap : caps) {
    SCOPED_TRACE("cap at " + std::to_string(cap.left) + ", " + std::to_string(cap.top));
    EXPECT_GE(cap.left, kHelpPageBody.left);
    EXPECT_GE(cap.top, kHelpPageBody.top);
    EXPECT_LE(cap.Right(), kHelpPageBody.Right());
    EXPECT_LE(cap.Bottom(), kHelpPageBody.Bottom());
    if (!rows.empty() && cap.top < rows.back().bottom) {
      rows.back().bottom = std::max(rows.back().bottom, cap.Bottom());
      ++rows.back().caps;
    } else {
      rows.push_back(Row{cap.top, cap.Bottom(), 1});
    }
  }
  ASSERT_EQ(rows.size(), std::size(kCapsPerKeyRow));
  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row + 1));
    EXPECT_EQ(rows[row].caps, kCapsPerKeyRow[row]);
    if (row > 0) {
      EXPECT_GT(rows[row].top, rows[row - 1].bottom);
    }
  }
}

}  // namespace
