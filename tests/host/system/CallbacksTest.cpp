/*
 * Checks how callbacks and observer sets behave when they change during a round. Listen logs the
 * subscriber's letter when a callback fires, and Dispatch clears that log, fires the events and
 * returns it.
 */
#include "host/system/events/VYRCallbacks.h"
#include "host/system/events/VYRObserverSet.h"
#include "tests/support/VYRTest.h"

namespace {

struct Party : virtual VYRBaseUnknown {
  explicit Party(char name = '?') : letter(name) {}
  // Lets a party count as deleted while handles to it still exist.
  bool IsDefunct() const override { return deleted; }

  char letter;
  bool deleted = false;
};

class Callbacks : public VYRTest {
 protected:
  VYRCallback Listen(
      const VYRHandle<Party>& party, VYREventName event, std::function<void()> also = [] {}) {
    // Copies the letter instead of the handle, since a captured handle would keep the party alive.
    return AddCallback(party, publisher_, event, [this, letter = party->letter, also](const VYREvent&) {
      calls_ += letter;
      also();
    });
  }

  std::string Dispatch(std::initializer_list<VYREventName> events) {
    calls_.clear();
    DispatchCallbacks(publisher_, events, VYRNotification());
    return calls_;
  }

  VYRHandle<Party> publisher_ = VYRMake<Party>();
  VYRHandle<Party> a_ = VYRMake<Party>('a');
  VYRHandle<Party> b_ = VYRMake<Party>('b');
  VYRHandle<Party> c_ = VYRMake<Party>('c');
  std::string calls_;
};

TEST_F(Callbacks, FireInOrderOfRegistrationAcrossEvents) {
  Listen(c_, "x");
  Listen(a_, "y");
  Listen(b_, "x");
  Listen(c_, "x");
  Listen(c_, "y");
  // The order of the events passed in has no effect: c, a, b, c, c is the order of the Listen
  // calls.
  EXPECT_EQ(Dispatch({"y", "x"}), "cabcc");
  RemoveCallbacksOn(c_, publisher_, "x");
  EXPECT_EQ(Dispatch({"y", "x"}), "abc");
}

TEST_F(Callbacks, OneRemovedMeanwhileDoesNotFireAndOneAddedWaits) {
  // Declared ahead because the lambda refers to both before they are assigned.
  VYRCallback first = kNoCallback;
  VYRCallback second = kNoCallback;
  first = Listen(a_, "x", [&] {
    RemoveCallback(publisher_, first);
    RemoveCallback(publisher_, second);
    Listen(c_, "x");
  });
  second = Listen(b_, "x");
  EXPECT_EQ(Dispatch({"x"}), "a");
  EXPECT_EQ(Dispatch({"x"}), "c");
}

TEST_F(Callbacks, SkipDeadAndDeletedSubscribersAndSurviveTheLossOfThePublisher) {
  Listen(a_, "x");
  Listen(b_, "x");
  // Drops the test's handle to the publisher in mid-round, yet the last callback still fires.
  Listen(c_, "x", [this] { publisher_ = nullptr; });
  Listen(c_, "x");
  a_ = nullptr;
  b_->deleted = true;
  EXPECT_EQ(Dispatch({"x"}), "cc");
}

TEST_F(Callbacks, StayUsableAfterOneRaises) {
  const VYRCallback raising = Listen(a_, "x", [] { throw VYRError("Boom"); });
  Listen(b_, "x");
  EXPECT_THROW(Dispatch({"x"}), VYRError);
  RemoveCallback(publisher_, raising);
  EXPECT_EQ(Dispatch({"x"}), "b");
}

TEST_F(Callbacks, ObserverSetsFollowTheSameRulesAndIgnoreASecondAdd) {
  VYRObserverSet<Party> observers;
  for (const auto& party : {b_, a_, b_, c_}) observers.Add(party);
  const auto round = [&] {
    std::string seen;
    observers.ForEach([&](const Party& party) {
      seen += party.letter;
      // Remove succeeds only in the first round, so the publisher is added once and is first seen
      // in the second.
      if (party.letter == 'b' && observers.Remove(a_)) observers.Add(publisher_);
    });
    return seen;
  };
  EXPECT_EQ(round(), "bc");
  // The set does not keep its observers alive, so c drops out.
  c_ = nullptr;
  EXPECT_EQ(round(), "b?");
}

}  // namespace
