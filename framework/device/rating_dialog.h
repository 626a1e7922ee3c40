#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Image;
}

namespace pelmora {

/// Asks the player for one to five stars, and sends a five-star player on to the store's review.
class RatingDialog : public Component {
 public:
  static constexpr int kStarCount = 5;
  static constexpr float kFadeSeconds = 0.175f;

  void OpenDialog();

  /// 1 to 5, from the star buttons.
  void SetRatingAndStar(int number);
  void SubmitButton();
  void OnClickCloseDialog() { Close(); }

  bool IsOpen() const { return dialog->IsActiveInScene(); }

  Event<> OnCloseDialog;

 private:
  void OnBound() override;
  void Close();

  Ref<Object> dialog;
  Ref<Object> submitButton;
  std::vector<Ref<engine::Image>> stars;
  Color disableAlpha = engine::kWhite;  ///< An unlit star.
  Color enableAlpha = engine::kWhite;
  int _score = 0;  ///< 0 until a star is chosen.

  BIND_FIELDS(dialog, submitButton, stars, disableAlpha, enableAlpha)
  BIND_METHODS(SetRatingAndStar, SubmitButton, OnClickCloseDialog)
};

}  // namespace pelmora
