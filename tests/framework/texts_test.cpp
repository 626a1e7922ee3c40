/*
 * Checks that texts, fonts and label settings follow the selected locale. The fixture adds a small
 * table of texts, the scenes refer to its keys with `$`, and Select switches the locale, after
 * which the tests read the labels. Labels that are hidden during the switch take it up when they
 * are shown again.
 */
#include "framework/texts/localization_manager.h"
#include "framework/texts/localization_string.h"
#include "tests/framework/framework_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using engine::FontWeight;
using engine::Label;
using testing::ElementsAre;

struct Texts : test::FrameworkStage {
  // `day` has a place for one argument. `own` holds Fake_ID in both locales, and the label that
  // uses it keeps the text that code gave it.
  Texts() { assets.AddFile("texts/test.yaml", "day: {en: 'Day {0}', fa: 'روز {0}'}\nown: {en: Fake_ID, fa: Fake_ID}"); }

  void Select(Locale locale) { Service<engine::Localization>().Select(locale); }
};

TEST_F(Texts, AKeyIsLookedUpInTheSelectedLocaleAndAMissingOneSaysSo) {
  Load("- {name: Texts, LocalizationManager: {}, ServiceRegister: {localizationManager: .}}");
  LocalizationHandlerSystem::Current->OnLocaleChange.Add(this, [this](Locale to) { heard.emplace_back(EnumName(to)); });
  // By the end of these frames the handler has heard of the current locale once, not once a frame;
  // the switch below adds the second word.
  RunFrames(3);
  Select(Locale::fa);
  EXPECT_THAT(heard, ElementsAre("en", "fa"));
  // Asked for without arguments, so the `{0}` stays in the text.
  EXPECT_EQ(Find<LocalizationManager>("Texts").GetLocalizedString("day"), "روز {0}");

  const test::ExpectedErrors log;
  // Keys are case-sensitive: the table has "day", not "Day". The same message is both returned and
  // logged.
  EXPECT_EQ(Find<LocalizationManager>("Texts").GetLocalizedString("Day"), "table not loaded, key: Day");
  EXPECT_THAT(log.errors, ElementsAre("table not loaded, key: Day"));
}

TEST_F(Texts, ALabelTakesEachLocalesFontAndSettingOrElseTheDefaults) {
  Load(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Score
      Rect: {size: [100, 30]}
      Label: {align: Left}
      LocalizationString:
        localizedString: $own
        fontDetails: {defaultLocale: {fontAsset: Light}, localesInfo: [{locale: fa, fontMaterial: {outline: 2}}]}
        customSettings:
          defaultSetting: {fontSize: 18, alignment: End, rect: [1, 1, 1, 1]}
          localsSetting:
            - {locale: fa, fontSize: 30, fontStyles: Bold, otherSetting: true, alignment: Right, changeRect: true,
               rect: [5, 6, 70, 80]}
)");
  Label& label = Find<Label>("Canvas/Score");
  // The default setting gives the size 18, but its alignment and rect are not applied, as it sets
  // neither otherSetting nor changeRect. The label keeps its own Left and 100 by 30.
  EXPECT_EQ(std::tuple(label.size, label.weight, label.align), std::tuple(18, FontWeight::Light, Label::Align::Left));
  EXPECT_EQ(label.Area().SizeDelta(), Vec2(100, 30));

  label.SetText("120");
  Select(Locale::fa);
  RunFrames(1);
  // The entry for fa sets both flags, so its alignment and rect count too. The outline comes from
  // the font details, the rest from the custom settings.
  EXPECT_EQ(std::tuple(label.size, label.weight, label.align), std::tuple(30, FontWeight::Bold, Label::Align::Right));
  EXPECT_EQ(label.outline, 2);
  EXPECT_EQ(engine::Vec4(label.Area().AnchoredPosition(), label.Area().Size()), engine::Vec4(5, 6, 70, 80));
  // The switch restyles the label but must leave the text that was set by code.
  EXPECT_EQ(label.Text(), "120");
}

TEST_F(Texts, AHiddenLabelCatchesUpWhenItIsShown) {
  Load("- {name: Day, Label: {}, LocalizationString: {localizedString: $day, FormatArguments: [3]}}");
  Find("Day").SetActive(false);
  Select(Locale::fa);
  // Still the old text: a hidden label does not follow the switch.
  EXPECT_EQ(Find<Label>("Day").Text(), "Day 3");
  Find("Day").SetActive(true);
  // No frame has run since SetActive, so the label is brought up to date within that call.
  EXPECT_EQ(Find<Label>("Day").Text(), "روز 3");
  Find<LocalizationString>("Day").SetFormatArguments({"4"});
  EXPECT_EQ(Find<Label>("Day").Text(), "روز 4");
}

}  // namespace
}  // namespace pelmora
