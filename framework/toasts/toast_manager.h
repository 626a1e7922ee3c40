#pragma once

#include "engine/text/localized_string.h"
#include "framework/vocabulary.h"
#include "platform/handset/journal.h"

namespace pelmora {

class ToastReference;

enum class ToastTextType {
  ConnectFiled,
  NoInternet,
  NotEnoughResources,
  BoosterIsMaxLevel,
  FirstRegister,
  YouMustReachLevel,
  ComingSoon,
};

/// Short messages that rise over the game and fade by themselves. It lasts for the run, and makes a new view only
/// when all that it has are busy.
class ToastManager : public Component {
 public:
  /// The text of one kind of toast.
  struct ToastTextReference {
    ToastTextType toastTextType = ToastTextType::ConnectFiled;
    engine::LocalizedString localizedString;

    BIND_FIELDS(toastTextType, localizedString)
  };

  static inline Ref<ToastManager> instance;

  void PlayToast(std::string_view message);

  /// The kind's text in the selected locale, with `extraText` in the place of every "***".
  void PlayToast(ToastTextType toastTextType, std::string_view extraText = "");

  /// A larger toast that stays long enough to be read twice, for what the player must not miss.
  void PlayNotice(const engine::LocalizedString& message);

  platform::Journal<std::string> shown;  ///< For tools.

 private:
  using Pool = std::vector<Ref<ToastReference>>;

  void OnWake() override;

  ToastReference& TakeView(Pool& pool, const Template& view);
  void Play(ToastReference& view);

  Template toastObject;
  Template noticeObject;
  std::vector<ToastTextReference> toastTextReferences;
  Pool toasts;
  Pool notices;

  BIND_FIELDS(toastObject, noticeObject, toastTextReferences)
};

}  // namespace pelmora
