/*
 * Loads YAML scenes and templates into real objects and checks what came of them. The fixture
 * registers two components and adds asset files that the tests share, and each test then loads its
 * own scene text. Covered are the binding of fields and references, template arguments and
 * overrides, actions, and templates created during play. The rest is about bad data, which must be
 * reported with its file and line.
 */
#include <gmock/gmock.h>

#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Size { Small, Large };

struct Goods {
  int price = 0;
  OptionalAsset<Goods> madeFrom;
  BIND_FIELDS(price, madeFrom)
};

// Has one field of each kind that the loader must convert, so most cases can be written against
// this component alone.
struct Shelf : Component {
  int count = 0;
  Size size = Size::Small;
  Color color;
  std::vector<float> heights;
  OptionalAsset<Goods> goods;
  OptionalRef<Shelf> next;
  OptionalRef<Object> mark;
  OptionalTemplate item;
  Actions click;
  bool sawNextBound = false;

  // Records whether the neighbour's count had already been filled in when this object woke, which
  // is how the tests observe the order of binding and waking.
  void OnWake() override { sawNextBound = next && next->count > 0; }
  // What is thrown here reaches the designer as a DataError that names the component, as the case
  // with count -1 shows.
  void OnBound() override {
    if (count < 0) throw std::invalid_argument("count must not be negative");
  }
  void Add(int more) { count += more; }
  void Empty() { count = 0; }

  BIND_FIELDS(count, size, color, heights, goods, next, mark, item, click)
  BIND_METHODS(Add, Empty)
};

struct Sign : Component {
  Ref<Shelf> shelf;
  BIND_FIELDS(shelf)
};

struct DesignerData : testing::Test, test::Stage {
  DesignerData() {
    types.Add<Shelf, Sign>();
    // `ice` takes its price of 3 from `water` through `use` and adds only `madeFrom`.
    assets.AddFile("goods.yaml", "water: {price: 3}\nice: {use: goods/water, madeFrom: goods/water}");
    assets.AddFile("circle.yaml", "children: [{use: circle}]");
    // `count` has no default and must be given. With 3 boards, i runs from 0 to 2 and the extra
    // child Top appears.
    assets.AddFile("rack.yaml", R"(
params: {count: required, boards: 2, mark: ~, content: []}
name: Rack
Shelf: {count: <count>, size: Large}
children:
  - name: Mark
  - name: Frame
    children:
      - {repeat: <boards>, name: Board <i + 1>, at: [0, <i * 0.5>, 0], Shelf: {mark: <mark>, next: ../..}}
      - {if: <boards == 3>, name: Top}
  - <content>
)");
  }
};

TEST_F(DesignerData, FieldsAreAllBoundBeforeAnythingWakes) {
  // A refers to B, which comes later in the text and is inactive, so binding cannot simply go
  // object by object along with waking.
  Load(R"(
- {name: A, Shelf: {next: B, size: Large, color: ink/0.5, heights: [1, 2.5], goods: goods/ice}}
- {name: B, active: false, turn: 90, Shelf: {count: 4, goods: goods/water}}
- {name: C, Sign: {shelf: /A}}
)");
  const Shelf& a = Find<Shelf>("A");
  EXPECT_TRUE(a.sawNextBound);
  EXPECT_EQ(a.size, Size::Large);
  EXPECT_EQ(a.color, Color::FromHex(0x2B3A55).WithAlpha(0.5f));
  EXPECT_THAT(a.heights, ElementsAre(1, 2.5));
  EXPECT_EQ(a.goods->price, 3);
  EXPECT_EQ(a.goods->madeFrom, a.next->goods) << "one name is one asset";
  // A single number for `turn` is an angle about the up axis: 90 degrees brings forward to +x.
  EXPECT_NEAR(Find("B").Forward().x, 1, 1e-5);
}

TEST_F(DesignerData, TemplatesTakeArgumentsRepeatAndAreOverridden) {
  // The scene and the template each have a Mark, so the path that a reference ends at tells where
  // its name was looked up.
  Load(R"(
- name: Mark
- use: rack
  name: Tall
  with: {count: 7, boards: 3, mark: Mark, content: [{name: Extra}]}
  Shelf: {size: Small}
  children:
    - {name: Frame/Board 2, Shelf: {count: 9, mark: Mark}}
    - {name: Frame/Board 3, Shelf: none}
- {use: rack, with: {count: 1}}
)");
  EXPECT_EQ(Find<Shelf>("Tall").count, 7);
  EXPECT_EQ(Find<Shelf>("Tall").size, Size::Small);
  EXPECT_EQ(Find<Shelf>("Tall/Frame/Board 1").mark->Path(), "/Mark") << "an argument is read where it was written";
  // This Mark was written in the override inside Tall, so it means the template's own child and
  // not the one at the root.
  EXPECT_EQ(Find<Shelf>("Tall/Frame/Board 2").mark->Path(), "/Tall/Mark");
  // From Board 2, `../..` climbs over Frame to Tall, whose count is 7.
  EXPECT_EQ(Find<Shelf>("Tall/Frame/Board 2").next->count, 7);
  // Board 3 has i = 2, and 2 * 0.5 puts it at height 1.
  EXPECT_EQ(Find("Tall/Frame/Board 3").Position().y, 1);
  EXPECT_EQ(Find("Tall/Frame/Board 3").TryGet<Shelf>(), nullptr);
  // Three boards and Top. Taking the Shelf off Board 3 did not take the object away.
  EXPECT_EQ(Find("Tall/Frame").ChildCount(), 4);
  // The `content` argument is spliced in after Mark and Frame.
  EXPECT_EQ(Find("Tall").Child(2).name, "Extra");
  EXPECT_EQ(Find("Rack/Frame").ChildCount(), 2);
  EXPECT_FALSE(Find<Shelf>("Rack/Frame/Board 1").mark);
}

