#pragma once

#include <algorithm>

#include "framework/vocabulary.h"

namespace pelmora {

/// The line on the floor along which a queue stands.
struct QueuePath {
  /// The point that far from the start. Beyond the end the last stretch goes on; below 0 it is in front of the queue.
  Vec3 GetPosition(float distance) const;

  Ref<Object> firstPosition;            ///< Points in front of the queue are measured from here.
  std::vector<Ref<Object>> pathPoints;  ///< From the counter outwards.

  BIND_FIELDS(firstPosition, pathPoints)
};

/// One who is waiting.
template <class T>
struct QueueInfo {
  Ref<T> person;
  float size = 0;  ///< Its length along the path.
  bool IsSpecial = false;
};

/// People in line along a path, each taking the room of its size.
template <class T>
class QueueSystem : public QueuePath {
 public:
  using List = std::vector<QueueInfo<T>>;

  /// Null when nobody waits.
  const QueueInfo<T>* FirstInQueue() const { return _queueInfos.empty() ? nullptr : &_queueInfos.front(); }
  int QueueCount() const { return Count(_queueInfos); }
  const List& GetQueueList() const { return _queueInfos; }

  void AddToQueue(T& person, float size, bool isSpecial) {
    _queueInfos.push_back({person, size, isSpecial});
    OnChangeQueue.Raise(_queueInfos);
  }

  /// The first in line leaves.
  void RemoveInQueue() {
    if (_queueInfos.empty()) return;
    _queueInfos.erase(_queueInfos.begin());
    OnChangeQueue.Raise(_queueInfos);
  }

  /// A negative index is the place in front of the queue. Any but 0 needs someone in line.
  Vec3 GetPositionForIndex(int index) const { return GetPosition(CalculateDistanceAlongPath(index)); }

  Event<const List&> OnChangeQueue;

 private:
  float CalculateDistanceAlongPath(int index) const {
    if (index < 0) return -SizeAt(0);
    float distance = 0;
    for (int i = 0; i < index; ++i) distance += (SizeAt(i) + SizeAt(i + 1)) / 2;
    return distance;
  }

  /// Places past the end are as long as the last one.
  float SizeAt(int index) const { return At(_queueInfos, std::min(index, QueueCount() - 1)).size; }

  List _queueInfos;
};

}  // namespace pelmora
