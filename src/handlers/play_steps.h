// Steps the play-mode handlers share: the hand-over of a fight the server decided to the replay,
// a reward list as award pairs for a script, and the switch between a mode's windows.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <memory>
#include <string>

#include "handlers/window_calls.h"

namespace data {
class GameData;
}
namespace protobuf {
class IntIntEntry;
class PBFightLogInfo;
class PBRecordInfo;
}  // namespace protobuf

namespace handlers {

// The record (shared with the reply that carries it) read into the replay holder, then ARENA
// next through CHANGE; the caller has saved the outcome and rewards. A record without waves
// still enters ARENA, which then ends at the fight type's result window.
void ReplayRecordedFight(data::GameData& game, const std::shared_ptr<protobuf::PBRecordInfo>& record);

// The entries as (item id, count) pairs, in order.
Terms TermsOf(const google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& entries);

// Sorts a reply's fight log in place, newest first (the negated comparison of the two times), so
// the record window gets the reply's own list in that order.
void SortLogsNewestFirst(google::protobuf::RepeatedPtrField<protobuf::PBFightLogInfo>& logs);

// Whether the window is open; closes it only when it is.
bool IsOpen(const std::string& window);
void CloseIfOpen(const std::string& window);

// Closes `from`, opens `to` and drops the newest back-navigation record of `from`.
void SwitchDropping(const std::string& to, const std::string& from);

}  // namespace handlers
