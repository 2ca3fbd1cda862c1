/*
 * Tests which registered extension answers when a handle asks an object for an interface, and when
 * extensions are made and destroyed. Thing carries a late type, the registrations at namespace
 * scope tie extension classes to type names, and the Component fixture declares the sub-types that
 * link those names. Destructors append to the shared list deaths, so a test can compare the exact
 * order of destruction. The last tests cover lists, which count from one, and conversion between
 * UTF-8 and UTF-16.
 */
#include <string>
#include <tuple>
#include <utility>

#include "host/system/VYRRegistration.h"
#include "tests/support/VYRTest.h"

namespace {

using testing::ElementsAre;

struct IName : virtual VYRBaseUnknown {
  virtual std::string Name() const = 0;
};
struct ICounter : virtual VYRBaseUnknown {
  virtual int Next() = 0;
};
struct IOpen : virtual VYRBaseUnknown {};
struct IFragile : virtual VYRBaseUnknown {};

// Outlives the single test, so the Component constructor clears it; a test with a second round of
// objects has to clear it again itself.
std::vector<std::string> deaths;

class Thing : public IName {
 public:
  // With no type given, type_ stays empty and the class name serves as the type, as the Gadget
  // test shows.
  explicit Thing(VYRLateType type = {}) : type_(type) {}
  ~Thing() override { deaths.emplace_back("object"); }
  std::string Name() const override { return "own"; }

  bool open = false;

 private:
  VYRLateType GetLateType() const override { return type_; }
  VYRLateType type_;
};

class Gadget : public Thing {};

class Base : public IName, public ICounter {
 public:
  // The handle leads from the extension back to its object, which must still be alive here. The
  // qualified call skips virtual dispatch, so it gives "own" and the entry reads "extension of
  // own".
  ~Base() override { deaths.push_back("extension of " + VYRHandle<Thing>(this)->Thing::Name()); }
  std::string Name() const override { return "base"; }
  int Next() override { return ++count_; }

