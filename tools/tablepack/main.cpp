// tablepack: turns a readable tab-separated table source into the scrambled ".bytes" file the
// client reads, and back. Scrambling is byte i XOR key[i mod key length], so both directions
// are the same step; the two commands only name the intent.
//
//   tablepack pack   (--key-file FILE | --key HEX) SOURCE.tsv OUT.bytes
//   tablepack unpack (--key-file FILE | --key HEX) IN.bytes OUT.tsv

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "config/table_text.h"

namespace {

// A file that cannot be opened gives nullopt, an empty one gives an empty vector; main reports the
// two differently for the key.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Stream-buffer iterators copy every byte, whereas formatted extraction would skip whitespace.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Flushing here brings a late write error, such as a full disk, into the result; the destructor
  // would swallow it.
  return bool(out.flush());
}

// Pairs hex digits into bytes, high half first: "0a:FF" gives 10 and 255. Separators are skipped
// even inside a pair, so "1 2" is the single byte 18. A "0x" prefix is refused, as x is no digit.
std::optional<std::vector<uint8_t>> ParseHex(const std::string& text) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<uint8_t> out;
  // Holds the first digit of an unfinished pair; -1 means none is waiting.
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == ':' || c == '\n' || c == '\r' || c == '\t') continue;
    const int d = digit(c);
    if (d < 0) return std::nullopt;
    if (high < 0) {
      high = d;
    } else {
      out.push_back(uint8_t(high << 4 | d));
      high = -1;
    }
  }
  // An odd digit count fails: "abc" yields 171 and leaves c without a partner.
  if (high >= 0) return std::nullopt;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Scramble table sources into .bytes table files and back"};
  app.require_subcommand(1);
  std::string key_file, key_hex, input, output;
  // Both commands bind the same variables, and nothing after parsing asks which one ran, because
  // XOR undoes itself: 65 ^ 15 = 78 and 78 ^ 15 = 65.
  for (const char* name : {"pack", "unpack"}) {
    CLI::App* cmd = app.add_subcommand(name, std::string(name) == "pack"
                                                 ? "scramble a readable source into a table file"
                                                 : "unscramble a table file into readable text");
    auto* file_opt = cmd->add_option("--key-file", key_file, "file holding the key's raw bytes");
    auto* hex_opt = cmd->add_option("--key", key_hex, "the key as hex text");
    // Rules out giving both options; giving neither is caught after parsing.
    file_opt->excludes(hex_opt);
    cmd->add_option("input", input)->required();
    cmd->add_option("output", output)->required();
  }
  CLI11_PARSE(app, argc, argv);

  std::optional<std::vector<uint8_t>> key;
  if (!key_file.empty()) {
    key = ReadFile(key_file);
    if (!key) {
      std::cerr << "tablepack: cannot read key file " << key_file << "\n";
      return 1;
    }
  } else if (!key_hex.empty()) {
    key = ParseHex(key_hex);
    if (!key) {
      std::cerr << "tablepack: the key is not hex text: " << key_hex << "\n";
      return 1;
    }
  } else {
    std::cerr << "tablepack: give --key-file or --key\n";
    return 1;
  }
  // An empty key file gets this far, and so does hex text made only of separators. The key index
  // is taken modulo the key length, so zero must stop here.
  if (key->empty()) {
    std::cerr << "tablepack: the key is empty\n";
    return 1;
  }

  // The whole input is in memory and its file closed before the output is opened, so both paths
  // may name the same file.
  std::optional<std::vector<uint8_t>> bytes = ReadFile(input);
  if (!bytes) {
    std::cerr << "tablepack: cannot read " << input << "\n";
    return 1;
  }
  config::XorWithKey(*bytes, *key);
  if (!WriteFile(output, *bytes)) {
    std::cerr << "tablepack: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}
