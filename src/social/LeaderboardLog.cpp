/*
 * Turns scores, records and backend answers into text, so that the screens' log lines agree.
 */
#include "social/LeaderboardLog.h"

#include <iomanip>
#include <sstream>

#include "platform/log/Debug.h"

namespace social {

using namespace engine;

std::string FormatScore(int32_t score) {
  std::ostringstream s;
  // Seven digits keep 1234567 as it is, while 12345678 becomes 1.234568e+07.
  s << std::setprecision(7) << static_cast<float>(score);
  return s.str();
}

std::string RecordLogLine(const LeaderboardRecord& r) {
  // A record without an avatar address ends in an empty value.
  return "NAME = " + r.display_name + " ; rank = " + std::to_string(r.rank) + " score = " + FormatScore(r.score) +
         " ; player_id = " + r.unny_id + " ; ava = " + r.avatar_url.value_or("");
}

void LogFailedAnswer(const Response& response) {
  // A response may carry no error object, so a substitute code is logged then.
  Debug::LogWarning("Error occured: " + (response.error ? response.error->code : std::string("UNKNOWN_ERROR")));
}

void LogStartUp(const InitializedResponse& response) {
  Debug::Log(std::string("UnnyNet initialized: ") + (response.success ? "success" : "failure"));
}

}  // namespace social
