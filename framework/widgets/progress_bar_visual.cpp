/*
 * Fills an icon either from a caller's progress function or by elapsed game time, with one
 * per-frame update serving both. The handle of that update doubles as the sign that a progress is
 * running, so a new start is possible only after StopProgressBar has emptied it.
 */
#include "framework/widgets/progress_bar_visual.h"

#include "engine/ui/image.h"

namespace pelmora {

void ProgressBarVisual::SetProgressBar(std::function<float()> progress) {
  Begin();
  // Set only after Begin, whose throw must leave a running progress with its own source.
  progressSource = std::move(progress);
}

void ProgressBarVisual::CompleteProgressBar(float duration) {
  Begin();
  progressSource = nullptr;
  startTime = Time().Now();
  fillTime = duration;
}

void ProgressBarVisual::StopProgressBar() {
  icon->SetActive(false);
  FunctionUpdater::Remove(std::exchange(operationUpdater, {}));
  progressBar->SetFillAmount(0);
}

void ProgressBarVisual::Begin() {
  if (operationUpdater) {
    throw InvalidOperation(
        "SetProgressBar: Setup during the progress isn't allowed, please stop the progress before setting up a new "
        "one");
  }
  progressBar->SetFillAmount(0);
  icon->SetActive(true);
  operationUpdater = FunctionUpdater::Create(this, [this] { return Advance(); });
}

bool ProgressBarVisual::Advance() {
  const bool isFull = progressBar->FillAmount() >= 1;
  if (isFull) {
    StopProgressBar();
  } else {
    progressBar->SetFillAmount(progressSource ? progressSource() : ElapsedShare());
  }
  return isFull;
}

float ProgressBarVisual::ElapsedShare() const {
  const double elapsed = Time().Now() - startTime;
  // A duration of 0 gives 1 at the first update.
  return elapsed + engine::kTimeSlack >= fillTime ? 1 : Share(elapsed, fillTime);
}

}  // namespace pelmora
