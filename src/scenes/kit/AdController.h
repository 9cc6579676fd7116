#pragma once
// The ad controller lives across scene loads: the first scene that needs it
// creates it, later scenes find it by its tag.
namespace scenes::kit {

void EnsureAdController();

}  // namespace scenes::kit
