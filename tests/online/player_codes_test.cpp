/*
 * Checks the conversion between account ids and the short codes that players share. A code is
 * twelve characters: eight of base 62 for the id masked with the XOR key, then a signature of
 * four. The tests cover the round trip, agreement with the local server's own reader, the number
 * base, and the refusal of altered or malformed text.
 */
#include <gmock/gmock.h>

#include "engine/data/asset_store.h"
#include "local_server/player_codes.h"
#include "online/player_codes/player_id_encoder.h"
#include "platform/settings.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"

namespace pelmora {
namespace {

using Codes = PlayerIdEncoder;

const PlayerCodeKeys kKeys{.xorKey = local_server::kPlayerCodeXorKey,
                           .secret = std::string(local_server::kPlayerCodeSecret)};

TEST(PlayerCodes, TheShippedKeysAreTheServersAndItReadsTheGamesCodes) {
  engine::AssetStore assets({test::ShippedAssets()});
  const platform::Settings settings = platform::LoadSettings(assets, "");
  EXPECT_EQ(settings.playerCodeXorKey, local_server::kPlayerCodeXorKey);
  EXPECT_EQ(settings.playerCodeSecret, local_server::kPlayerCodeSecret);

  // The ids run from 0 to the largest 32-bit int, so the padding to a fixed length and the upper
  // bound are both met.
  for (const int id : {0, 1, 9, 12345, 99999999, 2147483647}) {
    const std::string code = Codes::Encode(id, kKeys);
    EXPECT_EQ(code.size(), 12u) << id;
    EXPECT_EQ(Codes::Decode(code, kKeys), id);
    EXPECT_EQ(local_server::PlayerCodeOwner(code), id) << code;
  }
  // Codes that players have published already must keep meaning the same account.
  EXPECT_EQ(Codes::Encode(0, kKeys), "saL90ZK329cV");
  EXPECT_EQ(Codes::Encode(12345, kKeys), "saL910OK1yHZ");
}

TEST(PlayerCodes, Base62) {
  // The digits run 0-9, a-z, A-Z. 3843 is 61 * 62 + 61, the last number of two digits, and 3844 is
  // 62 * 62, the first of three.
  const std::pair<uint64_t, std::string_view> cases[] = {{0, "0"},  {9, "9"},   {10, "a"},    {35, "z"},    {36, "A"},
                                                         {61, "Z"}, {62, "10"}, {3843, "ZZ"}, {3844, "100"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(Codes::ToBase62(number), text);
    EXPECT_EQ(Codes::FromBase62(text), number);
  }
  EXPECT_EQ(Codes::FromBase62(Codes::ToBase62(UINT64_MAX)), UINT64_MAX);
}

TEST(PlayerCodes, AChangedCharacterIsRefusedWithAWarning) {
  const std::string code = Codes::Encode(4242, kKeys);
  int refused = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    std::string changed = code;
    // Picks a replacement that differs from the present character, so that each round alters the
    // code.
    changed[i] = changed[i] == 'x' ? 'y' : 'x';
    test::ExpectedErrors log;
    const std::optional<int> read = Codes::Decode(changed, kKeys);
    if (read) continue;  // A changed body that happens to carry the same signature.
    ++refused;
    EXPECT_THAT(log.wholeLog, testing::HasSubstr("Invalid signature")) << changed;
  }
  EXPECT_GE(refused, static_cast<int>(code.size()) - 1);

  // Another server's key signs otherwise.
  EXPECT_EQ(Codes::Decode(code, {.xorKey = kKeys.xorKey, .secret = "elsewhere"}), std::nullopt);
}

TEST(PlayerCodes, ShortTextsAndLeadingZeros) {
  // These are refused before any signature is compared, so that warning must not appear. Leading
  // zeros do not count: "0000abcd" comes down to "abcd", which is no longer than a signature and
  // leaves no body.
  for (const std::string_view text : {"", "0", "abcd", "0000abcd", "000000000000", "saL9-ZK329cV", "سلام"}) {
    test::ExpectedErrors log;
    EXPECT_EQ(Codes::Decode(text, kKeys), std::nullopt) << text;
    EXPECT_THAT(log.wholeLog, testing::Not(testing::HasSubstr("Invalid signature"))) << text;
  }
  const std::string code = Codes::Encode(77, kKeys);
  EXPECT_EQ(Codes::Decode("000" + code, kKeys), 77);
}

TEST(PlayerCodes, AShortSignatureIsPaddedAndANegativeIdHasNoCode) {
  // "cv9" is signed by an integer below 62 to the third, whose digits are only three.
  EXPECT_EQ(Codes::GetShortSignature("cv9", kKeys.secret), "07Vy");
  const PlayerCodeKeys unmasked{.xorKey = 0, .secret = kKeys.secret};
  // With a key of 0 the body is the id itself in base 62: "cv9" is 12 * 3844 + 31 * 62 + 9 =
  // 48059. The signature is made over "cv9" without the padding zeros, so it is the same "07Vy" as
  // above.
  const int id = static_cast<int>(Codes::FromBase62("cv9"));
  EXPECT_EQ(Codes::Encode(id, unmasked), "00000cv907Vy");
  EXPECT_EQ(Codes::Decode("00000cv907Vy", unmasked), id);

  EXPECT_EQ(Codes::Encode(-1, kKeys), "");
  EXPECT_EQ(Codes::Encode(INT32_MIN, kKeys), "");
}

}  // namespace
}  // namespace pelmora
