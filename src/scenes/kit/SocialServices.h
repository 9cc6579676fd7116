#pragma once
// The persistent "SocialServices" object: starts the social backend's kit
// and signs the guest in (InitializeUnnynet), detects the country
// (MainParseJson) and registers for push messages (FirebaseMessaging,
// FirebaseNotificationController). Created by the first scene that runs, so
// each acts once per process; the game plays on when the backend is down.
namespace scenes::kit {

void EnsureSocialServices();

}  // namespace scenes::kit
