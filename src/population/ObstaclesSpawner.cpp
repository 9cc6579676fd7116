#include "population/ObstaclesSpawner.h"

void ObstaclesSpawner::Start() { inst = this; }

void ObstaclesSpawner::StopInvoking() {}

void ObstaclesSpawner::ResumeInvoking() { InvokeRepeating("InstantiateObstacles", StartInstantiateObjects.at(0), 6); }
