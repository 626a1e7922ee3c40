#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class Rect;
}

namespace pelmora {

class WinnersPageController;

/// The lottery of the region-bound edition: pages behind tabs, one of them the latest winners, and a way to the
/// season's leaderboard, whose brand coins are the tickets.
class RankingLotteryDialog : public Component {
 public:
  static constexpr int WinnersTab = 1;

  /// One tab: its button's rectangle and unselected look, and its page.
  struct TabReference {
    int id = 0;
    Ref<engine::Rect> transform;
    Ref<Object> off;
    Ref<Object> panel;
    engine::Tween tween;

    /// The selected tab stands taller and shows its page.
    void On();
    void Off();

    BIND_FIELDS(id, transform, off, panel)
  };

  void OpenDialog();
  void OnClickChangeTab(int id);
  void OnClickCloseDialog();
  void OnClickOpenMonthlyRanking();

  bool IsOpen() const { return dialog->IsActive(); }

  Event<> OnCloseDialog;

 private:
  Ref<Object> dialog;
  Ref<WinnersPageController> winnersPageController;
  int defaultTabId = 0;
  std::vector<TabReference> tabReferences;

  BIND_FIELDS(dialog, winnersPageController, defaultTabId, tabReferences)
  BIND_METHODS(OnClickChangeTab, OnClickCloseDialog, OnClickOpenMonthlyRanking)
};

}  // namespace pelmora
