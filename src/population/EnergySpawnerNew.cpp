#include "population/EnergySpawnerNew.h"

void EnergySpawnerNew::Start() { inst = this; }

void EnergySpawnerNew::StopInvoking() {}

void EnergySpawnerNew::ResumeInvoking() {
  InvokeRepeating("InstantiateFuleCan", StartInstantiateObjects.at(0), 5);
  InvokeRepeating("InstantiateFixTheCar", StartInstantiateObjects.at(1), 20);
}
