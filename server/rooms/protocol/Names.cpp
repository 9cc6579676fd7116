/*
 * Gives fixed texts for failure and disconnect codes, through switches without a default so that
 * compilers can warn about an enumerator left out.
 */
#include "protocol/Protocol.h"

namespace rooms {

// Returns a string literal, so the pointer stays valid for the whole run and must not be freed.
const char* FailureName(Failure why) {
  switch (why) {
    case Failure::NameTaken: return "a room with this name exists";
    case Failure::NotFound: return "no room with this name";
    case Failure::Full: return "the room is full";
    case Failure::Closed: return "the room is closed";
    case Failure::NoMatch: return "no open room with space";
    case Failure::TooManyRooms: return "the server has no space for another room";
    case Failure::InvalidOptions: return "invalid room options";
    case Failure::AlreadyInRoom: return "already in a room";
    case Failure::NotReady: return "not connected yet";
  }
  return "unknown";
}

// The texts are not the enumerators' own names: ServerFull gives "MaxCcuReached".
const char* DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::ClientDisconnect: return "DisconnectByClientLogic";
    case DisconnectCause::ClientTimeout: return "ClientTimeout";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::ServerShutdown: return "DisconnectByServerLogic";
    case DisconnectCause::ProtocolMismatch: return "ProtocolMismatch";
    case DisconnectCause::ServerFull: return "MaxCcuReached";
  }
  // Reached by numbers outside the enum, such as a cause cast from 7.
  return "Unknown";
}

}  // namespace rooms
