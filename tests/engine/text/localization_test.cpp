/*
 * Checks that texts follow the chosen locale, that faulty tables and keys fail with a helpful
 * message, and that the fonts cover the shipped texts. A test that needs a table of its own adds
 * it to a fresh stage before it first asks for a text.
 */
#include <gmock/gmock.h>

#include "engine/text/localized_string.h"
#include "engine/text/text_layout.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Localization, ATextFollowsTheLocaleWithItsArguments) {
  test::Stage stage;
  stage.assets.AddFile("texts/sample.yaml", "sample.steps: {en: '{0} of {1} {2}', fa: '{0} از {1}'}");
  Localization& localization = Service<Localization>();
  int changes = 0;
  localization.OnChanged.Add(&stage.world.Root(), [&] { ++changes; });

  // An argument is put in as it stands: the "{1}" given for {0} is not filled again, and {2},
  // which has no argument, stays.
  const LocalizedString steps = LocalizedString::Key("sample.steps").With("{1}", 18);
  EXPECT_EQ(steps.Text(), "{1} of 18 {2}");
  localization.Select(Locale::fa);
  localization.Select(Locale::fa);
  EXPECT_EQ(steps.Text(), "{1} از 18");
  EXPECT_EQ(changes, 1);
}

TEST(Localization, BadTablesAndUnknownKeysNameTheMend) {
  const std::pair<const char*, const char*> cases[] = {
      {"a: {en: A, fa: A}\nb: {en: B}", "texts/sample.yaml:2: 'b' has no text in fa"},
      {"common.ok: {en: A, fa: A}", "another table has the key 'common.ok'"},
      {"sample.hello: {en: A, fa: A}", "did you mean"}};
  // The first two tables are at fault themselves; the third is sound and only the key asked for is
  // misspelt.
  for (const auto& [table, complaint] : cases) {
    test::Stage stage;
    stage.assets.AddFile("texts/sample.yaml", table);
    EXPECT_THAT([] { LocalizedString::Key("sample.helo"); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
  }
}

TEST(Localization, TheFontsHaveEveryCharacterOfTheShippedTexts) {
  test::Stage stage;
  for (const auto& [key, texts] : Service<Localization>().All()) {
    for (const std::string& text : texts) EXPECT_FALSE(LayOutText(text, {}, Vec2(kUnbounded)).hasMissingGlyphs) << key;
  }
}

}  // namespace
}  // namespace engine
