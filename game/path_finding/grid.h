#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace pelmora {

/// A rectangle of values, stored row after row.
template <class T>
struct MultiArray {
  MultiArray() = default;
  MultiArray(int x, int y) : X(x), Y(y), Values(static_cast<size_t>(x) * static_cast<size_t>(y)) {}

  T& operator()(int x, int y) { return Values[static_cast<size_t>(x + y * X)]; }
  const T& operator()(int x, int y) const { return Values[static_cast<size_t>(x + y * X)]; }
  T& operator()(int i) { return Values[static_cast<size_t>(i)]; }
  int Count() const { return X * Y; }

  int X = 0, Y = 0;
  std::vector<T> Values;
};

/// One cell of the search grid. Its costs and parent stay from one search to the next.
struct Node {
  int FCost() const { return gCost + hCost; }

  /// Ranks above: the lower total cost, and on a tie the nearer to the target.
  bool RanksAbove(const Node& other) const {
    return FCost() != other.FCost() ? FCost() < other.FCost() : hCost < other.hCost;
  }

  Vec3 wordPosition = kZero;  ///< The cell's centre.
  bool walkable = true;
  int indexX = 0, indexY = 0;
  int gCost = 0, hCost = 0;
  Node* parent = nullptr;
  int HeapIndex = 0;
};

/// Square cells over a rectangle of the ground centred on a point; x across and z along.
class Grid {
 public:
  /// The counts of cells are the size over the diameter, rounded half to even.
  Grid(Vec2 gridSize, float nodeDiameter, Vec3 position = kZero);

  /// The cell under a point of the ground; one outside the grid gives the nearest edge cell. Height is ignored.
  Node& NodeFromWorldPoint(Vec3 point);
  Node& At(int x, int y) { return nodes(x, y); }

  /// Up to eight, across first and then along, each from -1 to 1.
  std::vector<Node*> GetNeighbours(const Node& node);

  /// Octile: 14 a diagonal step and 10 a straight one.
  static int GetDistance(const Node& a, const Node& b);

  int MaxSize() const { return gridSizeX * gridSizeY; }
  int SizeX() const { return gridSizeX; }
  int SizeY() const { return gridSizeY; }

 private:
  Vec2 gridSize;
  MultiArray<Node> nodes;
  int gridSizeX = 0, gridSizeY = 0;
};

}  // namespace pelmora
