#pragma once
// The playing field's edges, kept with the car movers as scene data.
struct Boundary {
  float xMin = -3.2f;
  float xMax = 3.2f;
  float yMin = -9;
  float yMax = 9;
};
