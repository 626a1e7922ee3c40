#pragma once

#include <utility>
#include <vector>

namespace pelmora {

/// A binary heap of a fixed capacity whose items know their own place in it (`HeapIndex`), so that one can be found
/// and moved up without a search. `RanksAbove` orders them: the first is the one that ranks above all others.
template <class T>
class Heap {
 public:
  explicit Heap(int maxHeapSize) : items(static_cast<size_t>(maxHeapSize), nullptr) {}

  void Add(T& item) {
    item.HeapIndex = count;
    items[static_cast<size_t>(count)] = &item;
    SortUp(item);
    ++count;
  }

  T& RemoveFirst() {
    T& first = *items[0];
    --count;
    items[0] = items[static_cast<size_t>(count)];
    items[0]->HeapIndex = 0;
    SortDown(*items[0]);
    return first;
  }

  /// The item's cost has fallen.
  void UpdateItem(T& item) { SortUp(item); }

  bool Contains(const T& item) const {
    return item.HeapIndex >= 0 && item.HeapIndex < count && items[static_cast<size_t>(item.HeapIndex)] == &item;
  }

  int Count() const { return count; }

 private:
  void SortUp(T& item) {
    while (item.HeapIndex > 0) {
      T& parent = *items[static_cast<size_t>((item.HeapIndex - 1) / 2)];
      if (!item.RanksAbove(parent)) return;
      Swap(item, parent);
    }
  }

  void SortDown(T& item) {
    while (true) {
      const int left = item.HeapIndex * 2 + 1, right = item.HeapIndex * 2 + 2;
      if (left >= count) return;
      int swapIndex = left;
      if (right < count && items[static_cast<size_t>(right)]->RanksAbove(*items[static_cast<size_t>(left)])) {
        swapIndex = right;
      }
      T& child = *items[static_cast<size_t>(swapIndex)];
      if (!child.RanksAbove(item)) return;
      Swap(item, child);
    }
  }

  void Swap(T& a, T& b) {
    std::swap(items[static_cast<size_t>(a.HeapIndex)], items[static_cast<size_t>(b.HeapIndex)]);
    std::swap(a.HeapIndex, b.HeapIndex);
  }

  std::vector<T*> items;
  int count = 0;
};

}  // namespace pelmora
