#include "population/Enimey_SpawnerMode2.h"

void Enimey_SpawnerMode2::Start() { ES = this; }

void Enimey_SpawnerMode2::StopInvoking() {}

void Enimey_SpawnerMode2::ResumeInvoking() { InvokeRepeating("SpawnCarContinues", StartInstantiateObjects.at(0), 1.4f); }
