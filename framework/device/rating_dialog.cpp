/*
 * Opening resets the choice, each tap on a star redraws the row and reveals the submit button, and
 * submitting saves a mark before the dialog closes.
 */
#include "framework/device/rating_dialog.h"

#include "engine/ui/image.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/saves/save_manager.h"

namespace pelmora {

// SetRatingAndStar indexes the list up to kStarCount, so a list of another length is refused at
// binding.
void RatingDialog::OnBound() {
  if (Count(stars) != kStarCount) throw std::invalid_argument(fmt::format("it needs {} stars", kStarCount));
}

void RatingDialog::OpenDialog() {
  // Hidden here because SetRatingAndStar only ever shows the button; the call with 0 leaves it
  // hidden.
  submitButton->SetActive(false);
  SetRatingAndStar(0);
  dialog->SetActive(true);
}

void RatingDialog::SetRatingAndStar(int number) {
  _score = std::clamp(number, 0, kStarCount);
  // With a score of 3, stars 0 to 2 are lit and 3 and 4 are dimmed.
  for (int i = 0; i < kStarCount; ++i) stars[i]->TintTo(i < _score ? enableAlpha : disableAlpha, kFadeSeconds);
  if (_score > 0) submitButton->SetActive(true);
}

void RatingDialog::SubmitButton() {
  // What is kept is that the player has answered, not how many stars were given.
  SaveManager::Save(SaveManager::PlayerRating, true);
  if (_score == kStarCount) KeslinAndroidHelper::instance->OpenMarketReviewPage();
  Close();
}

void RatingDialog::Close() {
  // Listeners run before the dialog is switched off.
  OnCloseDialog.Raise();
  dialog->SetActive(false);
}

}  // namespace pelmora
