#include "framework/shell/video_player_manager.h"

#include "engine/data/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/video/video_player.h"
#include "framework/saves/save_manager.h"

namespace pelmora {
namespace {

constexpr const char* kGameScene = "GamePlay 1";

}  // namespace

void VideoPlayerManager::OnWake() {
  // The engine's frames are always 1/60 s, so there is no frame rate to fix here.
  // Saved first, so that a run cut short during the film goes straight to the game next time.
  SaveManager::Save(SaveManager::ShowingFirstVideo, true);
  skipButtonObject->SetActive(false);
  a = true;
  Start(OfferSkipButton());
}

Routine VideoPlayerManager::OfferSkipButton() {
  co_await Seconds(kSkipDelay);
  initialize = true;
  a = false;
  OnClickShowSkipButton();
}

void VideoPlayerManager::OnClickShowSkipButton() {
  if (a || !initialize) return;
  a = true;
  skipButtonCanvasGroup->alpha = 0;
  skipButtonObject->SetActive(true);
  tween.Kill();
  tween = skipButtonCanvasGroup->FadeTo(1, kFadeSeconds).OnComplete({this, [this] { Start(HideSkipButton()); }});
}

Routine VideoPlayerManager::HideSkipButton() {
  co_await Seconds(kShownSeconds);
  tween.Kill();
  tween = skipButtonCanvasGroup->FadeTo(0, kFadeSeconds).OnComplete({this, [this] {
                                                                       skipButtonObject->SetActive(false);
                                                                       a = false;
                                                                     }});
}

void VideoPlayerManager::OnFrame() {
  // The film is over, or it never started.
  if (initialize && !skip && !videoPlayer->IsPlaying()) OnClickSkipVideo();
}

void VideoPlayerManager::OnClickSkipVideo() {
  if (skip) return;
  skip = true;
  loading->SetActive(true);
  videoPlayer->Stop();
  tween.Kill();
  Start(LoadGame());
}

Routine VideoPlayerManager::LoadGame() {
  // A scene loads before the frame is drawn: wait one, so that the loading panel is seen while the game loads.
  co_await engine::NextFrame();
  Service<engine::Scenes>().Load(kGameScene);
}

}  // namespace pelmora
