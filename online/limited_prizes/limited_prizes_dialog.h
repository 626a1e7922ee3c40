/*
 * Declares the dialog that lists limited prizes and sells them one at a time. Callers work with
 * Open, IsOpen and OnClose, the click handlers are bound by name, and the private methods sort the
 * rows and deal with the answer to a claim. The bound fields hold the fixed parts of the dialog,
 * while the rows are made from itemTemplate on each Open.
 */
#pragma once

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

class LimitedPrizesItemReference;
class LimitedPrizesManager;
class NewContentSizeFitter;

/// The limited prizes in four groups (available, under review, paid, off), with the brand-coin balance and a buy
/// panel for the prize chosen.
class LimitedPrizesDialog : public Component {
 public:
  void Open(const LimitedRewardList& list);
  void OnItemSelected(LimitedPrizesItemReference& row);
  void OnClickBuy();
  void OnClickWallet();
  void OnClickRegister();
  void OnClickCloseDialog();
  // Hides only the panel. The chosen row stays remembered, so the answer to a claim already sent
  // can still move it.
  void OnClickCloseBuyPanel() { buyPanel->SetActive(false); }
  void CheckItemsParents();

  // The methods here switch only the dialog object, so the component's own object is asked as
  // well.
  bool IsOpen() const { return Self().IsActive() && dialog->IsActive(); }

  Event<> OnClose;

 private:
  void OnWake() override;
  void Bought(const ClaimLimitedReward& answer);
  void Refused(int code);
  void MoveCurrent(Object& parent);
  Object& ParentFor(const LimitedReward& reward) const;

  Ref<Object> dialog;
  Ref<engine::Label> vantrelAmountText;
  Ref<Object> readyItemParent;
  Ref<Object> checkerItemParent;
  Ref<Object> claimedItemParent;
  Ref<Object> offItemParent;
  Template itemTemplate;
  Ref<Object> registerWarningObject;
  Ref<Object> messageObject;
  Ref<Object> buyPanel;
  Ref<Object> loadingIconObject;
  Ref<Object> iconObject;
  Ref<engine::Image> icon;
  Ref<engine::Label> prizesAmountText;
  Ref<engine::Label> farsiNameText;
  Ref<engine::Label> remainingCountText;
  std::vector<ProductCostReference> productCostReferences;
  std::vector<Ref<NewContentSizeFitter>> newContentSizeFitters;

  Ref<LimitedPrizesManager> limitedPrizesManager;
  // The rows made by the last Open, in the order of its list; a row that changes group keeps its
  // place here.
  std::vector<Ref<LimitedPrizesItemReference>> limitedPrizesItemReferences;
  OptionalRef<LimitedPrizesItemReference> currentLimitedPrizesItemReference;
  RemotePicture picture;

  BIND_FIELDS(dialog, vantrelAmountText, readyItemParent, checkerItemParent, claimedItemParent, offItemParent,
              itemTemplate, registerWarningObject, messageObject, buyPanel, loadingIconObject, iconObject, icon,
              prizesAmountText, farsiNameText, remainingCountText, productCostReferences, newContentSizeFitters)
  BIND_METHODS(OnClickBuy, OnClickWallet, OnClickRegister, OnClickCloseDialog, OnClickCloseBuyPanel)
};

}  // namespace pelmora
