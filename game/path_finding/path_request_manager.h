#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace pelmora {

class MoveOnPathController;
class PathFindingManager;

/// Takes requests for a way across the grid and has them searched one at a time, in the order they came.
class PathRequestManager : public Component {
 public:
  using PathCallback = Callback<const std::vector<Vec3>&, bool>;

  /// One mover's wish. The mover's `requestId` is its place in the queue.
  struct PathRequest {
    Ref<MoveOnPathController> moveOnPathController;
    Vec3 startPosition = kZero;
    Vec3 targetPosition = kZero;
    PathCallback callBack;
  };

  void RequestPath(Vec3 pathStart, Vec3 pathEnd, PathCallback callback, MoveOnPathController& mover);

  /// Withdraws a queued request; the first one's search stops.
  void RemoveRequest(int requestId);

  /// The search's report. The next search starts before the callback runs.
  void FinishedProcessingPath(const std::vector<Vec3>& path, bool success);

  int Queued() const { return Count(pathRequests); }

 private:
  void OnWake() override;
  void TryProcessNext();

  Ref<PathFindingManager> pathFindingManager;
  std::vector<PathRequest> pathRequests;
  bool isProcessingPath = false;
};

}  // namespace pelmora
