// The flying birds' field marks as the shooting scene shows them at the
// longest range, where a cell is 48 pixels: each mark that a look at the
// pixels can find, as its colour in the part of the bird where it belongs,
// in every frame of the nearly level climb, flying either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/Pictures.h"
#include "tools/BirdSheetCells.h"

namespace {

using namespace birdsheet;

// A row of a sheet as the scene shows it at the longest range, and the box
// round what stays put through the beat: the bird from bill to tail tip.
struct ShownRow {
  Cell row;
  std::vector<ShownCell> frames;
  Extent still;
};

ShownRow RowOf(const Picture& shown, Cell row) {
  ShownRow result{row, {}, {}};
  std::vector<Shape> shapes;
  for (Cell cell : FramesOf(row)) {
    result.frames.push_back(CellOf(shown, kSmallestCell, cell));
    shapes.push_back(result.frames.back().bird);
  }
  result.still = ExtentOf(CoveredByAll(shapes));
  return result;
}

// A part of the bird, as shares of the still box: `along` from the bill
// tip (0) to the tail's end (1), `down` from its top (0) to its bottom (1).
// Shares beyond 0..1 reach past it, where raised or lowered wings are.
struct Part {
  double alongFrom;
  double alongTo;
  double downFrom;
  double downTo;
};

constexpr Part kHead{0, 0.3, 0, 1};
constexpr Part kCrown{0, 0.4, 0, 0.35};
constexpr Part kNeck{0.1, 0.35, 0, 1};
constexpr Part kTailEnd{0.8, 1.01, 0, 1};
constexpr Part kAboveBody{0, 1, -1, 0};
constexpr Part kBelowBody{0, 1, 1.01, 2};

bool InPart(const ShownRow& row, Part part, int x, int y) {
  const Extent& still = row.still;
  double along = row.row.flyingRight ? double(still.right - x) / still.Width()
                                     : double(x - still.left) / still.Width();
  double down = double(y - still.top) / still.Height();
  return along >= part.alongFrom && along < part.alongTo && down >= part.downFrom &&
         down < part.downTo;
}

struct Spot {
  int x;
  int y;
  Rgb colour;
};

// A frame's bird pixels in the part; `inner` keeps only those with the bird
// on all four sides, leaving out the dark outline round it.
std::vector<Spot> SpotsIn(const ShownRow& row, int frame, Part part, bool inner) {
  const ShownCell& cell = row.frames[size_t(frame)];
  std::vector<Spot> spots;
  for (int y = 0; y < cell.bird.size; ++y) {
    for (int x = 0; x < cell.bird.size; ++x) {
      if (!cell.bird.At(x, y) || !InPart(row, part, x, y)) continue;
      if (inner && !(cell.bird.At(x - 1, y) && cell.bird.At(x + 1, y) && cell.bird.At(x, y - 1) &&
                     cell.bird.At(x, y + 1)))
        continue;
      spots.push_back({x, y, RgbOf(cell.Colour(x, y))});
    }
  }
  return spots;
}

bool Black(Rgb colour) {
  return std::max({colour.red, colour.green, colour.blue}) < 70;
}

bool White(Rgb colour) {
  return std::min({colour.red, colour.green, colour.blue}) >= 200;
}

// White in the shade: light, and grey rather than buff.
bool Whitish(Rgb colour) {
  auto [least, most] = std::minmax({colour.red, colour.green, colour.blue});
  return least >= 180 && most - least <= 40;
}

int Lightness(Rgb colour) {
  return (colour.red + colour.green + colour.blue) / 3;
}

// Runs `check(row)` on the nearly level climb of the species' plumage,
// flying left and flying right, as shown at the longest range.
template <typename Check>
void ForEachShownRow(int species, int plumage, Check check) {
  std::optional<Picture> sheet = BuiltPicture(SheetFile(species));
  ASSERT_TRUE(sheet && sheet->width == kSheetWidth && sheet->height == kSheetHeight)
      << SheetFile(species);
  Picture shown = ShownSheet(*sheet, kSmallestCell);
  for (bool right : {false, true}) {
    SCOPED_TRACE("species " + std::to_string(species) + " plumage " + std::to_string(plumage) +
                 (right ? " flying right" : " flying left"));
    check(RowOf(shown, Cell{plumage, kShallowClimb, right, 0}));
  }
}

struct MarkCase {
  const char* mark;
  int species;
  int plumage;
  Part part;
  bool (*colour)(Rgb);
  bool inner;
  int fewest;  // pixels of the colour in the part, in every frame
};

const MarkCase kMarkCases[] = {
    {"scaled quail's white-tipped cotton crest", 1, 0, kCrown, White, false, 2},
    {"chukar's black band through the eye and round the throat", 6, 0, kHead, Black, true, 5},
    {"chukar hen's black band through the eye and round the throat", 6, 1, kHead, Black, true, 5},
    {"pheasant's white neck ring", 10, 0, kNeck, White, false, 3},
    {"sharp-tail's white-edged tail", 7, 0, kTailEnd, Whitish, false, 3},
};

TEST(BirdSheetMarks, EachMarkShowsInItsPlace) {
  for (const MarkCase& c : kMarkCases) {
    SCOPED_TRACE(c.mark);
    ForEachShownRow(c.species, c.plumage, [&c](const ShownRow& row) {
      for (int frame = 0; frame < kWingFrames; ++frame) {
        std::vector<Spot> spots = SpotsIn(row, frame, c.part, c.inner);
        int matching = int(std::count_if(spots.begin(), spots.end(),
                                         [&c](const Spot& spot) { return c.colour(spot.colour); }));
        EXPECT_GE(matching, c.fewest) << "frame " << frame;
      }
    });
  }
}

// The largest patch of touching pixels (sides or corners) in the shape.
Shape LargestPatch(const Shape& shape) {
  Shape largest{shape.size, std::vector<bool>(shape.covered.size(), false)};
  std::vector<bool> seen(shape.covered.size(), false);
  for (size_t start = 0; start < shape.covered.size(); ++start) {
    if (!shape.covered[start] || seen[start]) continue;
    Shape patch{shape.size, std::vector<bool>(shape.covered.size(), false)};
    std::vector<size_t> waiting = {start};
    seen[start] = true;
    while (!waiting.empty()) {
      size_t at = waiting.back();
      waiting.pop_back();
      patch.covered[at] = true;
      int x = int(at) % shape.size, y = int(at) / shape.size;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          size_t next = size_t((y + dy) * shape.size + x + dx);
          if (!shape.At(x + dx, y + dy) || seen[next]) continue;
          seen[next] = true;
          waiting.push_back(next);
        }
      }
    }
    if (patch.Count() > largest.Count()) largest = patch;
  }
  return largest;
}

