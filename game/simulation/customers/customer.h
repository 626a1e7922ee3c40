#pragma once

#include "engine/motion/tween.h"
#include "game/simulation/customers/purchase_list.h"

namespace engine {
class Image;
class Model;
}  // namespace engine

namespace pelmora {

class CustomerAnimationController;
class CustomerFeelingController;
class CustomerManager;
enum class DifficultCustomerType;
enum class FeelType;
class MoveController;
class StorageController;

/// A visitor of the gym: it goes where it is sent, carries what it has bought, and may have a problem that the player
/// solves by standing near.
class Customer : public Component {
 public:
  void Initialize(bool isVip, bool isSpecial, PurchaseList order);

  /// Walks there, and then faces `lookAt`: a point, or a direction with `lookAtDir`.
  void Go(Vec3 position, Vec3 lookAt, bool lookAtDir);
  void LookAtDir(Vec3 direction);
  float Speed() const;
  Object& CustomerTransform() const { return Self(); }

  void StartSportAnimation(int sportId);
  void StartWaitingSport(int sportId);
  void RestartAnimation(const std::string& state);
  void EatAnimation();

  /// Fumes every few seconds until StopAngry.
  void StartAngry();
  void StopAngry();

  void CreateProblem(DifficultCustomerType type);
  /// The bar fills from the one call, and falls back at the other. Both may be repeated.
  void StartProblemSolving();
  void FailProblemSolving();

  Ref<CustomerFeelingController> customerFeelingController;
  Ref<CustomerAnimationController> customerAnimationController;
  Ref<StorageController> storageController;  ///< What it carries.
  PurchaseList purchaseList;
  float size = 1;  ///< Its length along a queue.
  bool IsVip = false;
  bool IsSpecial = false;
  bool CustomerInPosition = true;  ///< False between Go and the arrival.
  bool isDifficultCustomer = false;
  bool isAngry = false;

  Event<Customer&> OnInPosition;
  Event<Customer&> OnSolvedProblem;

 private:
  void OnWake() override;
  void InPosition();
  void SetCarryAnimation();
  void OnCheckFeel(FeelType type);
  void ProblemSolving();

  Color difficultCustomerColor = engine::kWhite;
  Ref<engine::Model> bodySkinnedMeshRenderer;  ///< The model that colours the whole figure.
  Ref<MoveController> moveController;
  Ref<Object> problemSolvingProgress;  ///< The marker over the head.
  Ref<Object> problemSolvingSleepIcon;
  Ref<Object> problemSolvingCallIcon;
  Ref<engine::Image> problemSolvingProgressBar;

  Ref<CustomerManager> customerManager;
  engine::Tween problemSolvingTween;
  Color _originMaterialColor = engine::kWhite;
  bool problemSolving = false;  ///< The bar is filling, or has filled and not yet been let go.

  BIND_FIELDS(difficultCustomerColor, bodySkinnedMeshRenderer, customerFeelingController, moveController,
              customerAnimationController, storageController, problemSolvingProgress, problemSolvingSleepIcon,
              problemSolvingCallIcon, problemSolvingProgressBar, size)
};

}  // namespace pelmora
