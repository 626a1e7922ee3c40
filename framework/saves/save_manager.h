#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/records.h"

namespace pelmora {

/// The front of the encrypted save store, and the names of all that is kept in it. Loads and saves take any value that
/// platform/json/records.h knows. A save is on disk when it returns; if the disk refuses it, the value holds for this
/// run, the player is told, and the next save tries again.
class SaveManager {
 public:
  using Key = std::string_view;

  // Progress and wallet.
  static constexpr Key GameData = "GAME_DATA";
  static constexpr Key UnreadableGameData = "GAME_DATA_UNREADABLE";  ///< Set aside, in case it can be mended.
  static constexpr Key ConvertedGameData = "CONVERTED_GAME_DATA";
  static constexpr Key UnLockNewCity = "UNLOCK_NEW_CITY";
  static constexpr Key PlayerProperties = "PLAYER_PROPERTIES";  ///< Followed by a city's id, but for the older format.
  static constexpr Key PlayerPropertiesMain = "PLAYER_PROPERTIES_MAIN";
  static constexpr Key ConvertedProperties = "CONVERTED_PROPERIES";  // Misspelt in existing saves.
  static constexpr Key ProvincesData = "PROVINCES_DATA";
  static constexpr Key CryptoEarned = "CRYPTO_EARNED";
  static constexpr Key OccurrenceLocShowed = "OccurrenceLocShowed";

  // The player's choices.
  static constexpr Key GameSoundVolume = "GAME_SOUND_VOLUME";
  static constexpr Key GameMusicVolume = "GAME_MUSIC_VOLUME";
  static constexpr Key VibrationIsOn = "VIBRATION_IS_ON";
  static constexpr Key PlayerRating = "PLAYER_RATING";
  static constexpr Key ShowingFirstVideo = "SHOWING_FIRST_VIDEO";
  static constexpr Key Local_IP_Data = "Local_IP_Data";

  // The account.
  static constexpr Key USER_ID = "USER_ID";
  static constexpr Key SECRET_KEY = "SECRET_KEY";
  static constexpr Key ReferralCode = "REFERRAL_CODE";
  static constexpr Key PLAYER_NAME = "PLAYER_NAME";
  static constexpr Key PLAYER_AVATAR_ID = "PLAYER_AVATAR_ID";
  static constexpr Key AvatarsPurchaseState = "AVATARS_PURCHASE_STATE";
  static constexpr Key EditNameCount = "EDIT_NAME_COUNT";
  /// A name change that was paid for and not yet made: the count of changes before it.
  static constexpr Key PaidNameChange = "PAID_NAME_CHANGE";
  static constexpr Key SetReferralCode = "SET_REFERRAL_CODE";
  static constexpr Key ConnectToWallet = "CONNECT_TO_WALLET";
  static constexpr Key MobileState = "MOBILE_STATE";
  static constexpr Key RegionState = "REGION_STATE";
  static constexpr Key MissionsActivated = "MISSIONS_ACTIVATED";
  static constexpr Key LimitedRewardActivated = "LIMITED_REWARD_ACTIVATED";
  static constexpr Key ATTRIBUTION_TRACKER = "ATTRIBUTION_TRACKER";
  static constexpr Key ATTRIBUTION_DATA = "ATTRIBUTION_DATA";

  // Player skins.
  static constexpr Key PlayerSkinsData = "PLAYER_SKINS_DATA";
  static constexpr Key Player_Skin_Id = "PLAYER_SKIN_ID";
  static constexpr Key PlayerSkinActivated = "PLAYER_SKIN_ACTIVATED";

  // The tutorial.
  static constexpr Key TutorialData = "TUTORIAL_DATA";
  static constexpr Key ConvertedTutorialData = "CONVERTED_TUTORIAL_DATA";
  static constexpr Key TutorialIndex = "TUTORIAL_INDEX";
  static constexpr Key TutorialFinished = "TUTORIAL_FINISHED";

  // Store purchases that the server has not yet accepted or refused: a list of them.
  static constexpr Key PendingPurchases = "PENDING_PURCHASES";

  // Free rewards. The last three are followed by a timer's key.
  static constexpr Key ClaimedFirstShopFreeReward = "CLAIMED_FIRST_SHOP_FREE_REWARD";
  static constexpr Key ShopFreeRewardDayIndex = "SHOP_FREE_REWARD_DAY_INDEX";
  static constexpr Key ShopFreeRewardNextTime = "SHOP_FREE_REWARD_NEXT_TIME";
  static constexpr Key LastFreeCoin = "LAST_FREE_COIN";
  static constexpr Key LastFreeCoinLocal = "LAST_FREE_COIN_LOCAL";
  static constexpr Key GotFreeCoinCount = "GOT_FREE_COIN_COUNT";

  // Followed by a date's key: when that date ends.
  static constexpr Key RemainingDateSystem = "RemainingDateSystem";

  // What a player has before the server has registered them.
  static constexpr int Default_User_Id = -1;
  static constexpr const char* Default_Secret_Key = "-1";
  static constexpr int Default_Money_Count = 220;
  static constexpr int Default_Vanttrel_Score_Count = 0;

