/*
 * Gives each key string a C++ name, so that a misspelt name fails to compile, while a misspelt
 * string would only show up as the missing-text message at lookup. Keys are compared exactly,
 * letter case included. The namespace is shared with MenuTextKeys.h, so a name must be unique
 * across both headers for a source to include them together.
 */
#pragma once
// Keys of the online screens' labels in the localisation file
// (assets/localization/texts.json): the random and friend lobbies and the
// waiting room.
namespace text_keys {

inline constexpr const char* RandomTitle = "lobby.random_title";
inline constexpr const char* Searching = "lobby.searching";
inline constexpr const char* Connecting = "lobby.connecting";
inline constexpr const char* Search = "lobby.search";
inline constexpr const char* NoRoom = "lobby.no_room";
inline constexpr const char* FriendTitle = "friend.title";
inline constexpr const char* YourName = "friend.your_name";
inline constexpr const char* NamePlaceholder = "friend.name_placeholder";
inline constexpr const char* NameCaption = "friend.name_caption";
inline constexpr const char* CreateRoom = "friend.create_room";
inline constexpr const char* OpenRooms = "friend.open_rooms";
inline constexpr const char* FindRoom = "friend.find_room";
inline constexpr const char* RoomNamePlaceholder = "friend.room_name";
inline constexpr const char* Create = "friend.create";
// One letter apart from NoRoom, which is a different key under a different prefix; either name
// compiles where the other was meant.
inline constexpr const char* NoRooms = "friend.no_rooms";
inline constexpr const char* SorryTitle = "friend.sorry";
inline constexpr const char* NotListed = "friend.not_listed";
inline constexpr const char* NameTaken = "friend.name_taken";
inline constexpr const char* RoomGone = "friend.room_gone";
inline constexpr const char* RoomFull = "friend.room_full";
inline constexpr const char* RoomClosed = "friend.room_closed";
inline constexpr const char* RoomUnreachable = "friend.room_unreachable";
inline constexpr const char* RoomTitle = "friend.room_title";
inline constexpr const char* Start = "friend.start";
inline constexpr const char* Players = "friend.players";
inline constexpr const char* WaitingTitle = "waiting.title";
inline constexpr const char* StartRace = "waiting.start_race";

// Holds each key declared above once. The array's length follows from the list, but a new constant
// does not join it by itself: it has to be added here too, or code that walks the array will pass
// it by.
inline constexpr const char* kLobbyScreens[] = {
    RandomTitle, Searching, Connecting, Search, NoRoom, FriendTitle, YourName, NamePlaceholder, NameCaption,
    CreateRoom, OpenRooms, FindRoom, RoomNamePlaceholder, Create, NoRooms, SorryTitle, NotListed, NameTaken,
    RoomGone, RoomFull, RoomClosed, RoomUnreachable, RoomTitle, Start, Players, WaitingTitle, StartRace,
};

}  // namespace text_keys
