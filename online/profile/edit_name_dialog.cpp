#include "online/profile/edit_name_dialog.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "framework/prices/number_text.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr int kNotEnoughGems = 6;
constexpr int kNameTooShort = 11;
constexpr int kNameTooLong = 12;
constexpr int kNoPaidChange = -1;

/// The text with every "***" replaced, and nothing else read into it.
std::string Filled(std::string text, std::string_view value) {
  constexpr std::string_view kMark = "***";
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + value.size())) {
    text.replace(at, kMark.size(), value);
  }
  return text;
}

/// Changes so far; a count that no one could reach is held where its price still fits.
int EditCount() {
  constexpr int kMost = std::numeric_limits<int>::max() / EditNameDialog::GemCount;
  return std::clamp(SaveManager::Load<int>(SaveManager::EditNameCount, 0), 0, kMost);
}

/// Whether the change that follows `count` earlier ones was paid for, and then not made: the next try is not charged,
/// whatever name it brings.
bool IsPaidFor(int count) { return SaveManager::Load<int>(SaveManager::PaidNameChange, kNoPaidChange) == count; }

}  // namespace

int EditNameDialog::NameLength(std::string_view name) {
  int units = 0;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;  // The first byte of a character.
    if ((byte & 0xF8) == 0xF0) ++units;  // Past the first plane: two units.
  }
  return units;
}

void EditNameDialog::HideErrors() {
  for (const Ref<Object>* mark : {&errorNameObject, &errorMaxNameObject, &errorMinNameObject, &errorActiveNameObject}) {
    (*mark)->SetActive(false);
  }
}

void EditNameDialog::ShowError(const Ref<Object>& shown) {
  HideErrors();
  errorNameObject->SetActive(true);
  shown->SetActive(true);
}

void EditNameDialog::OpenEditProfile() {
  HideErrors();
  dialog->SetActive(true);
  errorMaxNameText->SetText(Filled(localizedStringMaxName.Text(), std::to_string(MaxNameChar)));
  errorMinNameText->SetText(Filled(localizedStringMinName.Text(), std::to_string(MinNameChar)));
  inputField->SetTextSilently(SaveManager::Load(SaveManager::PLAYER_NAME, ""));
  const int count = EditCount();
  const bool isCharged = count > 0 && !IsPaidFor(count);
  buyButton->SetActive(isCharged);
  freeButton->SetActive(!isCharged);
  priceAmountText->SetText(ToKMBFormat(static_cast<int64_t>(count) * GemCount));
}

void EditNameDialog::OnClickConnectToServer() {
  HideErrors();
  const std::string name = inputField->Text();
  if (name == SaveManager::Load(SaveManager::PLAYER_NAME, "")) return ShowError(errorActiveNameObject);
  const int length = NameLength(name);
  if (length < MinNameChar) return ShowError(errorMinNameObject);
  if (length > MaxNameChar) return ShowError(errorMaxNameObject);

  const int count = EditCount();
  if (count <= 0 || IsPaidFor(count)) return ChangeName(name);
  const auto refused = [this](int code) {
    if (code == kNotEnoughGems)
      Locate<NotEnoughItem_Dialog>()->Open(CostType::Gem, {this, &EditNameDialog::OnClickCloseDialog});
  };
  // The gems are gone once the server has taken them: the paid change is kept, with the wallet, until it is made.
  const auto paid = [this, name, count] {
    SaveManager::SaveTogether([&] {
      SaveManager::Save(SaveManager::PaidNameChange, count);
      Locate<PropertiesManager>()->SaveData();
    });
    ChangeName(name);
  };
  Locate<ServerManager>()->ActivateSpecialItems(count * GemCount, CostType::Gem, "Edit_Player_Name",
                                                fmt::format("Edit_Count = {}", count), {this, paid}, {this, refused});
}

void EditNameDialog::ChangeName(const std::string& name) {
  const auto changed = [this, name] {
    SaveManager::SaveTogether([&] {
      SaveManager::Save(SaveManager::EditNameCount, EditCount() + 1);
      SaveManager::Save(SaveManager::PLAYER_NAME, name);
      SaveManager::RemoveKey(SaveManager::PaidNameChange);
    });
    OnChangeName.Raise();
    OnClickCloseDialog();
  };
  const auto refused = [this](int code) {
    if (code == kNameTooShort) ShowError(errorMinNameObject);
    if (code == kNameTooLong) ShowError(errorMaxNameObject);
  };
  // The avatar goes with the name; one saved below the first is no place in the list, and goes as the first.
  int avatar = SaveManager::Load<int>(SaveManager::PLAYER_AVATAR_ID, avatarsInfo->DefaultId());
  if (avatar < 0) avatar = avatarsInfo->DefaultId();
  Locate<ServerManager>()->PlayerProfileEdit(name, avatar, {this, changed}, {this, refused}, {});
}

void EditNameDialog::OnClickCloseDialog() {
  dialog->SetActive(false);
  HideErrors();
}

}  // namespace pelmora
