#pragma once

#include "engine/text/localized_string.h"
#include "online/profile/avatar_info.h"

namespace engine {
class Label;
class TextInput;
}  // namespace engine

namespace pelmora {

/// Changes the player's display name on the server: 3 to 20 characters, the first change free and each later one
/// 10 gems for every change before it, paid first. A change that was paid for and then refused is kept for the next
/// try.
class EditNameDialog : public Component {
 public:
  static constexpr int MaxNameChar = 20;
  static constexpr int MinNameChar = 3;
  static constexpr int GemCount = 10;

  /// How long a name is as the server counts it: in UTF-16 units.
  static int NameLength(std::string_view name);

  void OpenEditProfile();
  void OnClickConnectToServer();
  void OnClickCloseDialog();

  bool IsOpen() const { return dialog->IsActive(); }

  Event<> OnChangeName;

 private:
  void HideErrors();
  void ChangeName(const std::string& name);
  void ShowError(const Ref<Object>& shown);

  Ref<Object> dialog;
  Ref<engine::TextInput> inputField;
  engine::LocalizedString localizedStringMaxName;  ///< With "***" where the most goes.
  engine::LocalizedString localizedStringMinName;  ///< With "***" where the least goes.
  Ref<Object> errorNameObject;
  Ref<Object> errorMaxNameObject;
  Ref<Object> errorMinNameObject;
  Ref<Object> errorActiveNameObject;
  Ref<engine::Label> errorMaxNameText;
  Ref<engine::Label> errorMinNameText;
  Ref<Object> buyButton;
  Ref<Object> freeButton;
  Ref<engine::Label> priceAmountText;
  Asset<pelmora::AvatarsInfo> avatarsInfo;

  BIND_FIELDS(dialog, inputField, localizedStringMaxName, localizedStringMinName, errorNameObject, errorMaxNameObject,
              errorMinNameObject, errorActiveNameObject, errorMaxNameText, errorMinNameText, buyButton, freeButton,
              priceAmountText, avatarsInfo)
  BIND_METHODS(OpenEditProfile, OnClickConnectToServer, OnClickCloseDialog)
};

}  // namespace pelmora
