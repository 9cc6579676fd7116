// Moving an object between a template and the scene moves it between kept
// out of the scene and living in it.
#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"

namespace {

using namespace engine;

class Counter : public Script<Counter> {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

using TemplateParentTest = EngineTest;

TEST_F(TemplateParentTest, ASceneObjectMovedUnderATemplateStopsAndIsCopiedWithIt) {
  GameObject* tmpl = GameObject::CreateTemplate("Car");
  GameObject* badge = GameObject::Create("Badge");
  auto* counter = badge->AddComponent<Counter>();
  Frames(2);
  ASSERT_EQ(counter->updates, 2);

  badge->transform.SetParent(&tmpl->transform);
  Frames(2);

  EXPECT_TRUE(badge->isTemplate());
  EXPECT_EQ(counter->updates, 2);
  EXPECT_EQ(GameObject::Find("Badge"), nullptr);
  GameObject* copy = Instantiate(*tmpl);
  Frames(1);
  Transform* copied = copy->transform.Find("Badge");
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->gameObject().isTemplate());
  EXPECT_EQ(copied->gameObject().GetComponent<Counter>()->updates, 3);  // copied count, then its own frame
}

TEST_F(TemplateParentTest, APartTakenOutOfATemplateComesToLifeButATemplateStaysOne) {
  GameObject* tmpl = GameObject::CreateTemplate("Car");
  GameObject* wheel = GameObject::Create("Wheel", &tmpl->transform);
  auto* counter = wheel->AddComponent<Counter>();
  GameObject* spare = GameObject::CreateTemplate("Spare", &tmpl->transform);
  Frames(1);
  ASSERT_TRUE(wheel->isTemplate());
  ASSERT_EQ(counter->updates, 0);

  wheel->transform.SetParent(nullptr);
  spare->transform.SetParent(nullptr);
  Frames(2);

  EXPECT_FALSE(wheel->isTemplate());
  EXPECT_EQ(GameObject::Find("Wheel"), wheel);
  EXPECT_EQ(counter->updates, 2);  // one a frame since it left the template
  EXPECT_TRUE(spare->isTemplate());
}

}  // namespace