TEST_F(DesignerData, ActionsCallTheNearestComponentOrTheOneNamed) {
  Load(R"(
- {name: Other, Shelf: {count: 5}}
- {name: A, Shelf: {click: [Shelf.Add(2), Shelf.Add, "Other:Shelf.Empty"]}}
)");
  // Add(2) uses the argument that was written, while the bare Add receives the 10 passed here: 0 +
  // 2 + 10 = 12.
  Find<Shelf>("A").click.Invoke(10);
  EXPECT_EQ(Find<Shelf>("A").count, 12);
  EXPECT_EQ(Find<Shelf>("Other").count, 0);
}

TEST_F(DesignerData, ATemplateWakesInsideTheCallAndABadOneLeavesNothingBehind) {
  // The scene loads although Bad's template refers to nothing: a template's inside is looked at
  // only by Create or CheckTemplates.
  Load(R"(
- {name: Good, Shelf: {count: 1, item: {name: Item, Shelf: {next: /Good}}}}
- {name: Bad, Shelf: {item: {Shelf: {next: Nowhere}}}}
)");
  EXPECT_TRUE(Find<Shelf>("Good").item.Create<Shelf>(Find("Bad")).sawNextBound);
  EXPECT_THROW(Find<Shelf>("Bad").item.Create(), DataError);
  EXPECT_THROW(CheckTemplates(), DataError);
  // Only Good and Bad are at the root. The created item is below Bad, and the failed Create() left
  // no half-built object.
  EXPECT_EQ(world.Root().ChildCount(), 2);
}

TEST_F(DesignerData, BadDataNamesFileLineAndMend) {
  // Each text is the second object of a scene whose first is a plain object A, which some cases
  // refer to. The message must contain `said`.
  const struct {
    const char* object;
    const char* said;
  } cases[] = {
      {"{name: B, at: [1, 2}", "malformed YAML"},
      {"{name: B, name: C}", "'name' is given twice"},
      {"{name: B, Shelv: {}}", "/B: unknown type 'Shelv'; list it in its folder's types.cpp, or did you mean 'Shelf'?"},
      {"{name: B, Shelf: {cont: 1}}", "Shelf has no field 'cont'; did you mean 'count'?"},
      {"{name: B, place: 1}", "no field 'place'"},
      {"{name: B, Shelf: {count: 1.5}}", "a whole number"},
      {"{name: B, Shelf: {count: 3000000000}}", "a whole number"},
      {"{name: B, Shelf: {count: -1}}", "Shelf: count must not be negative"},
      {"{name: B, Shelf: {size: Huge}}", "choose one of: Small, Large"},
      {"{name: B, Shelf: {color: inky}}", "not a colour"},
      {"{name: B, Shelf: {goods: goods/waiter}}", "did you mean 'goods/water'?"},
      {"{name: B, Shelf: {click: Shelf.Emty}}", "binds no method 'Emty'"},
      {"{name: B, Shelf: {click: Shelf.Add(x)}}", "a whole number"},
      {"{name: B, Shelf: {next: A/Inner}}", "/A has no child 'Inner'"},
      {"{name: B, Sign: {shelf: A}}", "/A has no Shelf"},
      {"{name: B, Sign: {}}", "Sign needs 'shelf'"},
      {"{use: rack}", "the template needs 'count'"},
      {"{use: rack, with: {count: 1, bords: 2}}", "did you mean 'boards'?"},
      {"{use: rack, with: {count: 1}, children: [{name: Frame/Bottom}]}", "no child 'Frame/Bottom'"},
      {"{name: <1 / 0>}", "divides by zero"},
  };
  for (const auto& [object, said] : cases) {
    EXPECT_THAT(
        [&] { Load(std::string("- name: A\n- ") + object); },
        testing::ThrowsMessage<DataError>(AllOf(HasSubstr("scenes/test_"), HasSubstr(".yaml:3: "), HasSubstr(said))))
        << object;
  }
  // The blame falls on the template's file, where the mistake is, and not on the scene that uses
  // it.
  EXPECT_THAT([&] { Load("- use: circle"); },
              testing::ThrowsMessage<DataError>(HasSubstr("circle.yaml:1: 'circle' includes itself")));
}

TEST_F(DesignerData, ABadSceneInTheMiddleOfPlayEndsTheGame) {
  Load("- name: A");
  assets.AddFile("scenes/bad_one.yaml", "children: [{Sign: {}}]");
  Scenes& scenes = world.Service<Scenes>();
  // A scene that does not exist is refused at once, in the call itself.
  EXPECT_THROW(scenes.Load("Missing"), DataError);
  const test::ExpectedErrors expected;
  // This call returns normally. The file is found from the title, and its bad content shows only
  // in the next frame, as a stored failure and a quit instead of an exception.
  scenes.Load("Bad One");
  RunFrames(1);
  EXPECT_THAT(scenes.Failure().value(), HasSubstr("bad_one.yaml:1"));
  EXPECT_TRUE(world.HasQuit());
}

}  // namespace
}  // namespace engine
