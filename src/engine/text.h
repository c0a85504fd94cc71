// Small text helpers shared by every layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "a:b::c" split at ':' -> {"a", "b", "", "c"}; always at least one part ("" -> {""}).
std::vector<std::string> Split(std::string_view text, char sep);

}  // namespace engine
