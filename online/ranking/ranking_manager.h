#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class RankingDialog;
class RankingLotteryDialog;
class ServerManager;

/// The leaderboards panel of the region-bound edition: the all-time and the season board behind two tabs, one open
/// at a time. It also holds the way to the lottery dialog.
class RankingManager : public Component {
 public:
  /// One tab: its board, and the tab's button as it looks unselected and selected.
  struct RankingReferences {
    Ref<RankingDialog> rankingDialog;
    Ref<Object> falseButton;
    Ref<Object> trueButton;

    BIND_FIELDS(rankingDialog, falseButton, trueButton)
  };

  /// Opens the panel on a board: 0 the all-time one, 1 the season's.
  void OnClickOpenRanking(int type);
  void CloseRanking();

  bool IsOpen() const { return rankingDialogObject->IsActive(); }
  RankingLotteryDialog& LotteryDialog() const { return *rankingLotteryDialog; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnChangeData();

  static bool AccountComplete();

  Ref<RankingLotteryDialog> rankingLotteryDialog;
  Ref<Object> rankingButtonObject;
  Ref<Object> rankingDialogObject;
  std::vector<RankingReferences> rankingReferencesArray;
  Ref<Object> alreadyLogin;
  Ref<ServerManager> serverManager;

  BIND_FIELDS(rankingLotteryDialog, rankingButtonObject, rankingDialogObject, rankingReferencesArray, alreadyLogin)
  BIND_METHODS(OnClickOpenRanking, CloseRanking)
};

}  // namespace pelmora
