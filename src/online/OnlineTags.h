#pragma once
// Tags and names of the online race (exact literals the scenes and the
// other phone's objects share).
namespace online_tags {

inline constexpr const char* PhotonPlayer = "PhotonPlayer";  // the opponent's car on this phone
inline constexpr const char* RepairKit = "FixTheCar";
inline constexpr const char* TemplateFolder = "PhotonPrefabs";
inline constexpr const char* PlayerTemplate = "PhotonPrefabs/PhotonPlayer";
inline constexpr const char* AvatarTemplate = "PhotonPrefabs/PlayerPlayerAvatar";
inline constexpr const char* SpawnsTemplate = "PhotonPrefabs/PhotonEnimeyCars";
inline constexpr const char* MultiplayerScene = "MultiplayerScene";
inline constexpr const char* MainMenu = "MainMenu";

}  // namespace online_tags
