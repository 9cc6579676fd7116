#pragma once
// How the leaderboard screens write records: the score as a single-precision
// number in its general format (seven significant digits), the rank as an
// integer, and the log line every screen writes for a record.
#include <string>

#include "platform/social/SocialTypes.h"

namespace social {

std::string FormatScore(int32_t score);
std::string RecordLogLine(const engine::LeaderboardRecord& record);
// "Error occured: " and the error's code.
void LogFailedAnswer(const engine::Response& response);
// The ready handler of a configuration record: logs the outcome.
void LogStartUp(const engine::InitializedResponse& response);

}  // namespace social
