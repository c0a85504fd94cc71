// Whole-file writes that a crash cannot tear: the bytes go to a temporary file beside the
// target, are flushed to the disk, and only then renamed over the target (and the folder's
// entry flushed), so a reader finds either the old file or the complete new one, never a part.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The name of the temporary file is the target's followed by this.
inline constexpr std::string_view kTemporarySuffix = ".part";

// Replaces `target` with `bytes`; false with `error` set when any step failed (the target is
// then unchanged and the temporary file removed).
bool WriteFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string& error);

}  // namespace engine
