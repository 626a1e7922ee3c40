#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Label;
class TextInput;
}  // namespace engine

namespace pelmora {

class ServerManager;

/// Asks a new player for the referral code of the friend who invited them.
class IDCodeRegisterDialog : public Component {
 public:
  static constexpr size_t kLeastCodeLength = 5;

  void OpenDialog();
  void OnClickCheck();
  void OnClickCloseDialog();

  bool IsOpen() const { return dialog->IsActive(); }

  Event<> OnCloseDialog;

 private:
  void OnWake() override;
  ServerManager& Server();

  void OnAccepted();
  void OnRefused(int code);

  Ref<Object> dialog;
  Ref<engine::Label> rewardCount;  ///< What each invitation pays.
  Ref<engine::TextInput> inputField;
  Ref<Object> errorMark;

  Ref<ServerManager> serverManager;

  BIND_FIELDS(dialog, rewardCount, inputField, errorMark)
  BIND_METHODS(OnClickCheck, OnClickCloseDialog)
};

}  // namespace pelmora
