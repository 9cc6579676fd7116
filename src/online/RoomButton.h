#pragma once
// One entry of the friend lobby's room list: the room's name and how full
// it is ("1/2"); a tap joins it.
//
// Scene data: nameText, sizeText; the button's click bound to JoinRoomOnClick.
#include <string>

#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/Text.h"

class RoomButton : public engine::Script<RoomButton> {
 public:
  engine::Ref<engine::Text> nameText, sizeText;
  std::string roomName;
  int roomSize = 0;
  int playerCount = 0;

  void SetRoom(const std::string& nameInput, int sizeInput, int countInput);
  void JoinRoomOnClick();
};
