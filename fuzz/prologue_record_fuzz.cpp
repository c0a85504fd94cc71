// A prologue record file's bytes (shipped or patched): the length prefix, the record, and its
// decoding into the replay holder. With no tables loaded every attacker is an unknown id.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "data/fight_state.h"
#include "engine/log.h"
#include "fight/server_record.h"
#include "proto/Common.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::log::Capture quiet;
  auto record = fight::ReadPrologueRecord(std::span<const uint8_t>(data, size));
  if (!record) return 0;
  data::ArenaFightResult holder;
  fight::AnalysisFightArena(std::make_shared<protobuf::PBRecordInfo>(std::move(*record)), holder);
  return 0;
}
