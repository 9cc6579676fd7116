/*
 * Ties the controller's banner to this object's enable, disable and destroy calls, doing nothing
 * while no controller exists.
 */
#include "monetisation/BannerWhileShown.h"

#include "monetisation/GoogleAdMobController.h"

void BannerWhileShown::OnEnable() {
  if (GoogleAdMobController::inst) GoogleAdMobController::inst->RequestBannerAd();
}

void BannerWhileShown::OnDisable() {
  if (GoogleAdMobController::inst) GoogleAdMobController::inst->DestroyBannerAd();
}

void BannerWhileShown::OnDestroy() { OnDisable(); }
