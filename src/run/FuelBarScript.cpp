/*
 * Start fills the shared static fuel to maxHealth; Update draws its share.
 */
#include "run/FuelBarScript.h"

#include "platform/core/GameObject.h"

void FuelBarScript::Start() {
  FuelBar = gameObject().GetComponent<engine::Image>();
  Fuel_Value = maxHealth;
}

void FuelBarScript::Update() { FuelBar->SetFillAmount(Fuel_Value / maxHealth); }
