// layoutpack pack <source.layout> <out.bytes> | unpack <file.bytes> <out.layout>
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "ui/fast_gui.h"
#include "ui/layout_text.h"

namespace {

// Binary mode keeps line endings and layout bytes unchanged. Failure throws, and main turns that
// into a message and exit code 1.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("window layout files: readable source <-> binary");
  app.require_subcommand(1);
  // Both subcommands fill the same two strings, which works because only one of them can be parsed
  // per run.
  std::string in, out;
  auto* pack = app.add_subcommand("pack", "readable source to binary layout");
  pack->add_option("source", in)->required();
  pack->add_option("output", out)->required();
  auto* unpack = app.add_subcommand("unpack", "binary layout to readable source");
  unpack->add_option("file", in)->required();
  unpack->add_option("output", out)->required();
  CLI11_PARSE(app, argc, argv);
  // Reading and converting happen while the argument of WriteAll is evaluated, before it opens and
  // truncates the output. A source that fails to convert therefore leaves an existing output file
  // untouched.
  try {
    if (pack->parsed())
      WriteAll(out, ui::WriteLayout(ui::LayoutFromText(ReadAll(in))));
    else
      WriteAll(out, ui::LayoutToText(ui::ReadLayout(ReadAll(in))));
  } catch (const std::exception& e) {
    std::cerr << "layoutpack: " << in << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
