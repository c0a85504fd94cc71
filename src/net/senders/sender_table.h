// The machinery that turns each line of uniform_senders.inc into a sender:
//   SENDER(SendPBHeroLevelUpRequest, PBHeroLevelUpRequest, (Int(id), Int(levelNum)), "hid=id levelNum")
// names the sender, its request message, its parameters in order and how each field is filled:
// "field=source" where the source is a parameter or an integer constant, a bare "field" takes
// the parameter of the same name. A parameter reaching a repeated field appends (a table all
// its numbers, a single value one). Parameter kinds:
//   Int, Long       32- and 64-bit integers
//   Str             a string, always set
//   OptStr, OptBytes  a string or byte string, set only when present
//   Tbl, OptTbl     a script table read as elements 1..n (the Opt form may be absent)
//   Vals, OptVals   a script table read as all of its values
//   Ints            a native list of int32
// The kind names are never macros themselves: each use pastes a prefix onto them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace net {

enum class ArgKind { Int, Long, Str, OptStr, OptBytes, Tbl, OptTbl, Vals, OptVals, Ints };

struct ArgSpec {
  ArgKind kind;
  std::string_view name;
};

// One argument of a call: its kind and the address of the value.
struct SenderArg {
  ArgKind kind;
  const void* value;
};

struct UniformEntry {
  std::string_view sender;
  std::string_view request;  // message name without the package
  std::vector<ArgSpec> args;
  std::string_view fields;
};

// Every line of uniform_senders.inc, in file order.
const std::vector<UniformEntry>& UniformEntries();
// How many leading arguments a script must pass: the trailing absent-able ones may be left out.
int RequiredArgs(const std::vector<ArgSpec>& args);

}  // namespace net

// ---- preprocessor helpers: apply a macro to each element of a parenthesised list ----
#define RPG_SND_UNPAREN(...) __VA_ARGS__
#define RPG_SND_CAT(a, b) RPG_SND_CAT_(a, b)
#define RPG_SND_CAT_(a, b) a##b
#define RPG_SND_COUNT(...) RPG_SND_COUNT_(__VA_ARGS__ __VA_OPT__(, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define RPG_SND_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, N, ...) N
#define RPG_SND_FE_0(M)
#define RPG_SND_FE_1(M, a) M(a)
#define RPG_SND_FE_2(M, a, ...) M(a), RPG_SND_FE_1(M, __VA_ARGS__)
#define RPG_SND_FE_3(M, a, ...) M(a), RPG_SND_FE_2(M, __VA_ARGS__)
#define RPG_SND_FE_4(M, a, ...) M(a), RPG_SND_FE_3(M, __VA_ARGS__)
#define RPG_SND_FE_5(M, a, ...) M(a), RPG_SND_FE_4(M, __VA_ARGS__)
#define RPG_SND_FE_6(M, a, ...) M(a), RPG_SND_FE_5(M, __VA_ARGS__)
#define RPG_SND_FE_7(M, a, ...) M(a), RPG_SND_FE_6(M, __VA_ARGS__)
#define RPG_SND_FE_8(M, a, ...) M(a), RPG_SND_FE_7(M, __VA_ARGS__)
#define RPG_SND_EACH_(M, ...) RPG_SND_CAT(RPG_SND_FE_, RPG_SND_COUNT(__VA_ARGS__))(M __VA_OPT__(, ) __VA_ARGS__)
// EACH(M, (a, b)) gives M(a), M(b).
#define RPG_SND_EACH(M, params) RPG_SND_EACH_(M, RPG_SND_UNPAREN params)

