// The bounded pattern functions answer exactly as the interpreter's own: each case runs in a
// stock Lua state and in ours, and the results (or errors) are compared.
#include "script/patterns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "script/state.h"

namespace {

// Runs `code` (a chunk returning values) and renders its results, or its error, as one text.
std::string Render(lua_State* L, const std::string& code) {
  // `table.pack` keeps the result count in `r.n`, so nil results hold their place, and turning
  // each value into text first lets `table.concat` accept them. `return ('abc'):find('^a(b)')`
  // renders as "boolean:true|number:1|number:2|string:b"; a case that raises gives
  // "boolean:false|string:" and the message. The type prefix tells the number 1 from the string
  // '1'. The case shares a line with the closing `end`, so it must not end in a Lua line comment.
  const std::string chunk = "local r = table.pack(pcall(function() " + code +
                            " end)) for i = 1, r.n do r[i] = type(r[i]) .. ':' .. tostring(r[i]) end "
                            "return table.concat(r, '|', 1, r.n)";
  // The call runs only if the chunk compiled, and either failure leaves one message on the stack.
  // The inner `pcall` already catches what a case raises, so a case that does not compile ends up
  // here. Both states use the chunk name "case", so positions inside error texts agree.
  if (luaL_loadbufferx(L, chunk.data(), chunk.size(), "=case", "t") != LUA_OK ||
      lua_pcall(L, 0, 1, 0) != LUA_OK) {
    // Copied before the pop, since Lua may free the string once it has left the stack.
    std::string error = lua_tostring(L, -1);
    lua_pop(L, 1);
    return "chunk failed: " + error;
  }
  std::string out = lua_tostring(L, -1);
  lua_pop(L, 1);
  return out;
}

// Nothing here states an expected answer by hand: the stock state supplies it, so a new case is
// just one more line. Both states live through the whole list, so a case should keep its variables
// local.
TEST(Patterns, AnswerAsTheInterpreterDoes) {
  // `lua_close` is the deleter, so the stock state is closed on every way out of the test. Opening
  // the standard libraries gives it the interpreter's own string functions to compare with.
  std::unique_ptr<lua_State, void (*)(lua_State*)> stock(luaL_newstate(), lua_close);
  luaL_openlibs(stock.get());
  script::State ours;
  // For 'hello', a start of -20 is clamped to 1 and finds 'l' at 3; a start of 6, just past the
  // end, still matches the empty pattern and gives 6 and 5; a start of 10 gives nil. The last two
  // cases run into limits of the matcher: 40 captures are more than the interpreter's default of
  // 32, and 300 optional items nest too deeply.
  const char* cases[] = {
      // find: plain, special, anchored, init (negative, zero, past the end), captures
      "return string.find('hello world', 'o w')",
      "return string.find('hello world', 'o', 6)",
      "return string.find('hello', 'l', -2)", "return string.find('hello', 'l', -20)",
      "return string.find('hello', 'h', 0)", "return string.find('hello', '', 10)",
      "return string.find('hello', '', 6)", "return string.find('a.b', '.', 1, true)",
      "return string.find('a+b', '+', 1, true)", "return string.find('a\\0b', '\\0')",
      "return string.find('a\\0b', 'b', 1, true)", "return ('abc'):find('^b')",
      "return ('abc'):find('^a(b)')", "return ('key = value'):find('(%w+)%s*=%s*(%w+)')",
      "return ('  x'):find('()x()')", "return ('x'):find('')",
      // match: classes, sets, ranges, negations, quantifiers
      "return ('2024-05-06'):match('(%d+)-(%d+)-(%d+)')",
      "return ('Hello World'):match('%u%l+$')", "return ('[tag]'):match('%[(.-)%]')",
      "return ('abc123'):match('[%a]+')", "return ('abc123'):match('[^%a]+')",
      "return ('x-y'):match('[a-z%-]+')", "return ('a]b'):match('[]a]+')",
      "return ('aaa'):match('a-')", "return ('aaa'):match('a-$')", "return ('aaab'):match('a*b')",
      "return ('b'):match('a?b')", "return ('ab'):match('a?b')", "return ('aab'):match('a+')",
      "return ('%d'):match('%%d')", "return ('tab\\there'):match('%s')",
      "return ('punct!'):match('%p')", "return ('\\1x'):match('%c')", "return ('0xFF'):match('%x+$')",
      "return ('A1_'):match('%W')", "return ('a.b'):match('a.b')", "return ('$x'):match('$x')",
      "return ('x$'):match('x$')", "return ('ab'):match('a$b')",
      // balance, frontier, back references, position captures
      "return ('f(a(b)c) d'):match('%b()')", "return ('((x)'):match('%b()')",
      "return ('THE (quick) fox'):find('%f[%a]%a+')", "return ('hello'):match('%f[%l]')",
      "return ('say \"hi\" ok'):match('([\"\\'])(.-)%1')", "return ('abab'):match('(ab)%1')",
      "return ('abc'):match('()b()')", "return ('abc'):match('(a)(b)(c)')",
      "return ('nested'):match('((n)(e))')",
      // gmatch: words, pairs, empty matches, init
      "local t = {} for w in ('one two  three'):gmatch('%a+') do t[#t+1] = w end return table.concat(t, ',')",
      "local t = {} for k, v in ('a=1, b=2'):gmatch('(%w+)=(%w+)') do t[#t+1] = k .. v end return table.concat(t, ',')",
      "local n = 0 for _ in ('abc'):gmatch('') do n = n + 1 end return n",
      "local t = {} for m in ('abc'):gmatch('x*') do t[#t+1] = '<' .. m .. '>' end return table.concat(t)",
      "local t = {} for m in ('hello'):gmatch('l', 4) do t[#t+1] = m end return #t",
      "local t = {} for m in ('^a^a'):gmatch('^a') do t[#t+1] = m end return #t",
      // gsub: strings with %0-%9 and %%, tables, functions, false keeps, counts, anchors
      "return ('hello world'):gsub('o', '0')", "return ('hello world'):gsub('o', '0', 1)",
      "return ('hello'):gsub('', '-')", "return ('abc'):gsub('%w', '%0%0')",
      "return ('hello world'):gsub('(%w+) (%w+)', '%2 %1')", "return ('50%'):gsub('%%', '%%%%')",
      "return ('$name is $age'):gsub('%$(%w+)', {name = 'Ann', age = 7})",
      "return ('$name $none'):gsub('%$(%w+)', {name = 'Ann'})",
      "return ('1 2 3'):gsub('%d', function(d) return d * 2 end)",
      "return ('1 2 3'):gsub('%d', function(d) if d == '2' then return false end return 'x' end)",
      "return ('abc'):gsub('^a', 'A')", "return ('aaa'):gsub('^a', 'A')", "return ('abc'):gsub('x*', '-')",
      "return ('abc'):gsub('()', '%1')", "return ('abc'):gsub('b', 5)", "return ('abc'):gsub('.', {a = 1, b = true})",
      // errors: malformed patterns, bad captures, bad replacements
      "return ('x'):find('%')", "return ('x'):find('[a')", "return ('x'):find('(x')", "return ('x'):find('x)')",
      "return ('x'):match('%1')", "return ('x'):find('%b')", "return ('x'):find('%fx')",
      "return ('x'):gsub('x', '%2')", "return ('x'):gsub('x', '%z')", "return ('x'):gsub('x', {x = {}})",
      "return ('x'):gsub('x', true)", "return string.find(nil, 'x')", "return ('x'):rep(300):find(('(x)'):rep(40))",
      "return ('x'):rep(300):find(('x?'):rep(300) .. 'y')",
  };
  for (const char* code : cases) {
    const std::string expected = Render(stock.get(), code);
    // A mismatch prints the case and the loop goes on, so one run shows every difference.
    EXPECT_EQ(Render(ours.L(), code), expected) << code;
  }
}

}  // namespace
