#pragma once

#include <optional>

#include "framework/texts/locale_styles.h"

namespace pelmora {

/// Gives a label its text, font and setting for the selected locale, for as long as it is enabled. A label that looks
/// the same in every locale needs only `text: $key`.
class LocalizationString : public Component {
 public:
  /// The values for the text's {0}, {1}...
  void SetFormatArguments(std::vector<std::string> arguments);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnStringChanged();
  void ApplyFont(const LoacleInfo& font);
  void ApplySetting(const TextSetting& setting);

  engine::LocalizedString localizedString;  ///< If it reads "Fake_ID", the label keeps the text that code gave it.
  std::vector<std::string> FormatArguments;
  OptionalRef<engine::Label> label;  ///< The object's own, unless given.
  OptionalAsset<FontDetails> fontDetails;
  OptionalAsset<TextCustomSetting> customSettings;
  std::optional<engine::FontWeight> normalWeight;  ///< What a style that is not bold goes back to.

  BIND_FIELDS(localizedString, FormatArguments, label, fontDetails, customSettings)
};

}  // namespace pelmora
