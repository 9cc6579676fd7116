#pragma once
// What the run's screens ask of the ad controller.
namespace runflow {

// Interstitials between runs are spaced out: every game-over panel and
// every continue reload counts one chance (ButtonManager::AdsCounter, kept
// for the whole process), and the 4th, 7th, 10th... chances ask for an
// interstitial. A failing advert never stops the run's flow.
void CountInterstitialChance();

// Asks for a rewarded video when the scene has an ad controller (an object
// tagged "AdController"); its reward comes back through the controller.
void ShowRewardedVideo();

}  // namespace runflow
