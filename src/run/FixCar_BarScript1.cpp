/*
 * Start refills the shared static value to maxHealth; Update then draws its share.
 */
#include "run/FixCar_BarScript1.h"

#include "platform/core/GameObject.h"

void FixCar_BarScript1::Start() {
  FixCarBar = gameObject().GetComponent<engine::Image>();
  FixCar_Value = maxHealth;
}

void FixCar_BarScript1::Update() { FixCarBar->SetFillAmount(FixCar_Value / maxHealth); }
