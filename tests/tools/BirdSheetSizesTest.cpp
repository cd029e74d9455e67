// The flying birds' sizes and wing beats on their sheets: each species
// drawn to its size in life beside the others (the quail smallest but still
// a bird at the longest range, the sage grouse bulkiest, the pheasant the
// longest with its tail), and a wing beat whose outline changes by about as
// much from every frame to the next, the last frame to the first included,
// as the game loops them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/Pictures.h"
#include "tools/BirdSheetCells.h"

namespace {

using namespace birdsheet;

// The species in classes of weight in life, each clearly heavier than the
// one before: quail (under 200 g); ptarmigan and chukar (350 to 600 g);
// ruffed, sharp-tailed and blue grouse and the pheasant (600 g to 1.3 kg);
// the sage grouse (cock 2.6 kg, hen 1.4 kg). The hens keep their cocks'
// classes.
const std::map<int, int> kWeightClass = {{1, 0}, {2, 0}, {8, 0}, {4, 1},  {6, 1},
                                         {5, 2}, {7, 2}, {3, 2}, {10, 2}, {9, 3}};
constexpr int kPheasant = 10;
const int kQuail[] = {1, 2, 8};

std::vector<Shape> FrameShapes(const Picture& sheet, Cell row, int size) {
  std::vector<Shape> frames;
  for (Cell cell : FramesOf(row)) frames.push_back(CellOf(sheet, size, cell).bird);
  return frames;
}

// The flying rows of a plumage: three climbs each way.
std::vector<Cell> FlyingRows(int plumage) {
  std::vector<Cell> rows;
  for (Cell row : BirdRows())
    if (row.plumage == plumage && row.row != kFallRow) rows.push_back(row);
  return rows;
}

// How much of the cell the bird covers, on average over its flight.
double Bulk(const Picture& sheet, int plumage, int size) {
  double covered = 0;
  int frames = 0;
  for (Cell row : FlyingRows(plumage))
    for (const Shape& frame : FrameShapes(sheet, row, size)) covered += frame.Count(), ++frames;
  return covered / frames;
}

// Bill tip to tail tip: the length of what stays put through the beat of
// the shallow climb, which flies nearly level.
int Length(const Picture& sheet, int plumage, int size) {
  Cell row{plumage, kShallowClimb, false, 0};
  return ExtentOf(CoveredByAll(FrameShapes(sheet, row, size))).Width();
}

struct Measures {
  double bulk = 0;
  int length = 0;
};

// Each species' measures for a plumage, on the sheet shown with `size`
// pixel cells.
std::map<int, Measures> MeasuresOf(int plumage, int size) {
  std::map<int, Measures> measures;
  ForEachBuiltPicture(
      Sheets(), kSheetWidth, kSheetHeight, [&](const std::string& name, const Picture& sheet) {
        int species = std::stoi(name.substr(name.find(' ') + 1));
        Picture shown = size == kCell ? sheet : ShownSheet(sheet, size);
        measures[species] = {Bulk(shown, plumage, size), Length(shown, plumage, size)};
      });
  return measures;
}

TEST(BirdSheetSizes, BulkFollowsTheWeightInLife) {
  for (int plumage = 0; plumage < 2; ++plumage) {
    std::map<int, Measures> measures = MeasuresOf(plumage, kCell);
    ASSERT_EQ(measures.size(), size_t(kSpecies));
    for (auto [lighter, lighterClass] : kWeightClass) {
      for (auto [heavier, heavierClass] : kWeightClass) {
        if (lighterClass >= heavierClass) continue;
        EXPECT_LT(measures[lighter].bulk, measures[heavier].bulk)
            << "plumage " << plumage << ": species " << lighter << " and " << heavier;
      }
    }
  }
}

TEST(BirdSheetSizes, ThePheasantIsTheLongestBird) {
  for (int plumage = 0; plumage < 2; ++plumage) {
    std::map<int, Measures> measures = MeasuresOf(plumage, kCell);
    ASSERT_EQ(measures.size(), size_t(kSpecies));
    for (auto [species, measure] : measures) {
      if (species == kPheasant) continue;
      EXPECT_GT(measures[kPheasant].length, measure.length)
          << "plumage " << plumage << ": species " << species;
    }
  }
}

// At the longest range a quail is still a bird of some twenty pixels, not
// a speck.
TEST(BirdSheetSizes, AQuailStillReadsAtTheLongestRange) {
  for (int plumage = 0; plumage < 2; ++plumage) {
    std::map<int, Measures> measures = MeasuresOf(plumage, kSmallestCell);
    for (int quail : kQuail) {
      EXPECT_GE(measures[quail].length, 20) << "plumage " << plumage << " species " << quail;
      EXPECT_GE(measures[quail].bulk, 180) << "plumage " << plumage << " species " << quail;
    }
  }
}

// The pixels that change from each frame to the next, the last to the first
// included: no change more than three times another, so the wing neither
// hangs in one pose nor jumps.
TEST(BirdSheetWingBeats, TheOutlineChangesAboutAlikeFromFrameToFrame) {
  ForEachBuiltPicture(
      Sheets(), kSheetWidth, kSheetHeight, [](const std::string& species, const Picture& sheet) {
        for (int plumage = 0; plumage < 2; ++plumage) {
          for (Cell row : FlyingRows(plumage)) {
            std::vector<Shape> frames = FrameShapes(sheet, row, kCell);
            std::vector<int> changes;
            for (size_t frame = 0; frame < frames.size(); ++frame)
              changes.push_back(Differing(frames[frame], frames[(frame + 1) % frames.size()]));
            auto [least, most] = std::minmax_element(changes.begin(), changes.end());
            EXPECT_LE(*most, 3 * *least)
                << species << " " << row.Name() << ": " << testing::PrintToString(changes);
          }
        }
      });
}

// Frame 0 holds the wings full up, reaching highest, and frame 4 full down,
// reaching lowest.
TEST(BirdSheetWingBeats, TheWingsGoFromFullUpToFullDownAndBack) {
  constexpr int kFullDown = 4;
  ForEachBuiltPicture(Sheets(), kSheetWidth, kSheetHeight,
                      [](const std::string& species, const Picture& sheet) {
                        for (int plumage = 0; plumage < 2; ++plumage) {
                          for (Cell row : FlyingRows(plumage)) {
                            std::vector<Extent> frames;
                            for (const Shape& frame : FrameShapes(sheet, row, kCell))
                              frames.push_back(ExtentOf(frame));
                            for (size_t frame = 0; frame < frames.size(); ++frame) {
                              SCOPED_TRACE(species + " " + row.Frame(int(frame)).Name());
                              EXPECT_LE(frames[0].top, frames[frame].top);
                              EXPECT_GE(frames[kFullDown].bottom, frames[frame].bottom);
                            }
                          }
                        }
                      });
}

}  // namespace
