/*
 * Restyles and refills one label whenever the selected locale changes. Enabling subscribes to the
 * localization service and refreshes at once; disabling unsubscribes, so a change in between is
 * picked up at the next enabling. Each refresh applies the font first, the setting second and the
 * text last, because the setting may fall back on the weight that the font step stored.
 */
#include "framework/texts/localization_string.h"

#include <algorithm>

namespace pelmora {
namespace {

constexpr std::string_view kKeepText = "Fake_ID";

template <class Entry>
const Entry& ForSelectedLocale(const std::vector<Entry>& entries, const Entry& otherwise) {
  const auto found = std::ranges::find(entries, Service<engine::Localization>().Selected(), &Entry::locale);
  return found == entries.end() ? otherwise : *found;
}

}  // namespace

void LocalizationString::SetFormatArguments(std::vector<std::string> arguments) {
  FormatArguments = std::move(arguments);
  // Arguments set while the component is not live are only stored; the refresh in OnEnable shows
  // them.
  if (IsLive()) OnStringChanged();
}

void LocalizationString::OnEnable() {
  if (!label) label = Self().Get<engine::Label>();
  // Taken only once, before a setting can turn the label bold; read again at a later enabling,
  // bold could pass for the normal weight.
  if (!normalWeight) normalWeight = label->weight;
  Service<engine::Localization>().OnChanged.AddOnce(this, &LocalizationString::OnStringChanged);
  OnStringChanged();
}

void LocalizationString::OnDisable() {
  Service<engine::Localization>().OnChanged.Remove(this, &LocalizationString::OnStringChanged);
}

void LocalizationString::OnStringChanged() {
  if (fontDetails) ApplyFont(ForSelectedLocale(fontDetails->localesInfo, fontDetails->defaultLocale));
  if (customSettings) ApplySetting(ForSelectedLocale(customSettings->localsSetting, customSettings->defaultSetting));
  label->Area().MarkLayoutDirty();

  const std::string text = localizedString.WithArguments(FormatArguments).Text();
  if (text != kKeepText) label->SetText(text);
}

void LocalizationString::ApplyFont(const LoacleInfo& font) {
  normalWeight = label->weight = font.fontAsset;
  if (!font.fontMaterial) return;
  label->outline = font.fontMaterial->outline;
  label->outlineColor = font.fontMaterial->outlineColor;
}

void LocalizationString::ApplySetting(const TextSetting& setting) {
  label->size = setting.fontSize;
  label->forceFix = setting.forceFix;
  label->preserveNumbers = setting.preserveNumbers;
  label->weight = setting.fontStyles == FontStyles::Bold ? engine::FontWeight::Bold : *normalWeight;
  label->characterSpacing = setting.characterSpacing;
  if (setting.otherSetting) label->align = setting.alignment;
  if (!setting.changeRect) return;
  // The rect holds the position in x and y and the size in z and w.
  label->Area().SetSizeDelta({setting.rect.z, setting.rect.w});
  label->Area().SetAnchoredPosition({setting.rect.x, setting.rect.y});
}

}  // namespace pelmora
