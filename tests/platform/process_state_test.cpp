// One reset for every process-wide static: values written during teardown
// do not survive it, and a registered value goes back to its start-up value.
#include <string>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

namespace {

using namespace engine;

class Tally : public Script<Tally> {
 public:
  static inline int destroyedCount = 0;
  static inline std::string lastWords = "none";
  static inline Ref<Tally> inst;
  void Awake() override { inst = this; }
  void OnDestroy() override {
    ++destroyedCount;
    lastWords = name;
  }

 private:
  static inline const StaticValues statics_{destroyedCount, lastWords, inst};
};

using ProcessStateTest = EngineTest;

TEST_F(ProcessStateTest, ResetBringsRegisteredValuesBackEvenWhenTeardownWritesThem) {
  GameObject::Create("first")->AddComponent<Tally>();
  Frames(1);
  ASSERT_TRUE(Tally::inst);
  Tally::destroyedCount = 5;

  Engine::Reset();  // destroys "first": its OnDestroy writes both values

  EXPECT_EQ(Tally::destroyedCount, 0);
  EXPECT_EQ(Tally::lastWords, "none");
  EXPECT_FALSE(Tally::inst);
  EXPECT_EQ(Time::time(), 0);
}

}  // namespace
