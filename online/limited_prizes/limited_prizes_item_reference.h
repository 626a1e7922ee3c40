#pragma once

#include <string>
#include <vector>
#include "framework/vocabulary.h"

#include "framework/prices/price_slots.h"
#include "online/pictures/remote_picture.h"
#include "online/server/shop_answers.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// Where a prize stands for the player, as its record tells.
enum class PrizeState { Ready, Checking, Claimed, Off };

/// One prize of the limited prizes dialog: its coin and amount, what is left of its stock, its price, and whether it
/// can be bought, is under review, was paid or is off.
class LimitedPrizesItemReference : public Component {
 public:
  /// The state that a record shows; a check state that the game does not know shows as off.
  static PrizeState StateOf(const LimitedReward& reward);

  /// An amount as the row reads it: a plain decimal below 1000, grouped digits from there, with up to three decimals.
  static std::string FormatFloatNumber(float value);

  /// The amount after the coin's name; a text that is not a number shows as the server sent it.
  static std::string AmountText(const LimitedReward& reward);

  void Refresh(const LimitedReward& record);
  void OnClickClaim() { OnClaimRequest.Raise(*this); }

  LimitedReward& Reward() { return limitedReward; }

  Event<LimitedPrizesItemReference&> OnClaimRequest;

 private:
  Ref<Object> loadingIconObject;
  Ref<Object> iconObject;
  Ref<engine::Image> icon;
  Ref<engine::Label> rewardAmountText;
  Ref<engine::Label> farsiNameText;
  std::vector<Ref<engine::Label>> remainingCountText;
  std::vector<Ref<engine::Label>> totalCountText;
  Ref<Object> priceObject;
  std::vector<ProductCostReference> productCostReferences;
  Ref<Object> ready;
  Ref<Object> checking;
  Ref<Object> claimed;
  Ref<Object> off;
  LimitedReward limitedReward;  ///< The prize that the row shows.
  RemotePicture picture;

  BIND_FIELDS(loadingIconObject, iconObject, icon, rewardAmountText, farsiNameText, remainingCountText, totalCountText,
              priceObject, productCostReferences, ready, checking, claimed, off)
  BIND_METHODS(OnClickClaim)
};

/// Shows a prize's price in its slots: brand coins in red when the player has too few, or the free mark.
void ShowPrizePrice(const std::vector<ProductCostReference>& slots, int64_t price, bool keepColour);

}  // namespace pelmora
