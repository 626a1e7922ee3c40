/*
 * Queues path requests and has the front one searched while the rest wait. The path finder reports
 * to FinishedProcessingPath, which removes the front request, and that removal starts the next
 * search. Each mover's requestId mirrors its index in the queue, so every change to the queue has
 * to keep the two in step.
 */
#include "game/path_finding/path_request_manager.h"

#include "framework/registry/service_locator.h"
#include "game/path_finding/path_finding_manager.h"
#include "game/simulation/movement/move_on_path_controller.h"

namespace pelmora {

void PathRequestManager::OnWake() { pathFindingManager = Locate<PathFindingManager>(); }

void PathRequestManager::RequestPath(Vec3 pathStart, Vec3 pathEnd, PathCallback callback, MoveOnPathController& mover) {
  mover.requestId = Count(pathRequests);
  pathRequests.push_back({mover, pathStart, pathEnd, std::move(callback)});
  TryProcessNext();
}

void PathRequestManager::TryProcessNext() {
  if (isProcessingPath || pathRequests.empty()) return;
  isProcessingPath = true;
  const PathRequest& next = pathRequests.front();
  pathFindingManager->StartFindPath(next.startPosition, next.targetPosition);
}

void PathRequestManager::RemoveRequest(int requestId) {
  if (requestId < 0 || requestId >= Count(pathRequests)) return;
  // -1 marks a mover with no place in the queue.
  if (pathRequests[requestId].moveOnPathController) pathRequests[requestId].moveOnPathController->requestId = -1;
  pathRequests.erase(pathRequests.begin() + requestId);
  // Those behind move up: with 0, 1 and 2 queued, removing 1 turns 2 into 1.
  for (int i = requestId; i < Count(pathRequests); ++i) {
    if (pathRequests[i].moveOnPathController) pathRequests[i].moveOnPathController->requestId -= 1;
  }
  // Only the front request is ever being searched. Unless the flag is cleared, TryProcessNext
  // would return at once and the queue would stall.
  if (requestId == 0) {
    pathFindingManager->EndPathFinding();
    isProcessingPath = false;
  }
  TryProcessNext();
}

void PathRequestManager::FinishedProcessingPath(const std::vector<Vec3>& path, bool success) {
  if (pathRequests.empty()) return;
  // Copied first, because RemoveRequest erases the request that holds it.
  const PathCallback callback = pathRequests.front().callBack;
  RemoveRequest(0);
  callback(path, success);
}

}  // namespace pelmora
