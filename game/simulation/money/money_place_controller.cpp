/*
 * Keeps the amount of a pile and shows it as stacks whose heights follow it. When the player comes
 * or goes, OnChangeState has MoneyManager empty an income pile, or start or stop the instalments
 * of a deposit pile. AddMoney and GetMoney change MoneyCount first, then resize the stacks and
 * raise their event last, so listeners find the new amount.
 */
#include "game/simulation/money/money_place_controller.h"

#include <algorithm>

#include "engine/render/model.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/items/position_controller.h"
#include "game/simulation/money/money_manager.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {
namespace {

constexpr int kMostBillsInStack = 30;
constexpr float kLeastHeight = 0.01f;
constexpr float kResizeSeconds = 0.1f;

}  // namespace

// A saved amount is put back into piles that have not woken, so the stacks are measured before that.
void MoneyPlaceController::OnBound() {
  // The first stack is measured here, and ResizeStacks divides by the number of stacks and uses
  // the last tween.
  if (monies.empty()) throw InvalidOperation("a money pile needs at least one stack in 'monies'");
  moneySize = monies.front()->LocalScale();
  animationTween.resize(monies.size());
}

void MoneyPlaceController::OnWake() {
  playerEnterController->OnChangeState.Add(this, &MoneyPlaceController::OnChangeState);
  for (int i = 0; i < Count(monies); ++i) monies[i]->SetLocalPosition(positionController->GetPosition(i));
  HideEmptyStacks();
  if (MoneyCount > 0) ResizeStacks();
}

void MoneyPlaceController::OnFirstRun() {
  for (const Ref<engine::Model>& mesh : moniesMesh) mesh->material = Locate<MoneyManager>()->moneyMaterial;
}

int MoneyPlaceController::AddMoney(int count, bool applyProfit) {
  const double bonus = applyProfit ? Locate<MoneyManager>()->profit : 0;
  MoneyCount = std::max(0, SaturatingAdd(MoneyCount, Saturate<int>(count + bonus)));
  // A player who already stands here causes no new entry, so the money is collected at once. That
  // empties the pile before the limit is applied, and nothing is left over as excess.
  if (playerLicenseType == PlayerLicenseType::CanGet && playerEnterController->PlayerEnter) {
    Locate<MoneyManager>()->GetMoneyFromPlace(*this);
  }
  const int excess = limited ? std::max(0, SaturatingSubtract(MoneyCount, Capacity)) : 0;
  MoneyCount -= excess;
  ResizeStacks();
  OnAddMoney.Raise();
  return excess;
}

void MoneyPlaceController::GetMoney(int count) {
  MoneyCount = std::max(0, SaturatingSubtract(MoneyCount, count));
  ResizeStacks();
  OnGetMoney.Raise();
}

void MoneyPlaceController::Disable() {
  playerEnterController->Refresh();
  // Ending a deposit stops whichever one MoneyManager is running, so this is done only if the
  // player has started one here.
  if (active) EndDeposit();
}

void MoneyPlaceController::OnChangeState(bool entered) {
  if (playerLicenseType == PlayerLicenseType::CanGet && entered) Locate<MoneyManager>()->GetMoneyFromPlace(*this);
  if (playerLicenseType != PlayerLicenseType::CanAdd) return;
  if (!entered) return EndDeposit();
  active = true;
  Locate<MoneyManager>()->StartAddMoneyToPlaceAnimation(*this);
}

void MoneyPlaceController::EndDeposit() {
  active = false;
  Locate<MoneyManager>()->EndAddMoneyToPlaceAnimation();
}

void MoneyPlaceController::ResizeStacks() {
  const int stacks = Count(monies);
  for (int i = 0; i < stacks; ++i) {
    // Bills are spread evenly and the first stacks take the remainder: 11 bills on 4 stacks give
    // 3, 3, 3 and 2. The limit of 30 affects the picture only, not MoneyCount.
    const int bills = std::min(MoneyCount / stacks + (i < MoneyCount % stacks ? 1 : 0), kMostBillsInStack);
    const Vec3 size(moneySize.x, std::max(moneySize.y * static_cast<float>(bills), kLeastHeight), moneySize.z);
    if (bills > 0) monies[i]->SetActive(true);
    // The earlier tween has to end first, or two would drive the same scale.
    animationTween[i].Kill();
    animationTween[i] = engine::tween::Scale(*monies[i], size, kResizeSeconds).SetEase(engine::Ease::Linear);
  }
  // All the tweens last equally long, so the end of the last one serves for all. Emptied stacks
  // stay visible until then, while they shrink.
  animationTween.back().OnComplete({this, &MoneyPlaceController::HideEmptyStacks});
}

void MoneyPlaceController::HideEmptyStacks() {
  // The first stacks are filled first, so those from index MoneyCount on are empty: with 2 bills
  // on 4 stacks, 2 and 3 are hidden.
  for (int i = std::max(0, MoneyCount); i < Count(monies); ++i) {
    monies[i]->SetActive(false);
    monies[i]->SetLocalScale({moneySize.x, 0, moneySize.z});
  }
}

}  // namespace pelmora
