#pragma once
// A needle dial with a ring of 11 labels from 0 to its maximum, shared by
// Speedometer and Fuelometer. Self provides ZERO_SPEED_ANGLE,
// MAX_SPEED_ANGLE and kSpeedMax. The value follows the keyboard's up-arrow
// key: up while held, slowly down otherwise.
//
// The dial's object has the children "needle" and "speedLabelTemplate"; the
// template has a child "speedText" with a Text.
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "run/SiblingOrder.h"

template <class Self>
class LabelledNeedleDial : public engine::Script<Self> {
 public:
  engine::Ref<engine::GameObject> needleTranform;
  engine::Ref<engine::GameObject> speedLabelTemplateTransform;
  float speedMax = 0;
  float speed = 0;

  void Awake() override {
    needleTranform = &this->transform().Find("needle")->gameObject();
    speedLabelTemplateTransform = &this->transform().Find("speedLabelTemplate")->gameObject();
    speedLabelTemplateTransform->SetActive(false);
    speedMax = Self::kSpeedMax;
    speed = 0;
    CreateSpeedLabels();
  }

  void Update() override {
    HandlePlayerInput();
    needleTranform->transform.SetEulerAngles({0, 0, GetSpeedRotation()});
  }

  void CreateSpeedLabels() {
    constexpr int kLabels = 10;
    for (int i = 0; i <= kLabels; ++i) {
      const float share = static_cast<float>(i) / kLabels;
      engine::GameObject* label = engine::Instantiate(*speedLabelTemplateTransform, &this->transform());
      label->transform.SetEulerAngles({0, 0, Self::ZERO_SPEED_ANGLE + share * Sweep()});
      engine::Transform* number = label->transform.Find("speedText");
      number->gameObject().template GetComponent<engine::Text>()->text =
          std::to_string(std::lround(share * speedMax));
      // The number stands upright whatever the label's angle.
      number->SetEulerAngles({0, 0, 0});
      label->SetActive(true);
    }
    // Drawn over the labels.
    MoveToLastSibling(needleTranform->transform);
  }

  void HandlePlayerInput() {
    constexpr float kRise = 80, kFall = 20;
    if (engine::Input::GetKey(engine::KeyCode::Up)) {
      speed += kRise * engine::Time::deltaTime();
    } else {
      speed -= kFall * engine::Time::deltaTime();
    }
    speed = engine::Clamp(speed, 0, speedMax);
  }

  float GetSpeedRotation() const { return Self::ZERO_SPEED_ANGLE + (speed / speedMax) * Sweep(); }

 private:
  static constexpr float Sweep() { return Self::MAX_SPEED_ANGLE - Self::ZERO_SPEED_ANGLE; }
};