  /// The stored value, or `defaultValue` when there is none. What is stored but is not a T (a save of an older or
  /// newer game, one edited by hand, or a fault of ours) costs only what cannot be read: it is set aside under a key of
  /// its own, one warning names the key and what was taken, and what could be read, with `defaultValue` for the rest,
  /// is saved in its place, so that later loads and saves go on as usual (see platform::MendFromJson).
  template <class T>
  static T Load(Key key, T defaultValue = {}) {
    platform::Mends mends(kPlacesNamed);
    return Load(key, std::move(defaultValue), mends, [](T&, platform::Mends&) {});
  }
  static std::string Load(Key key, const char* defaultValue) { return Load<std::string>(key, defaultValue); }

  /// The same for a value whose type holds more than a sound game saves: `bringIntoRange` (T&, platform::Mends&)
  /// mends what was read and tells `mends` each place that it changed, which then costs what a value of another type
  /// does, in the same single warning.
  template <class T, std::invocable<T&, platform::Mends&> Check>
  static T Load(Key key, T defaultValue, Check&& bringIntoRange) {
    platform::Mends mends(kPlacesNamed);
    return Load(key, std::move(defaultValue), mends, std::forward<Check>(bringIntoRange));
  }

  /// The same, and `mends` is told what had to be mended: unless it stays empty, the stored value was set aside.
  template <class T, std::invocable<T&, platform::Mends&> Check>
  static T Load(Key key, T defaultValue, platform::Mends& mends, Check&& bringIntoRange) {
    const platform::Json* stored = Find(key);
    if (!stored || stored->IsNull()) return defaultValue;
    std::optional<T> value = platform::FromJson<T>(*stored);
    if (!value) value = platform::MendFromJson(*stored, std::move(defaultValue), mends);
    bringIntoRange(*value, mends);
    if (mends.Empty()) return std::move(*value);
    SetAside(key, mends, platform::ToJson(*value));
    return std::move(*value);
  }

  /// What is stored under `key` as it stands, for a check that needs more than its type; null when there is none.
  /// Good until the next change.
  static const platform::Json* Stored(Key key) { return Find(key); }

  /// For what the game finds out of range in a value once it plays, where the range depends on more than the value:
  /// what is stored under `key` is set aside as an unreadable value is, and one warning tells `mends`, unless a value
  /// of the key was set aside already in this run. The game saves the value that it takes in its place.
  static void TellMended(Key key, const platform::Mends& mends);
  static void TellMended(Key key, std::string place, platform::Taken taken) {
    platform::Mends mends;
    mends.Add(std::move(place), taken);
    TellMended(key, mends);
  }

  /// A check for Load: a count below none is taken as none.
  template <class Count>
  static void NoneBelowZero(Count& count, platform::Mends& mends) {
    if (count >= 0) return;
    count = 0;
    mends.Add("", platform::Taken::Nearest);
  }

  /// How many places a warning names; it counts the rest.
  static constexpr size_t kPlacesNamed = 4;

  /// Where the first value of `key` that could not be read is kept; later ones go under this followed by "_2",
  /// "_3" and so on, up to kMostSetAside.
  static std::string SetAsideKey(Key key, int nth = 1);
  static constexpr Key kSetAside = "_UNREADABLE";
  static constexpr int kMostSetAside = 5;
  /// Whether the key holds a value set aside by a load.
  static bool IsSetAsideKey(Key key);

  /// Keeps what `key` holds now beside it, as a load keeps a value that it cannot read, before something else is
  /// saved in its place: a value that is kept there already is not kept twice, and none is written over. Answers
  /// false, and keeps nothing, when every place holds another value; true when it is kept or there is none. Call it
  /// inside SaveTogether with the save that replaces the value.
  static bool KeepAside(Key key);
  /// Whether KeepAside would keep what `key` holds now.
  static bool HasRoomAside(Key key);

  template <class T>
  static void Save(Key key, const T& value) {
    Store(key, platform::ToJson(value));
  }

  /// The saves that `saves` makes reach the disk as one: all of them, or none if it throws or the power fails.
  static void SaveTogether(const std::function<void()>& saves);

  static void RemoveKey(Key key);
  static bool KeyExists(Key key) { return Find(key) != nullptr; }

  /// Empties the store and the plain preferences, and starts the game over.
  static void DeleteAllSaves();

  /// The whole store as JSON. It holds the account's secret: never log it.
  static std::string RawText();
  /// The same, but for every value kept beside `key` (see SetAsideKey), for a copy that leaves the device.
  static std::string RawTextLeavingOutKept(Key key);
  /// The whole store, good until the next change. It holds the account's secret: never log it.
  static const platform::Json& Values();

  /// Takes over a recovered account's store. Answers false, and changes nothing, unless the text is a JSON object.
  static bool ReplaceRawText(std::string_view text);

  /// A key that no earlier call of this run has given.
  static std::string GetOccurrenceLocShowedUniqueID();

 private:
  static const platform::Json* Find(Key key);
  static void Store(Key key, platform::Json value);
  /// Keeps what is stored under `key` beside it, never over one kept before, and warns of it once. With a
  /// `replacement`, that is saved under `key` in the same commit; without, the key keeps its value until the game
  /// saves over it.
  static void SetAside(Key key, const platform::Mends& mends, std::optional<platform::Json> replacement);
  /// The first place beside `key` that is free or already holds `value`.
  static std::optional<std::string> PlaceFor(Key key, const platform::Json& value);
};

}  // namespace pelmora
