// The pieces of the settings records' stored text: strict decimal numbers, the ","-lists, and the
// escape that keeps a ";" or "," inside a stored text from shifting the fields after it.
//
// Escape: "\" before ";", "," and "\" itself. A text without these three characters is written
// as it is, so ordinary values read the same by an older reader; splitting skips an escaped
// separator and the text fields unescape their piece.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Decimal integers as the stored records write them: optional blanks around, an optional sign,
// digits, within range. False for anything else (the empty text included).
bool ParseInt32(std::string_view text, int32_t& out);
bool ParseInt64(std::string_view text, int64_t& out);
// A decimal number with an optional sign, fraction and exponent.
bool ParseFloat(std::string_view text, float& out);
// The shortest text that reads back as the same float (1, 1.25, 0.1).
std::string FormatFloat(float v);

std::string EscapeField(std::string_view text);
std::string UnescapeField(std::string_view text);
// Splits at every `sep` that is not escaped; the pieces keep their escapes.
std::vector<std::string_view> SplitUnescaped(std::string_view text, char sep);

// Every element followed by ",", then one ";" (texts escaped).
void AppendIntList(const std::vector<int32_t>& list, std::string& data);
void AppendStringList(const std::vector<std::string>& list, std::string& data);
// Splits at ",", skips empty parts and appends each part; false at the first part that is not an
// integer (the parts before it stay appended).
bool ReadIntList(std::vector<int32_t>& list, std::string_view data);
void ReadStringList(std::vector<std::string>& list, std::string_view data);

}  // namespace core