// The ruff is a bar of black across the neck, not a round dot beside the
// eye that reads as a second one.
TEST(BirdSheetMarks, TheRuffedGrousesRuffIsABarNotASecondEye) {
  ForEachShownRow(5, 0, [](const ShownRow& row) {
    for (int frame = 0; frame < kWingFrames; ++frame) {
      Shape black{kSmallestCell, std::vector<bool>(kSmallestCell * kSmallestCell, false)};
      for (const Spot& spot : SpotsIn(row, frame, kNeck, true))
        if (Black(spot.colour)) black.covered[size_t(spot.y * kSmallestCell + spot.x)] = true;
      Extent ruff = ExtentOf(LargestPatch(black));
      EXPECT_GE(ruff.count, 4) << "frame " << frame;
      EXPECT_GE(std::max(ruff.Width(), ruff.Height()), 3) << "frame " << frame;
    }
  });
}

// Along the middle of the tail beyond the body, its lightness dips at each
// dark bar: at least three dips, each clearly darker than the tail on both
// sides of it.
int BarsAlongTheTail(const ShownRow& row, int frame) {
  constexpr Part kTail{0.6, 1.01, 0, 1};
  std::vector<int> lightness;
  const ShownCell& cell = row.frames[size_t(frame)];
  for (int step = 0; step < cell.bird.size; ++step) {
    int x = row.row.flyingRight ? row.still.right - step : row.still.left + step;
    std::vector<int> rows;
    for (int y = row.still.top; y <= row.still.bottom; ++y)
      if (cell.bird.At(x, y) && InPart(row, kTail, x, y)) rows.push_back(y);
    if (rows.empty()) continue;
    lightness.push_back(Lightness(RgbOf(cell.Colour(x, rows[rows.size() / 2]))));
  }
  constexpr int kDepth = 12;
  int bars = 0;
  for (size_t at = 1; at + 1 < lightness.size(); ++at) {
    if (lightness[at] > lightness[at - 1] || lightness[at] >= lightness[at + 1]) continue;
    int before = *std::max_element(lightness.begin(), lightness.begin() + long(at));
    int after = *std::max_element(lightness.begin() + long(at) + 1, lightness.end());
    bars += before - lightness[at] >= kDepth && after - lightness[at] >= kDepth;
  }
  return bars;
}

