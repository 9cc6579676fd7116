// Generation-checked handles, templates and cloning.
#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {

// Its implicit copy constructor copies the references by construction, the counterpart of the
// assignment in AssigningHolder.
class Holder : public Script<Holder> {
 public:
  int value = 0;
  Ref<GameObject> partner;  // inside the template: re-targeted on copy
  Ref<GameObject> outside;  // outside the template: kept
};

// Copies its fields by assignment, as a component with its own copy
// constructor does.
class AssigningHolder : public Script<AssigningHolder> {
 public:
  Ref<GameObject> partner;
  // Declaring the copy constructor suppresses the implicit default one, which AddComponent without
  // arguments needs.
  AssigningHolder() = default;
  // The partner starts out empty and is then assigned, so retargeting that worked only in the copy
  // constructor of Ref would miss it.
  AssigningHolder(const AssigningHolder& other) : Script<AssigningHolder>(other) { partner = other.partner; }
};

using HandleTest = EngineTest;

TEST_F(HandleTest, DestroyedObjectHandleTestsFalseAndThrowsOnUse) {
  GameObject* go = GameObject::Create("car");
  Ref<GameObject> ref = go;
  Ref<Holder> comp = go->AddComponent<Holder>();
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->name, "car");
  Destroy(go);
  EXPECT_TRUE(ref);  // until the end of the frame
  Frames(1);
  EXPECT_FALSE(ref);
  // The component was not destroyed by itself; its handle dies with the object that owned it.
  EXPECT_FALSE(comp);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_THROW((void)ref->name, MissingReferenceError);
  EXPECT_THROW((void)comp->value, MissingReferenceError);
  // A reference that was never set throws the same error as one whose object is gone.
  EXPECT_THROW((void)Ref<GameObject>()->name, MissingReferenceError);
}

// A handle that knew only its slot would now find one of the new objects. The generation check has
// to reject it although the slot is occupied again.
TEST_F(HandleTest, ReusedSlotDoesNotReviveAnOldHandle) {
  Ref<GameObject> old = GameObject::Create("first");
  Destroy(old.get());
  Frames(1);
  // Fill freed slots with new objects: the old handle must still miss.
  for (int i = 0; i < 8; ++i) GameObject::Create("new");
  EXPECT_FALSE(old);
}

TEST_F(HandleTest, HandlesDieWithTheSceneButPersistentOnesLive) {
  SceneManager::Register("One", [] {
    GameObject::Create("SceneThing");
    DontDestroyOnLoad(GameObject::Create("Music"));
  });
  SceneManager::Register("Two", [] { GameObject::Create("Other"); });
  SceneManager::LoadScene("One");
  // Completes the load of "One"; before this frame ends, Find would not see its objects.
  Frames(1);
  Ref<GameObject> thing = GameObject::Find("SceneThing");
  Ref<GameObject> music = GameObject::Find("Music");
  ASSERT_TRUE(thing);
  ASSERT_TRUE(music);
  SceneManager::LoadScene("Two");
  EXPECT_TRUE(thing);  // a load takes effect at the end of the frame
  Frames(1);
  EXPECT_FALSE(thing);
  EXPECT_TRUE(music);
  EXPECT_NE(GameObject::Find("Other"), nullptr);
  EXPECT_EQ(SceneManager::activeSceneName(), "Two");
  // The list keeps every load in order, including the scene that has since been replaced.
  EXPECT_EQ(SceneManager::loadedScenes(), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(HandleTest, InstantiateCopiesTreeFieldsAndRetargetsInnerReferences) {
  GameObject* outsider = GameObject::Create("outsider");
  GameObject* tmpl = GameObject::CreateTemplate("Car");
  tmpl->SetTag("Enimey_Car_Empalance");
  // Parenting the sensor to the template makes it part of the copied tree, which is what separates
  // it from the outsider.
  GameObject* sensor = GameObject::Create("Sensor", &tmpl->transform);
  sensor->transform.localPosition = {0, 1, 0};
  auto* h = tmpl->AddComponent<Holder>();
  h->value = 42;
  h->partner = sensor;
  h->outside = outsider;

  EXPECT_EQ(GameObject::Find("Car"), nullptr);  // templates stay out of the scene
  Frames(1);

  GameObject* copy = Instantiate(*tmpl, {3, 4, 0});
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_EQ(hc->value, 42);
  EXPECT_EQ(copy->tag(), "Enimey_Car_Empalance");
  ASSERT_EQ(copy->transform.childCount(), 1);
  // The copied reference must lead to the copy's own child; one still pointing at the template's
  // sensor would let copies share it.
  EXPECT_EQ(hc->partner.get(), &copy->transform.GetChild(0).gameObject());
  EXPECT_NE(hc->partner.get(), sensor);
  EXPECT_EQ(hc->outside.get(), outsider);
  // The copy stands at y 4 and the sensor's local offset is 1, so its world position is 4 + 1 = 5.
  EXPECT_FLOAT_EQ(hc->partner->transform.position().y, 5.0f);
  // The template carries the same tag, so a count of 1 shows that tag searches skip it too.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enimey_Car_Empalance").size(), 1u);
}

TEST_F(HandleTest, AssignedReferencesIntoATemplateAreRetargetedInTheCopy) {
  GameObject* tmpl = GameObject::CreateTemplate("Car");
  GameObject* sensor = GameObject::Create("Sensor", &tmpl->transform);
  tmpl->AddComponent<AssigningHolder>()->partner = sensor;

  GameObject* copy = Instantiate(*tmpl);

  EXPECT_EQ(copy->GetComponent<AssigningHolder>()->partner.get(), &copy->transform.GetChild(0).gameObject());
}

TEST_F(HandleTest, AHandleOfAnotherKindOfObjectIsAMissingReference) {
  GameObject* go = GameObject::Create("car");
  auto* holder = go->AddComponent<Holder>();
  // The handle belongs to a live object, but to a GameObject and not a Holder. The lookup must
  // compare the kind as well, or the pointer would be read as the wrong type.
  const auto wrong = Ref<Holder>::FromHandle(go->handle());
  const auto right = Ref<Holder>::FromHandle(holder->handle());

  EXPECT_FALSE(wrong);
  EXPECT_EQ(wrong.get(), nullptr);
  // The throw comes from the arrow operator, so nothing is written.
  EXPECT_THROW(wrong->value = 1, MissingReferenceError);
  EXPECT_EQ(right.get(), holder);
}

// Two components of one type make the choice visible: returning the first match would give value 1
// instead of 2.
TEST_F(HandleTest, InstantiatingAComponentReturnsTheCopyOfThatComponent) {
  GameObject* tmpl = GameObject::CreateTemplate("Car");
  tmpl->AddComponent<Holder>()->value = 1;
  auto* second = tmpl->AddComponent<Holder>();
  second->value = 2;

  Holder* copy = Instantiate(*second, {1, 0, 0});

  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, second);
  EXPECT_EQ(copy->value, 2);
  // The copy keeps the component order, so the second Holder is again at index 1. If only one had
  // been copied, at would throw.
  EXPECT_EQ(copy->gameObject().GetComponents<Holder>().at(1), copy);
}

}  // namespace
