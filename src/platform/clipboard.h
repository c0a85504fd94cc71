// The device clipboard. Headless, the system clipboard is one text for the process; the copy goes
// through the small clipboard class's "SetCopyBufferString" and the paste reads the system copy
// buffer, as on the device.
#pragma once

#include <string>

namespace platform {

// The system copy buffer (empty when the clipboard holds no text).
std::string SystemCopyBuffer();
void SetSystemCopyBuffer(const std::string& text);
void ResetClipboardForTests();

class clipboardtest {
 public:
  // "SetCopyBufferString" with `exportData`: the text goes onto the system clipboard.
  static void ExportString(const std::string& exportData);
  static void SetText(const std::string& text) { ExportString(text); }
  // Hands "GetCopyBufferString" to the interface thread and answers the empty text at once.
  static std::string ImportString();
};

}  // namespace platform
