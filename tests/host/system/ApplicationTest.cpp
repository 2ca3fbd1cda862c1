/*
 * Checks the idle rounds of VYRApplication and when commands that ask for delayed destruction
 * really end. A command waits for the end of the current round or for the shutdown of the main
 * application; with no main application it ends at once.
 */
#include "host/system/session/VYRApplication.h"
#include "tests/support/VYRTest.h"

namespace {

constexpr VYRSubscriptionKind kIdle = VYRSubscriptionKind::kIdle;

class Application : public VYRTest {
 protected:
  Application() { VYRApplication::SetMainApplication(&application); }

  VYRCommand_var a = VYRMake<VYRCommand>(), b = VYRMake<VYRCommand>(), c = VYRMake<VYRCommand>();
  std::string calls;
  VYRApplication application;
};

TEST_F(Application, ARoundSkipsRemovedSubscriptionsAndLeavesNewOnesToTheNext) {
  application.Subscribe(kIdle, c, [&] { calls += 'c'; });
  application.Subscribe(kIdle, a, [&] {
    // The callback removes its own subscription while running and must still finish, as the letter
    // added afterwards shows.
    application.RemoveSubscribe(kIdle, a);
    application.RemoveSubscribe(kIdle, b);
    application.Subscribe(kIdle, VYRMake<VYRCommand>(), [&] { calls += 'n'; });
    calls += 'a';
  });
  application.Subscribe(kIdle, b, [&] { calls += 'b'; });

  application.RunIdle();
  EXPECT_EQ(calls, "ca");
  application.RunIdle();
  EXPECT_EQ(calls, "cacn");
}

TEST_F(Application, ADoomedCommandLivesToTheEndOfTheRoundEvenAfterAnError) {
  const VYRWeak<VYRCommand> doomed(a);
  // Emptying the member leaves only the pending request to keep the command alive for the next
  // callback.
  application.Subscribe(kIdle, a, [&] { std::exchange(a, nullptr)->RequestDelayedDestruction(); });
  application.Subscribe(kIdle, b, [&] {
    EXPECT_FALSE(doomed.Lock()->IsNull());
    throw VYRError("Failed");
  });

  EXPECT_THROW(application.RunIdle(), VYRError);
  EXPECT_FALSE(doomed.Lock());
  EXPECT_EQ(application.CountSubscriptions(), 1);
}

TEST_F(Application, CommandsEndAtShutdownOrAtOnceWithoutAnApplication) {
  {
    VYRApplication shortLived;
    VYRApplication::SetMainApplication(&shortLived);
    a->RequestDelayedDestruction();
    EXPECT_FALSE(a->IsNull());
  }
  // The handle still holds the object, but the shutdown has ended the command.
  EXPECT_TRUE(a->IsNull());
  // The fixture's application does not become the main one again.
  EXPECT_EQ(VYRApplication::MainApplication(), nullptr);
  b->RequestDelayedDestruction();
  EXPECT_TRUE(b->IsNull());
}

}  // namespace
