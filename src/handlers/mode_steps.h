// Steps the play-mode handlers share. Fights the server recorded reach the replay in one way: the
// caller saves the outcome in the replay holder (GameData.SaveAreanFightResult, whose overload
// depends on the mode), the rewards and the record are added here, and the ARENA state follows
// CHANGE. A record that is missing or unreadable still goes to the replay, which ends it at its
// result window.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <memory>
#include <string>

namespace data {
class GameData;
}
namespace protobuf {
class IntIntEntry;
class PBRecordInfo;
}

namespace handlers {

using RewardList = google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>;

// The rewards (when given) and the record's waves into the replay holder.
void SaveRecord(data::GameData& game, const std::shared_ptr<protobuf::PBRecordInfo>& record,
                const RewardList* rewards = nullptr);
// SaveRecord, then ARENA through CHANGE.
void Replay(data::GameData& game, const std::shared_ptr<protobuf::PBRecordInfo>& record,
            const RewardList* rewards = nullptr);

// The feature scene `scene` of SPECIALUI through CHANGE.
void ChangeToFeatureScene(int32_t scene);

// The window is open (loaded and shown); closes (and unloads) it only while it is.
bool IsOpen(const std::string& window);
void CloseOpen(const std::string& window);

}  // namespace handlers
