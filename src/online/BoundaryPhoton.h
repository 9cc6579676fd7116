#pragma once
// Where the race car may drive: its position is kept inside these bounds.
struct BoundaryPhoton {
  float Photon_xMin = -3.1f;
  float Photon_xMax = 3.1f;
  float Photon_yMin = -9;
  float Photon_yMax = 9;
};