// A parameter as the class declares it (absent-able trailing kinds default to absent).
#define RPG_SND_DECL(x) RPG_SND_DECL_##x
#define RPG_SND_DECL_Int(n) int32_t n
#define RPG_SND_DECL_Long(n) int64_t n
#define RPG_SND_DECL_Str(n) const std::string& n
#define RPG_SND_DECL_OptStr(n) const std::optional<std::string>& n = std::nullopt
#define RPG_SND_DECL_OptBytes(n) const std::optional<std::string>& n = std::nullopt
#define RPG_SND_DECL_Tbl(n) const script::Table& n
#define RPG_SND_DECL_OptTbl(n) const script::Table& n = {}
#define RPG_SND_DECL_Vals(n) const script::Table& n
#define RPG_SND_DECL_OptVals(n) const script::Table& n = {}
#define RPG_SND_DECL_Ints(n) const std::vector<int32_t>& n
// The same parameter in the definition (no default).
#define RPG_SND_PARAM(x) RPG_SND_PARAM_##x
#define RPG_SND_PARAM_Int(n) int32_t n
#define RPG_SND_PARAM_Long(n) int64_t n
#define RPG_SND_PARAM_Str(n) const std::string& n
#define RPG_SND_PARAM_OptStr(n) const std::optional<std::string>& n
#define RPG_SND_PARAM_OptBytes(n) const std::optional<std::string>& n
#define RPG_SND_PARAM_Tbl(n) const script::Table& n
#define RPG_SND_PARAM_OptTbl(n) const script::Table& n
#define RPG_SND_PARAM_Vals(n) const script::Table& n
#define RPG_SND_PARAM_OptVals(n) const script::Table& n
#define RPG_SND_PARAM_Ints(n) const std::vector<int32_t>& n
// The argument handed to the shared steps.
#define RPG_SND_ARG(x) RPG_SND_ARG_##x
#define RPG_SND_ARG_Int(n) ::net::SenderArg{::net::ArgKind::Int, &n}
#define RPG_SND_ARG_Long(n) ::net::SenderArg{::net::ArgKind::Long, &n}
#define RPG_SND_ARG_Str(n) ::net::SenderArg{::net::ArgKind::Str, &n}
#define RPG_SND_ARG_OptStr(n) ::net::SenderArg{::net::ArgKind::OptStr, &n}
#define RPG_SND_ARG_OptBytes(n) ::net::SenderArg{::net::ArgKind::OptBytes, &n}
#define RPG_SND_ARG_Tbl(n) ::net::SenderArg{::net::ArgKind::Tbl, &n}
#define RPG_SND_ARG_OptTbl(n) ::net::SenderArg{::net::ArgKind::OptTbl, &n}
#define RPG_SND_ARG_Vals(n) ::net::SenderArg{::net::ArgKind::Vals, &n}
#define RPG_SND_ARG_OptVals(n) ::net::SenderArg{::net::ArgKind::OptVals, &n}
#define RPG_SND_ARG_Ints(n) ::net::SenderArg{::net::ArgKind::Ints, &n}
// The parameter's kind and name for the sender table.
#define RPG_SND_SPEC(x) RPG_SND_SPEC_##x
#define RPG_SND_SPEC_Int(n) ::net::ArgSpec{::net::ArgKind::Int, #n}
#define RPG_SND_SPEC_Long(n) ::net::ArgSpec{::net::ArgKind::Long, #n}
#define RPG_SND_SPEC_Str(n) ::net::ArgSpec{::net::ArgKind::Str, #n}
#define RPG_SND_SPEC_OptStr(n) ::net::ArgSpec{::net::ArgKind::OptStr, #n}
#define RPG_SND_SPEC_OptBytes(n) ::net::ArgSpec{::net::ArgKind::OptBytes, #n}
#define RPG_SND_SPEC_Tbl(n) ::net::ArgSpec{::net::ArgKind::Tbl, #n}
#define RPG_SND_SPEC_OptTbl(n) ::net::ArgSpec{::net::ArgKind::OptTbl, #n}
#define RPG_SND_SPEC_Vals(n) ::net::ArgSpec{::net::ArgKind::Vals, #n}
#define RPG_SND_SPEC_OptVals(n) ::net::ArgSpec{::net::ArgKind::OptVals, #n}
#define RPG_SND_SPEC_Ints(n) ::net::ArgSpec{::net::ArgKind::Ints, #n}
