/*
 * Pins down the order, timing and lifetime rules of Event and Ref. Listeners append to one shared
 * string, so a single comparison shows which handlers ran, in what order and with what number.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/ref.h"

namespace engine {
namespace {

struct Listener : Tracked {
  explicit Listener(std::string& heard) : heard(heard) {}
  void A() { heard += 'a'; }
  void B(int number) { heard += std::to_string(number); }
  std::string& heard;
};

// The listeners and the event are on the heap so that a handler can destroy them in the middle of
// a raise.
struct Events : testing::Test {
  std::string heard;
  std::unique_ptr<Listener> first = std::make_unique<Listener>(heard), second = std::make_unique<Listener>(heard);
  std::unique_ptr<Event<int>> event = std::make_unique<Event<int>>();
};

TEST_F(Events, AHandlerMayBeAddedTwiceAndIsRemovedByItsPair) {
  event->Add(first.get(), &Listener::A);
  event->Add(first.get(), &Listener::B);
  event->Add(first.get(), &Listener::A);
  // B is already present for this listener, so AddOnce adds nothing and the first raise gives
  // "a1a".
  event->AddOnce(first.get(), &Listener::B);
  event->Raise(1);
  // Takes away one A, the later one, which leaves A then B and so "a2". The next line removes a
  // pair that was never added and changes nothing.
  event->Remove(first.get(), &Listener::A);
  event->Remove(second.get(), &Listener::B);
  event->Raise(2);
  EXPECT_EQ(heard, "a1aa2");
}

TEST_F(Events, ARaiseCallsThoseThatWerePresentWhenItBegan) {
  event->Add(first.get(), [&](int number) {
    if (number > 1) return;
    event->Remove(second.get(), &Listener::B);
    for (int i = 0; i < 3; ++i) event->Add(second.get(), &Listener::A);
    // The nested raise sees the changed list and gives "aaa". The outer one then still calls the
    // removed B with 1, but none of the new handlers.
    event->Raise(2);
  });
  event->Add(second.get(), &Listener::B);
  event->Raise(1);
  EXPECT_EQ(heard, "aaa1");
}

TEST_F(Events, AHandlerMayDestroyItsOwnerOrTheEvent) {
  const Ref<Listener> watched = first.get();
  event->Add(first.get(), [&, word = std::string(40, 'x')] {
    first.reset();
    // The handler's own captures must outlive the owner it has just destroyed.
    heard += word.substr(39);
  });
  event->Add(first.get(), &Listener::A);
  event->Add(second.get(), [&] { event.reset(); });
  event->Add(second.get(), &Listener::B);
  event->Raise(1);
  EXPECT_EQ(heard, "x");

  const Listener newcomer(heard);  // Takes over the slot of the one that went.
  EXPECT_FALSE(watched);
  EXPECT_THROW(watched->A(), InvalidOperation);
}

}  // namespace
}  // namespace engine
