#include "population/SpawnCollectedCoinsAndPowerups.h"

void SpawnCollectedCoinsAndPowerups::Start() { inst = this; }

void SpawnCollectedCoinsAndPowerups::StopInvoking() {}

void SpawnCollectedCoinsAndPowerups::ResumeInvoking() {
  InvokeRepeating("InstantiateCollectedCoins", StartInstantiateObjects.at(0), 3.5f);
  InvokeRepeating("InstantiateSpeedUpPowerups", StartInstantiateObjects.at(1), 20);
}
