// What a label refresh applies besides the text: each language's overrides.
#include <cmath>
#include <numbers>

#include "LocalisationFixture.h"

namespace localisation_test {
namespace {

// Sets override fields on a label before its first frame and reads the label and its rectangle
// after each refresh. The first frame refreshes once, and ChangeLanguage and ChangeAllTexts
// refresh once more each, in the language then in use. Position fields ending in a capital E apply
// in English, their plain counterparts in Arabic. Size, colour and alignment are set outright, but
// position offsets add to the current value, so the number of refreshes counts.
RectTransform& RectOf(const Text& label) { return *label.gameObject().GetComponent<RectTransform>(); }

TEST_F(LocalisationTest, PositionOffsetsAddUpAtEveryRefresh) {
  LocalizationManager* manager = AddManager("two_languages.json");
  Text* label = AddLabel("greeting");
  LocalizedText& localized = Localized(*label);
  localized.ManualPosition = true;
  localized.ManualPositionX = 10;
  localized.ManualPositionE = true;
  localized.ManualPositionY_E = -4;
  Frames(1);
  EXPECT_EQ(RectOf(*label).anchoredPosition, Vector2(0, -4));

  manager->ChangeLanguage(1);
  // English has already added (0, -4) and the switch does not take it back; Arabic adds (10, 0) on
  // top, and the next refresh adds it again, giving 20.
  EXPECT_EQ(RectOf(*label).anchoredPosition, Vector2(10, -4));
  manager->ChangeAllTexts();
  EXPECT_EQ(RectOf(*label).anchoredPosition, Vector2(20, -4));
}

TEST_F(LocalisationTest, AlignmentTakesTheLastFlagOfLeftRightCentre) {
  struct Case {
    bool left, right, center;
    TextAnchor expected;
  };
  // The flags take effect in the order centre, right, left, each overwriting the one before: with
  // right and centre both set the result is right, with all three it is left.
  const Case cases[] = {
      {true, false, false, TextAnchor::MiddleLeft},  // the Arabic default
      {false, true, false, TextAnchor::MiddleRight},
      {false, false, true, TextAnchor::MiddleCenter},
      {true, true, true, TextAnchor::MiddleLeft},
      {false, true, true, TextAnchor::MiddleRight},
      {false, false, false, TextAnchor::UpperCenter},  // none set: the scene's
  };
  for (const Case& c : cases) {
    Engine::Reset();
    PlayerPrefs::Close();
    AddManager("two_languages.json", 1);
    Text* label = AddLabel("greeting");
    label->alignment = TextAnchor::UpperCenter;
    LocalizedText& localized = Localized(*label);
    localized.Left = c.left;
    localized.Right = c.right;
    localized.Center = c.center;
    Frames(1);
    EXPECT_EQ(label->alignment, c.expected) << c.left << c.right << c.center;
  }
}

TEST_F(LocalisationTest, EachLanguageAppliesOnlyItsOwnOverrides) {
  LocalizationManager* manager = AddManager("two_languages.json");
  Text* label = AddLabel("greeting");
  label->fontSize = 40;
  LocalizedText& localized = Localized(*label);
  // The Arabic values are in place before the first frame, so 40 and white after it show that an
  // English refresh ignores them.
  localized.Manual = true;
  localized.Size = 30;
  localized.usemanaualcolor = true;
  localized.meshcolor = {1, 0, 0, 1};
  localized.ManualScale = true;
  localized.Width = 257;
  localized.Hieght = 65;
  localized.line = true;
  localized.spaceLine = 2;
  Frames(1);
  // English: no English overrides set, only the shared line spacing.
  EXPECT_EQ(label->fontSize, 40);
  EXPECT_EQ(label->color, Color::white());
  EXPECT_EQ(label->alignment, TextAnchor::MiddleRight);
  EXPECT_EQ(label->lineSpacing, 2);

  manager->ChangeLanguage(1);
  EXPECT_EQ(label->fontSize, 30);
  EXPECT_EQ(label->color, Color(1, 0, 0, 1));
  EXPECT_EQ(RectOf(*label).size(), Vector2(257, 65));
  EXPECT_EQ(label->alignment, TextAnchor::MiddleLeft);
}

TEST_F(LocalisationTest, RotationAddsToTheCurrentRotationsQuaternionComponents) {
  LocalizationManager* manager = AddManager("two_languages.json", 1);
  Text* label = AddLabel("greeting");
  LocalizedText& localized = Localized(*label);
  localized.ManualRotation = true;
  localized.ManualRotaionZ = 15;
  Frames(1);
  EXPECT_FLOAT_EQ(label->transform().localEulerAngles.z, 15);

  // The angle does not double to 30: the turn already made enters as its quaternion z, about
  // 0.1305, so 15 is followed by about 15.1305.
  manager->ChangeAllTexts();
  // z of the quaternion of a 15 degree turn is sin(7.5 degrees).
  EXPECT_NEAR(label->transform().localEulerAngles.z, 15 + std::sin(7.5 * std::numbers::pi / 180), 1e-5);
  EXPECT_NEAR(label->transform().localEulerAngles.x, 0, 1e-6);
}

TEST_F(LocalisationTest, ALabelThatCannotRefreshAtItsStartKeepsItsSceneText) {
  Text* label = AddLabel("greeting");  // no manager in the scene
  Frames(2);
  EXPECT_EQ(label->text, kSceneText);
  EXPECT_FALSE(LoggedError(""));
}

}  // namespace
}  // namespace localisation_test
