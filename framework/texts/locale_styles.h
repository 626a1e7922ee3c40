#pragma once

#include "engine/ui/label.h"
#include "framework/vocabulary.h"

// The designer assets that say how a label looks in each locale.
namespace pelmora {

/// How the letters of a font are dressed.
struct FontMaterial {
  float outline = 0;  ///< Design pixels.
  Color outlineColor = engine::kBlack;

  BIND_FIELDS(outline, outlineColor)
};

/// The font of one locale.
struct LoacleInfo {
  engine::Locale locale = engine::Locale::en;
  engine::FontWeight fontAsset = engine::FontWeight::SemiBold;  ///< The game's fonts are the weights of one typeface.
  OptionalAsset<FontMaterial> fontMaterial;

  BIND_FIELDS(locale, fontAsset, fontMaterial)
};

/// The font of each locale, and the one for those not listed.
struct FontDetails {
  LoacleInfo defaultLocale;
  std::vector<LoacleInfo> localesInfo;

  BIND_FIELDS(defaultLocale, localesInfo)
};

enum class FontStyles { Normal, Bold };

/// How a label is set in one locale.
struct TextSetting {
  engine::Locale locale = engine::Locale::en;
  float fontSize = 22;
  bool forceFix = false;
  bool preserveNumbers = true;
  FontStyles fontStyles = FontStyles::Normal;
  float characterSpacing = 0;
  bool otherSetting = false;  ///< Whether `alignment` is applied.
  engine::Label::Align alignment = engine::Label::Align::Center;
  bool changeRect = false;        ///< Whether `rect` is applied.
  engine::Vec4 rect{0, 0, 0, 0};  ///< The anchored position, then the size delta.

  BIND_FIELDS(locale, fontSize, forceFix, preserveNumbers, fontStyles, characterSpacing, otherSetting, alignment,
              changeRect, rect)
};

/// The setting of each locale, and the one for those not listed.
struct TextCustomSetting {
  TextSetting defaultSetting;
  std::vector<TextSetting> localsSetting;

  BIND_FIELDS(defaultSetting, localsSetting)
};

}  // namespace pelmora
