#pragma once
// "UnnyNet_Example": the social backend kit's example screen.
namespace scenes {

void BuildUnnyNetExampleScene();

}  // namespace scenes
