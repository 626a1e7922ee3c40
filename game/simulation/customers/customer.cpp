/*
 * Runs one visitor's body: walking, clips, moods and the problem the player can solve. Go and
 * InPosition bracket each walk, and the arrival is passed on through OnInPosition, from which
 * others decide the next step. Moods go through the feeling controller, whose puffs come back to
 * trigger the angry clip. A problem enters the customer in the manager's list, and the manager
 * then starts or breaks off the solving until the bar is full.
 */
#include "game/simulation/customers/customer.h"

#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/customers/customer_feeling_controller.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/difficult_customers/difficult_customer_controller.h"
#include "game/simulation/movement/customer_animation_controller.h"
#include "game/simulation/movement/move_controller.h"
#include "game/simulation/storages/storage_controller.h"

namespace pelmora {
namespace {

constexpr float kShortestFumingPause = 5, kLongestFumingPause = 10;
constexpr float kSolvingTime = 3;
constexpr float kFallBackTime = 0.2f;

}  // namespace

void Customer::OnWake() {
  customerManager = Locate<CustomerManager>();
  moveController->onInPosition.Add(this, &Customer::InPosition);
  storageController->OnAddItem.Add(this, &Customer::SetCarryAnimation);
  storageController->OnGetItem.Add(this, &Customer::SetCarryAnimation);
  customerFeelingController->OnShowFeel.Add(this, &Customer::OnCheckFeel);
}

void Customer::Initialize(bool isVip, bool isSpecial, PurchaseList order) {
  purchaseList = std::move(order);
  IsVip = isVip;
  IsSpecial = isSpecial;
  // Must be read while the body has its ordinary colour: CreateProblem overwrites the tint, and
  // ProblemSolving restores it from here.
  _originMaterialColor = bodySkinnedMeshRenderer->tint;
}

// ---- Getting about

void Customer::Go(Vec3 position, Vec3 lookAt, bool lookAtDir) {
  // Only a customer that has arrived and is not running needs the moving clip; one redirected on
  // its way keeps the clip it has.
  if (CustomerInPosition && !customerAnimationController->IsRun) {
    customerAnimationController->NormalState(true, !storageController->IsEmpty());
  }
  CustomerInPosition = false;
  moveController->Stopped();
  moveController->GoTo(position, lookAt, nullptr, lookAtDir);
}

void Customer::InPosition() {
  CustomerInPosition = true;
  customerAnimationController->NormalState(false, !storageController->IsEmpty());
  // Raised last, since a listener may send the customer on at once. Were the standing clip set
  // afterwards, it would replace the one that Go had just started.
  OnInPosition.Raise(*this);
}

void Customer::LookAtDir(Vec3 direction) { moveController->LookAtDir(direction); }

float Customer::Speed() const { return moveController->moveSpeed; }

// ---- Clips and moods

void Customer::SetCarryAnimation() {
  // Once the carrying clip is on, further items leave it alone. Go, InPosition and EatAnimation
  // set carrying afresh.
  if (customerAnimationController->Carrying) return;
  customerAnimationController->NormalState(customerAnimationController->IsRun, true);
}

void Customer::StartSportAnimation(int sportId) { customerAnimationController->Sporting(sportId); }

void Customer::StartWaitingSport(int sportId) { customerAnimationController->WaitSporting(sportId); }

void Customer::RestartAnimation(const std::string& state) { customerAnimationController->PlayAnimation(state); }

void Customer::EatAnimation() { customerAnimationController->NormalState(false, false); }

void Customer::StartAngry() {
  if (isAngry) return;
  isAngry = true;
  // The pause is drawn once for each fit of anger, so a customer keeps its own rhythm. If another
  // mood is already repeating, the controller ignores this call.
  customerFeelingController->Show(FeelType::Angry, Random().Range(kShortestFumingPause, kLongestFumingPause));
}

void Customer::StopAngry() {
  isAngry = false;
  customerFeelingController->Hide(FeelType::Angry);
  customerAnimationController->Angry();
}

void Customer::OnCheckFeel(FeelType type) {
  // Puffs of other moods are shown without a change of clip.
  if (type == FeelType::Angry) customerAnimationController->Angry();
}

// ---- Being difficult

void Customer::CreateProblem(DifficultCustomerType type) {
  problemSolvingProgressBar->SetFillAmount(0);
  customerAnimationController->Problem(true);
  isDifficultCustomer = true;
  problemSolvingCallIcon->SetActive(type == DifficultCustomerType::Call);
  problemSolvingSleepIcon->SetActive(type == DifficultCustomerType::Sleep);
  // From here on the manager's physics step finds this customer and drives StartProblemSolving and
  // FailProblemSolving.
  customerManager->AddToDifficultCustomers(*this);
  problemSolvingProgress->SetActive(true);
  bodySkinnedMeshRenderer->tint = difficultCustomerColor;
}

void Customer::StartProblemSolving() {
  // The manager calls this on every physics step while the player stands near. Without the check
  // each call would empty the bar and begin again, and it would never fill.
  if (problemSolving) return;
  problemSolvingTween.Kill();
  problemSolving = true;
  // Solving starts from nothing each time: a bar caught halfway through its fall does not resume
  // from there, and the full 3 seconds are needed again.
  problemSolvingProgressBar->SetFillAmount(0);
  problemSolvingTween = problemSolvingProgressBar->FillTo(1, kSolvingTime)
                            .SetEase(engine::Ease::Linear)
                            .OnComplete({this, &Customer::ProblemSolving});
}

void Customer::FailProblemSolving() {
  // Also called over and over while the player is out of reach, so only the first call after a
  // start begins the fall.
  if (!problemSolving) return;
  problemSolvingTween.Kill();
  problemSolving = false;
  // The fall takes 0.2 seconds however full the bar was.
  problemSolvingTween = problemSolvingProgressBar->FillTo(0, kFallBackTime).SetEase(engine::Ease::Linear);
}

// Ends the problem once the bar is full. The customer leaves the manager's list before
// OnSolvedProblem, so listeners no longer find it among the difficult ones.
void Customer::ProblemSolving() {
  customerAnimationController->Problem(false);
  isDifficultCustomer = false;
  customerManager->RemoveFromDifficultCustomer(*this);
  problemSolvingProgress->SetActive(false);
  OnSolvedProblem.Raise(*this);
  bodySkinnedMeshRenderer->tint = _originMaterialColor;
}

}  // namespace pelmora
