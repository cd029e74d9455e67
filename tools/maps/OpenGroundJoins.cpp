/*
 * Joins the open ground so that every open cell can be reached from the main piece. Open cells are
 * grouped by breadth-first floods over kNeighbours, and the main piece is the one holding most
 * cells of the start square. Each pass fills every other piece under 12 cells with its commonest
 * blocked neighbour. It then cuts a Track path from the largest remaining piece to the main one
 * and surveys the grid again.
 */
#include "OpenGroundJoins.h"

#include <algorithm>
#include <array>
#include <deque>

namespace maps {

namespace {

// The start square spans x and y from 54 to 73, 20 by 20 cells.
constexpr int kStartFirst = 54;
constexpr int kStartLast = 73;
constexpr size_t kSmallPocket = 12;

struct Pieces {
  std::vector<int> pieceOf;             // per cell, -1 where blocked
  std::vector<std::vector<int>> cells;  // per piece, its cell indices
};

// The returned vector doubles as the queue; a cell is marked in pieceOf before it is pushed, so
// each open cell is added once.
std::vector<int> FloodPiece(const MapGrid& grid, int first, int piece, std::vector<int>& pieceOf) {
  std::vector<int> cells{first};
  pieceOf[first] = piece;
  for (size_t next = 0; next < cells.size(); ++next) {
    Cell cell = CellAt(cells[next]);
    for (Cell step : kNeighbours) {
      int x = cell.x + step.x;
      int y = cell.y + step.y;
      if (!InGrid(x, y) || !IsOpen(grid, x, y) || pieceOf[CellIndex(x, y)] >= 0) continue;
      pieceOf[CellIndex(x, y)] = piece;
      cells.push_back(CellIndex(x, y));
    }
  }
  return cells;
}

// Pieces of open ground, joined by 8-neighbour steps as the walk makes them.
Pieces FindPieces(const MapGrid& grid) {
  Pieces pieces{std::vector<int>(kMapCells, -1), {}};
  for (int index = 0; index < kMapCells; ++index) {
    Cell cell = CellAt(index);
    if (pieces.pieceOf[index] >= 0 || !IsOpen(grid, cell.x, cell.y)) continue;
    pieces.cells.push_back(FloodPiece(grid, index, int(pieces.cells.size()), pieces.pieceOf));
  }
  return pieces;
}

int MainPiece(const Pieces& pieces) {
  std::vector<int> startCells(pieces.cells.size(), 0);
  for (int x = kStartFirst; x <= kStartLast; ++x) {
    for (int y = kStartFirst; y <= kStartLast; ++y) {
      int piece = pieces.pieceOf[CellIndex(x, y)];
      if (piece >= 0) ++startCells[piece];
    }
  }
  // On a tie the lowest piece number wins, since max_element returns the first largest count.
  return int(std::max_element(startCells.begin(), startCells.end()) - startCells.begin());
}

terrain::Terrain CommonestBlockedNeighbour(const MapGrid& grid, const std::vector<int>& cells) {
  std::array<int, terrain::TerrainCount> counts{};
  for (int index : cells) {
    Cell cell = CellAt(index);
    for (Cell step : kNeighbours) {
      terrain::Terrain ground = GroundAt(grid, cell.x + step.x, cell.y + step.y);
      // A blocked cell next to several pocket cells is counted once for each of them.
      if (!terrain::PassableOf(ground)) ++counts[ground];
    }
  }
  return terrain::Terrain(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

void FillPocket(MapGrid& grid, const std::vector<int>& cells) {
  terrain::Terrain fill = CommonestBlockedNeighbour(grid, cells);
  for (int index : cells) grid.ground[index] = fill;
}

// The shortest side-by-side run of cells from the pocket to the main piece,
// kept off the open square's outermost ring; its blocked cells become Track.
void CutTrail(MapGrid& grid, const Pieces& pieces, int pocket, int mainPiece) {
  // -2 marks an unvisited cell and -1 a pocket cell, where the walk back along cameFrom stops.
  std::vector<int> cameFrom(kMapCells, -2);
  std::deque<int> queue;
  for (int index : pieces.cells[pocket]) {
    cameFrom[index] = -1;
    queue.push_back(index);
  }
  while (!queue.empty()) {
    int index = queue.front();
    queue.pop_front();
    if (pieces.pieceOf[index] == mainPiece) {
      // Walks back from the first main-piece cell reached; only blocked cells turn to Track, so
      // open cells on the way keep their ground.
      for (int at = index; at >= 0; at = cameFrom[at]) {
        if (!terrain::PassableOf(grid.ground[at])) grid.ground[at] = terrain::Track;
      }
      return;
    }
    Cell cell = CellAt(index);
    for (int side = 0; side < 4; ++side) {
      int x = cell.x + kNeighbours[side].x;
      int y = cell.y + kNeighbours[side].y;
      // Both diagonal neighbours must also be in the open square, which keeps the path one cell in
      // from its edge.
      if (!InOpenSquare(x, y) || !InOpenSquare(x - 1, y - 1) || !InOpenSquare(x + 1, y + 1))
        continue;
      if (cameFrom[CellIndex(x, y)] != -2) continue;
      cameFrom[CellIndex(x, y)] = index;
      queue.push_back(CellIndex(x, y));
    }
  }
}

}  // namespace

void JoinOpenGround(MapGrid& grid) {
  for (;;) {
    Pieces pieces = FindPieces(grid);
    int mainPiece = MainPiece(pieces);
    int largestOther = -1;
    for (int piece = 0; piece < int(pieces.cells.size()); ++piece) {
      if (piece == mainPiece) continue;
      if (pieces.cells[piece].size() < kSmallPocket) {
        FillPocket(grid, pieces.cells[piece]);
      } else if (largestOther < 0 ||
                 pieces.cells[piece].size() > pieces.cells[largestOther].size()) {
        largestOther = piece;
      }
    }
    // Returns once every other piece was small and filled in this pass; after a cut the pieces
    // change, so they are found again.
    if (largestOther < 0) return;
    CutTrail(grid, pieces, largestOther, mainPiece);
  }
}

}  // namespace maps