 private:
  int count_ = 0;
};

class Derived : public Base {
  std::string Name() const override { return "derived"; }
};

class Unrelated : public IName {
  std::string Name() const override { return "unrelated"; }
};

class Open : public IOpen {};

class Fragile : public IFragile {
 public:
  Fragile() {
    // Raising here makes the query itself raise. No half-made extension is kept, so a later query
    // runs this constructor again.
    if (!VYRHandle<Thing>(this)->open) throw VYRError("Closed");
  }
};

// Its destructor asks for the interface that it answers itself, and so has it made again.
class Phoenix : public IOpen {
 public:
  ~Phoenix() override { deaths.emplace_back(VYRHandle<IOpen>(this) ? "answered" : "refused"); }
};

template <int kNumber>
struct IPart : virtual VYRBaseUnknown {
  virtual int Number() const = 0;
};

template <int kNumber>
class Part : public IPart<kNumber> {
 public:
  ~Part() override { deaths.push_back("part " + std::to_string(kNumber)); }
  int Number() const override { return kNumber; }
};

template <int... kNumbers>
struct Parts {
  // Expands to one registration per number: with 0 to 5 there are six, and Part<3> answers
  // IPart<3> for both type names.
  std::tuple<VYRRegistration<Part<kNumbers>, IPart<kNumbers>>...> registrations{
      VYRRegistration<Part<kNumbers>, IPart<kNumbers>>{VYRClassKind::kDataExtension, {"Test.Parts", "Test.Crowd"}}...};
};

// The sub-types come first, to show that the order of declarations does not matter.
const VYRRegistration<Derived, IName> derived{VYRClassKind::kDataExtension, "Test.Derived"};
const VYRRegistration<Unrelated, IName> unrelated{VYRClassKind::kCodeExtension, "Test.Sibling"};
// One registration for two interfaces, so IName and ICounter reach the same instance and the same
// count_.
const VYRRegistration<Base, IName, ICounter> base{VYRClassKind::kDataExtension, "Test.Base"};
// The condition receives the object and is tested again at later queries, so the answer follows
// the present value of open.
const VYRRegistration<Open, IOpen> whenOpen{VYRClassKind::kCodeExtension, "Thing", [](const VYRBaseUnknown& object) {
                                              return VYRHandle<Thing>(&object)->open;
                                            }};
const VYRRegistration<Fragile, IFragile> fragile{VYRClassKind::kDataExtension, "Thing"};
const VYRRegistration<Phoenix, IOpen> phoenix{VYRClassKind::kDataExtension, "Test.Phoenix"};
const Parts<0, 1, 2, 3, 4, 5> parts;

// Each part answers with its own number.
template <int... kNumbers>
std::vector<int> AskParts(const VYRBaseUnknown_var& object, std::integer_sequence<int, kNumbers...> /*order*/) {
  // Braced initialisation evaluates from left to right, so the order of the numbers is the order
  // in which missing parts are made. Function arguments would not guarantee that.
  return {VYRHandle<IPart<kNumbers>>(object)->Number()...};
}

struct ICrowd : virtual VYRBaseUnknown {};

// Its constructor has all the parts made, more than an object has room for at first, and raises while its object is
// closed; its destructor asks for two of them, which may have died before it.
class Crowd : public ICrowd {
 public:
  Crowd() {
    // Comes before the check, so the parts exist even when this constructor raises.
    AskParts(VYRBaseUnknown_var(this), std::integer_sequence<int, 0, 1, 2, 3, 4, 5>{});
    if (!VYRHandle<Thing>(this)->open) throw VYRError("Closed");
  }
  ~Crowd() override {
    deaths.emplace_back("crowd");
    AskParts(VYRBaseUnknown_var(this), std::integer_sequence<int, 5, 4>{});
  }
};

const VYRRegistration<Crowd, ICrowd> crowd{VYRClassKind::kDataExtension, "Test.Crowd"};

class Component : public VYRTest {
 protected:
  Component() {
    deaths.clear();
    // Runs before each test of the fixture, so repeating the same declaration has to be accepted.
    for (const char* type : {"Test.Derived", "Test.Sibling", "Test.Plain"}) {
      VYRDictionary::DeclareSubType(type, "Test.Base");
    }
  }
};

// Test.Plain has no registration and falls back on that of Test.Base, while Test.Derived and
// Test.Sibling have nearer ones. Test.Unknown is never declared, so Thing::Name answers.
TEST_F(Component, TheNearestRegistrationAnswersAndTheObjectItselfLast) {
  const std::pair<const char*, const char*> cases[] = {{"Test.Base", "base"},
                                                       {"Test.Plain", "base"},
                                                       {"Test.Derived", "derived"},
                                                       {"Test.Sibling", "unrelated"},
                                                       {"Test.Unknown", "own"}};
  for (const auto& [type, name] : cases) EXPECT_EQ(VYRHandle<IName>(VYRMake<Thing>(type))->Name(), name) << type;
}

// Derived is registered for IName alone, yet the count runs 1, 2, 3 over three routes. A separate
// Base made for ICounter would start again at 1.
TEST_F(Component, ADerivedExtensionTakesOverItsBasesInterfacesSoThereIsOneState) {
  const auto thing = VYRMake<Thing>("Test.Derived");
  EXPECT_EQ(VYRHandle<ICounter>(thing)->Next(), 1);
  EXPECT_EQ(VYRHandle<Derived>(thing)->Next(), 2);
  EXPECT_EQ(VYRHandle<ICounter>(VYRHandle<IName>(thing))->Next(), 3);
}

TEST_F(Component, APlainClassIsExtendedByTheNamesOfItsBasesAndConditionsAreTestedEachTime) {
  const auto gadget = VYRMake<Gadget>();
  EXPECT_EQ(gadget->IsA(), "Gadget");
  EXPECT_TRUE(gadget->IsAKindOf("Thing"));
  EXPECT_FALSE(VYRHandle<IOpen>(gadget));
  gadget->open = true;
  EXPECT_TRUE(VYRHandle<IOpen>(gadget));
  gadget->open = false;
  EXPECT_FALSE(gadget.Answers<IOpen>());
}

TEST_F(Component, ExtensionsShareTheIdentityAndLifeOfTheirObjectAndDieFirst) {
  VYRHandle<ICounter> counter = VYRMake<Thing>("Test.Base");
  const VYRWeak<IName> weak(counter);
  EXPECT_EQ(weak.Lock(), counter);
  EXPECT_EQ(std::hash<VYRHandle<IName>>{}(weak.Lock()), std::hash<VYRHandle<ICounter>>{}(counter));
  EXPECT_TRUE(deaths.empty());

  // This was the last strong handle; the weak one does not keep the object alive, and its Lock
  // then gives an empty handle that raises when used.
  counter = nullptr;
  EXPECT_THAT(deaths, ElementsAre("extension of own", "object"));
  EXPECT_THROW(weak.Lock()->Name(), VYRError);
}

TEST_F(Component, ManyExtensionsAreFoundWhateverOrderEachObjectMadeThemInAndDieNewestFirst) {
  auto first = VYRMake<Thing>("Test.Parts");
  const auto second = VYRMake<Thing>("Test.Parts");
  const VYRWeak<IName> weak(first);

  EXPECT_THAT(AskParts(first, std::integer_sequence<int, 0, 1, 2, 3, 4, 5>{}), ElementsAre(0, 1, 2, 3, 4, 5));
  // The second object makes its parts in another order than the first, so a place learnt from one
  // object must not be relied on for the other.
  EXPECT_THAT(AskParts(second, std::integer_sequence<int, 5, 3, 1, 4, 2, 0>{}), ElementsAre(5, 3, 1, 4, 2, 0));
  EXPECT_THAT(AskParts(first, std::integer_sequence<int, 2, 5, 0>{}), ElementsAre(2, 5, 0));
  EXPECT_THAT(AskParts(second, std::integer_sequence<int, 2, 5, 0>{}), ElementsAre(2, 5, 0));
  EXPECT_EQ(weak.Lock(), first);

  first = nullptr;
  EXPECT_THAT(deaths, ElementsAre("part 5", "part 4", "part 3", "part 2", "part 1", "part 0", "object"));
  EXPECT_FALSE(weak.Lock());
}

TEST_F(Component, ExtensionsMadeWhileAnotherIsMadeOrDiesKeepTheirOrder) {
  auto open = VYRMake<Thing>("Test.Crowd");
  open->open = true;
  EXPECT_TRUE(VYRHandle<ICrowd>(open));
  EXPECT_THAT(AskParts(open, std::integer_sequence<int, 3, 0, 5>{}), ElementsAre(3, 0, 5));
  open = nullptr;
  // The parts made inside the constructor of Crowd count as newer than the crowd and die before
  // it. Its destructor then has parts 5 and 4 made anew, which is why they appear twice.
  EXPECT_THAT(deaths, ElementsAre("part 5", "part 4", "part 3", "part 2", "part 1", "part 0", "crowd", "part 5",
                                  "part 4", "object"));

  deaths.clear();
  auto closed = VYRMake<Thing>("Test.Crowd");
  // The failed crowd leaves its six parts behind. The crowd made later is therefore the newest and
  // dies first, and its destructor finds parts 5 and 4 still alive, so they appear once.
  EXPECT_THROW(VYRHandle<ICrowd>{closed}, VYRError);
  EXPECT_THAT(AskParts(closed, std::integer_sequence<int, 5, 0>{}), ElementsAre(5, 0));
  closed->open = true;
  EXPECT_TRUE(VYRHandle<ICrowd>(closed));
  closed = nullptr;
  EXPECT_THAT(deaths, ElementsAre("crowd", "part 5", "part 4", "part 3", "part 2", "part 1", "part 0", "object"));
}

TEST_F(Component, DestructorsThatQueryTheirObjectCannotKeepItDyingForever) {
  EXPECT_TRUE(VYRHandle<IOpen>(VYRMake<Thing>("Test.Phoenix")));
  // The first destructor gets a second Phoenix as its answer; the destructor of that one is
  // refused, which ends the chain.
  EXPECT_THAT(deaths, ElementsAre("answered", "refused", "object"));
}

TEST_F(Component, AnExtensionThatFailsToConstructIsTriedAgain) {
  const auto thing = VYRMake<Thing>();
  EXPECT_THROW(VYRHandle<IFragile>{thing}, VYRError);
  thing->open = true;
  EXPECT_TRUE(VYRHandle<IFragile>(thing));
}

TEST_F(Component, AnOutHandleAsksForTheInterfaceOfTheCallersHandle) {
  VYRHandle<ICounter> counter;
  EXPECT_EQ(VYROutHandle(counter).Assign(VYRMake<Thing>("Test.Base")), S_OK);
  EXPECT_EQ(counter->Next(), 1);
  // A failed query also empties the caller's handle, which still held the counter from before.
  EXPECT_EQ(VYROutHandle(counter).Assign(VYRMake<Thing>()), E_NOINTERFACE);
  EXPECT_FALSE(counter);
}

TEST_F(Component, ALateTypeCannotBecomeItsOwnAncestor) {
  // Test.Derived already lies below Test.Base, so this declaration would close a cycle.
  EXPECT_THROW(VYRDictionary::DeclareSubType("Test.Base", "Test.Derived"), VYRError);
}

TEST(List, CountsFromOneAndRaisesOutsideItsBounds) {
  VYRRawCollint list{5, 7, 5, 9, 7};
  list.RemoveDuplicates();
  // After the duplicates are gone the list is 5, 7, 9, so position 4, one past the end, is the
  // last valid place and appends.
  list.InsertAt(4, 11);
  EXPECT_THAT(list, ElementsAre(5, 7, 9, 11));
  // Gives the position where the value stood, not a count of removals. Three items remain, so 0
  // and 4 are out of bounds, and so is inserting at 5.
  EXPECT_EQ(list.RemoveValue(7), 2);
  EXPECT_THROW(list[0], VYRError);
  EXPECT_THROW(list[4], VYRError);
  EXPECT_THROW(list.InsertAt(5, 1), VYRError);
}

TEST(List, MayBeAppendedToItself) {
  VYRListValVYRUnicodeString list{"a", "b"};
  // The source grows while it is read, so the append must not run on to a moving end or keep
  // pointers into storage that may be replaced.
  list.AppendAll(list);
  EXPECT_THAT(list, ElementsAre("a", "b", "a", "b"));
}

TEST(UnicodeString, ConvertsUtf8BothWaysAndReplacesWhatIsMalformed) {
  const VYRUnicodeString text = "Ø€𝄞";
  EXPECT_EQ(text.Units(), u"Ø€𝄞");
  EXPECT_EQ(text.ConvertToChar(), "Ø€𝄞");
  // A sequence cut short becomes one replacement character, not one per byte; so does the overlong
  // pair in the next case. A lone surrogate is replaced on the way back.
  EXPECT_EQ(VYRUnicodeString("a\xE2\x82").Units(), u"a\uFFFD");
  EXPECT_EQ(VYRUnicodeString("\xC0\xAF").Units(), u"\uFFFD");
  EXPECT_EQ(VYRUnicodeString(std::u16string{0xD800, u'a'}).ConvertToChar(), "\uFFFDa");
}

}  // namespace