TEST(BirdSheetMarks, ThePheasantsLongTailIsBarred) {
  ForEachShownRow(10, 0, [](const ShownRow& row) {
    for (int frame = 0; frame < kWingFrames; ++frame)
      EXPECT_GE(BarsAlongTheTail(row, frame), 3) << "frame " << frame;
  });
}

// Separate runs of the bird down one column of a frame.
int RunsDown(const ShownCell& cell, int x) {
  int runs = 0;
  for (int y = 0; y < cell.bird.size; ++y) runs += cell.bird.At(x, y) && !cell.bird.At(x, y - 1);
  return runs;
}

// Across the end of the tail the stiff spikes stand apart: some column
// there crosses three of them or more.
TEST(BirdSheetMarks, TheSageGrousesTailIsSpiky) {
  ForEachShownRow(9, 0, [](const ShownRow& row) {
    for (int frame = 0; frame < kWingFrames; ++frame) {
      const ShownCell& cell = row.frames[size_t(frame)];
      int most = 0;
      for (const Spot& spot : SpotsIn(row, frame, kTailEnd, false))
        most = std::max(most, RunsDown(cell, spot.x));
      EXPECT_GE(most, 3) << "frame " << frame;
    }
  });
}

// The tail narrows to a point: its last columns are far narrower than the
// tail a little way in.
TEST(BirdSheetMarks, TheSharpTailsTailComesToAPoint) {
  ForEachShownRow(7, 0, [](const ShownRow& row) {
    for (int frame = 0; frame < kWingFrames; ++frame) {
      const ShownCell& cell = row.frames[size_t(frame)];
      std::vector<int> heights;  // from the tail's end inwards
      for (int step = 0; step < 6; ++step) {
        int x = row.row.flyingRight ? row.still.left + step : row.still.right - step;
        int height = 0;
        for (int y = 0; y < cell.bird.size; ++y) height += cell.bird.At(x, y);
        heights.push_back(height);
      }
      EXPECT_LE(2 * heights[0], heights[5])
          << "frame " << frame << " " << testing::PrintToString(heights);
    }
  });
}

// The ptarmigan's white wings read as white raised above the back and
// lowered below the belly, the far wing in the body's shadow too.
TEST(BirdSheetMarks, ThePtarmigansWingsAreWhiteUpAndDown) {
  struct Stroke {
    int frame;
    Part part;
  };
  const Stroke kStrokes[] = {{0, kAboveBody}, {1, kAboveBody}, {8, kAboveBody},
                             {3, kBelowBody}, {4, kBelowBody}, {5, kBelowBody}};
  for (int plumage = 0; plumage < 2; ++plumage) {
    ForEachShownRow(4, plumage, [&kStrokes](const ShownRow& row) {
      for (const Stroke& stroke : kStrokes) {
        std::vector<Spot> wing = SpotsIn(row, stroke.frame, stroke.part, true);
        int white = int(std::count_if(wing.begin(), wing.end(), [](const Spot& spot) {
          return Lightness(spot.colour) >= 190;
        }));
        ASSERT_FALSE(wing.empty()) << "frame " << stroke.frame;
        EXPECT_GE(double(white) / double(wing.size()), 0.6) << "frame " << stroke.frame;
      }
    });
  }
}

}  // namespace
