/*
 * Creates one line on first use and hands it new ends on each showing, so a later call redirects
 * the same line.
 */
#include "framework/shell/arrow_line_manager.h"

#include "framework/registry/service_locator.h"
#include "framework/shell/arrow_line.h"
#include "game/simulation/player/player.h"

namespace pelmora {

void ArrowLineManager::OnWake() { player = Locate<Player>(); }

void ArrowLineManager::ShowArrowFromPlayer(Ref<Object> destinationTransform) {
  isActive = true;
  ShowArrow(player->PlayerTransform(), destinationTransform);
}

void ArrowLineManager::ShowArrow(Ref<Object> originTransform, Ref<Object> destinationTransform) {
  if (!arrowLine) arrowLine = lineTemplate.Create<ArrowLine>();
  // The ends go in before Active, which reads the origin's position to place the line's points.
  arrowLine->originTransform = originTransform;
  arrowLine->destinationTransform = destinationTransform;
  arrowLine->Active();
}

void ArrowLineManager::HideArrow() {
  if (!arrowLine) return;
  arrowLine->DisActive();
  isActive = false;
}

}  // namespace pelmora
