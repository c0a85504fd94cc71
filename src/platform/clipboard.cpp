/*
 * Keeps the clipboard as one shared in-process text; ExportString writes the same slot that
 * SystemCopyBuffer reads.
 */
#include "platform/clipboard.h"

#include "engine/log.h"
#include "engine/single_instance.h"

namespace platform {
namespace {
struct ClipboardText {
  std::string text;
};
}  // namespace

std::string SystemCopyBuffer() { return engine::SingleInstance<ClipboardText>::Get().text; }
void SetSystemCopyBuffer(const std::string& text) { engine::SingleInstance<ClipboardText>::Get().text = text; }
void ResetClipboardForTests() { engine::SingleInstance<ClipboardText>::Reset(); }

void clipboardtest::ExportString(const std::string& exportData) { SetSystemCopyBuffer(exportData); }

// The result is empty whatever was copied; only the byte count of the copied text reaches the log.
std::string clipboardtest::ImportString() {
  engine::log::Debug("clipboard: GetCopyBufferString ({} characters)", SystemCopyBuffer().size());
  return {};
}

}  // namespace platform
