#pragma once
// Screens with a localisation manager and key-based labels, driven through
// the real engine, with the tables read from files under
// tests/data/localisation (or the shipped assets) and the preferences store
// in memory unless a test opens a profile folder.
#include <gtest/gtest.h>

#include <string>

#include "localisation/LocalizationManager.h"
#include "localisation/LocalizedText.h"
#include "localisation/SetArabicFont.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace localisation_test {

using namespace engine;

inline constexpr const char* kSceneText = "scene text";
// Distinct names, so a test sees which field a label took its font from.
inline constexpr const char* kSharedArabicFont = "arabic-shared";
inline constexpr const char* kLabelEnglishFont = "english-label";

class LocalisationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    PlayerPrefs::Close();
    Resources::SetRoot(std::string(TARMACRUSH_TEST_DATA) + "/localisation");
    LocalizationManager::refreshPlayerDetails = nullptr;
  }
  void TearDown() override {
    Engine::Reset();
    PlayerPrefs::Close();
    Resources::SetRoot(TARMACRUSH_ASSET_DIR);
    LocalizationManager::refreshPlayerDetails = nullptr;
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0f / 60.0f);
  }

  // The shared font holder and a manager, set up as a scene builder does,
  // on a phone whose system language is the one of `languageIndex` (which a
  // fresh installation starts in).
  static LocalizationManager* AddManager(const std::string& fileName, int languageIndex = 0) {
    Application::SetSystemLanguage(languageIndex == 1 ? SystemLanguage::Arabic : SystemLanguage::English);
    World::BuildScope build;
    GameObject::Create("Fonts")->AddComponent<SetArabicFont>()->NewArabicFont = kSharedArabicFont;
    auto* manager = GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    manager->fileName = fileName;
    return manager;
  }

  // A label with its scene text; it refreshes itself at its first frame.
  static Text* AddLabel(const std::string& key, const std::string& name = "Label") {
    World::BuildScope build;
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* text = go->AddComponent<Text>();
    text->text = kSceneText;
    auto* localized = go->AddComponent<LocalizedText>();
    localized->key = key;
    localized->englishFont = kLabelEnglishFont;
    return text;
  }

  static LocalizedText& Localized(const Text& label) { return *label.gameObject().GetComponent<LocalizedText>(); }

  static bool LoggedError(const std::string& part) {
    for (const LogLine& line : Debug::Lines()) {
      if (line.level == LogLevel::Error && line.message.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace localisation_test
