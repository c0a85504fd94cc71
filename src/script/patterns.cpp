// string.find, string.match, string.gmatch and string.gsub with the semantics of Lua 5.4's own,
// except that their work is charged to the running call's instruction bound. The interpreter's
// matcher backtracks without limit inside one native call, where no count hook runs: a pattern
// such as ("a-"):rep(20) .. "b" against a run of "a"s would hold the frame loop for ever.
//
// Every step of the matcher (an entry of `Match`, one repetition tried, one byte scanned by a
// balance or a plain search) counts as one instruction. Errors are raised with lua_error, so
// nothing here may own a C++ object across a call that can raise: plain structs and pointers only.
#include "script/patterns.h"

#include <cctype>
#include <cstddef>
#include <cstring>

#include "script/state.h"

namespace script {
namespace {

constexpr int kMaxDepth = 200;    // the interpreter's own bound of matcher recursion
constexpr int kMaxCaptures = 32;  // and of captures
constexpr char kEsc = '%';
// ')' and ']' are absent, so `string.find(s, ")")` takes the plain search, while `string.match`
// with the same pattern raises "invalid pattern capture".
constexpr const char* kSpecials = "^$*+?.([%-";
// Both markers are negative so that they can't be mistaken for a real capture length, which is 0
// or more.
constexpr ptrdiff_t kUnfinished = -1;
constexpr ptrdiff_t kPosition = -2;
// Steps between two charges: charging costs a lookup of the state's limits.
constexpr int64_t kChargeEvery = 1024;

// The ctype functions are undefined for negative values, and a byte above 127 is negative where
// char is signed. Subject and pattern bytes go through here before they are classified or compared
// by range.
unsigned char U(char c) { return static_cast<unsigned char>(c); }

// State of one search, shared by the mutually recursive matcher functions. `srcInit` is the start
// of the whole subject, not of the search, since position captures and `%f` depend on it. `depth`
// counts down from kMaxDepth; `level` is the number of captures in use, open and closed. `steps`
// holds work not yet charged.
struct MatchState {
  const char* srcInit;
  const char* srcEnd;
  const char* pEnd;
  lua_State* L;
  const char* what;  // the library function, for the bound's error
  int depth;
  int level;
  int64_t steps;
  struct {
    const char* init;
    ptrdiff_t len;
  } capture[kMaxCaptures];
};

void Step(MatchState* ms, int64_t n = 1) {
  ms->steps += n;
  if (ms->steps < kChargeEvery) return;
  const int64_t charged = ms->steps;
  // Cleared before the charge because Charge may raise and not return here, while the state of a
  // `gmatch` iterator outlives the error.
  ms->steps = 0;
  if (State* state = State::From(ms->L)) state->limits().Charge(ms->L, charged, ms->what);
}

const char* Match(MatchState* ms, const char* s, const char* p);

int CheckCapture(MatchState* ms, int l) {
  // Turns the pattern's digit into an index: '1' gives 0. '0' gives -1 and is refused, as is a
  // capture that is still open, such as `(%1)`.
  l -= '1';
  if (l < 0 || l >= ms->level || ms->capture[l].len == kUnfinished)
    return luaL_error(ms->L, "invalid capture index %%%d", l + 1);
  return l;
}

int CaptureToClose(MatchState* ms) {
  // Searching from the newest capture down pairs each ')' with the innermost open '('. In `((a)b)`
  // the first ')' closes capture 1, the second capture 0.
  for (int level = ms->level - 1; level >= 0; level--)
    if (ms->capture[level].len == kUnfinished) return level;
  return luaL_error(ms->L, "invalid pattern capture");
}

// Returns the address just past one single-character item, where a repetition suffix may stand:
// for `[a-z]+` that is the '+'. It checks the item's syntax and reads nothing of the subject.
const char* ClassEnd(MatchState* ms, const char* p) {
  switch (*p++) {
    case kEsc:
      if (p == ms->pEnd) luaL_error(ms->L, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[':
      if (*p == '^') p++;
      // The body runs once before ']' is tested, so a ']' directly after '[' or '[^' is a member
      // of the set: `[]]` matches a ']', and `[]` is malformed.
      do {  // up to the closing ']'
        if (p == ms->pEnd) luaL_error(ms->L, "malformed pattern (missing ']')");
        if (*(p++) == kEsc && p < ms->pEnd) p++;  // an escape such as '%]'
      } while (*p != ']');
      return p + 1;
    default:
      return p;
  }
}

// An upper-case class letter negates its class: `%D` is any character but a digit. Anything that
// is not a class letter stands for itself, which is how `%.` matches a dot.
bool MatchClass(int c, int cl) {
  bool res;
  switch (std::tolower(cl)) {
    case 'a': res = std::isalpha(c); break;
    case 'c': res = std::iscntrl(c); break;
    case 'd': res = std::isdigit(c); break;
    case 'g': res = std::isgraph(c); break;
    case 'l': res = std::islower(c); break;
    case 'p': res = std::ispunct(c); break;
    case 's': res = std::isspace(c); break;
    case 'u': res = std::isupper(c); break;
    case 'w': res = std::isalnum(c); break;
    case 'x': res = std::isxdigit(c); break;
    default: return cl == c;
  }
  return std::isupper(cl) ? !res : res;
}

// `p` is at the '[' of a set and `ec` at its ']'.
bool MatchBracketClass(int c, const char* p, const char* ec) {
  bool sig = true;
  if (*(p + 1) == '^') {
    sig = false;
    p++;
  }
  // The pre-increment steps over the '[' (or the '^') that `p` is on. Leaving the loop means no
  // item matched, hence the inverted result at the end.
  while (++p < ec) {
    if (*p == kEsc) {
      p++;
      if (MatchClass(c, U(*p))) return sig;
    } else if (*(p + 1) == '-' && p + 2 < ec) {
      // A range needs a character after the '-' and before the ']'. In `[a-]` the '-' is last, so
      // it is compared as a plain character on the next round.
      p += 2;
      if (U(*(p - 2)) <= c && c <= U(*p)) return sig;
    } else if (U(*p) == c) {
      return sig;
    }
  }
  return !sig;
}

bool SingleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
  // Keeps the terminating zero at srcEnd from being matched as a character, so `.` or `%c` can't
  // run past the subject.
  if (s >= ms->srcEnd) return false;
  const int c = U(*s);
  switch (*p) {
    case '.': return true;
    case kEsc: return MatchClass(c, U(*(p + 1)));
    case '[': return MatchBracketClass(c, p, ep - 1);
    default: return U(*p) == c;
  }
}

const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
  if (p >= ms->pEnd - 1) luaL_error(ms->L, "malformed pattern (missing arguments to '%%b')");
  if (s >= ms->srcEnd || *s != *p) return nullptr;
  const char b = *p;
  const char e = *(p + 1);
  int open = 1;
  // The closing byte is tested before the opening one, so equal delimiters work: `%b""` ends at
  // the next quote. With `%b()` on "(a(b)c)d", `open` goes 1, 2, 1, 0 and the result points at the
  // 'd'.
  while (++s < ms->srcEnd) {
    Step(ms);
    if (*s == e) {
      if (--open == 0) return s + 1;
    } else if (*s == b) {
      open++;
    }
  }
  return nullptr;
}

// Greedy repetition. For `a*ab` on "aaab" the run is 3 long; the rest `ab` fails after three and
// after two... no
const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  ptrdiff_t i = 0;
  while (SingleMatch(ms, s + i, p, ep)) {
    Step(ms);
    i++;
  }
  // The longest run first, then one repetition fewer each time.
  for (; i >= 0; i--) {
    // The rest of the pattern starts at ep + 1, past the suffix character. At i == 0 it is tried
    // directly at `s`.
    if (const char* res = Match(ms, s + i, ep + 1)) return res;
  }
  return nullptr;
}

// Lazy repetition: the rest of the pattern is tried before each further character is taken, so the
// shortest run that lets the rest match wins.
const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  for (;;) {
    if (const char* res = Match(ms, s, ep + 1)) return res;
    if (!SingleMatch(ms, s, p, ep)) return nullptr;
    s++;  // one repetition more
  }
}

const char* StartCapture(MatchState* ms, const char* s, const char* p, ptrdiff_t what) {
  const int level = ms->level;
  if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
  ms->capture[level].init = s;
  ms->capture[level].len = what;
  ms->level = level + 1;
  const char* res = Match(ms, s, p);
  // Callers such as MaxExpand try again from another position after a failure, so captures must be
  // as they were before the attempt. EndCapture reopens its capture for the same reason.
  if (!res) ms->level--;  // undo the capture
  return res;
}

const char* EndCapture(MatchState* ms, const char* s, const char* p) {
  const int l = CaptureToClose(ms);
  ms->capture[l].len = s - ms->capture[l].init;
  const char* res = Match(ms, s, p);
  if (!res) ms->capture[l].len = kUnfinished;
  return res;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
  l = CheckCapture(ms, l);
  const size_t len = static_cast<size_t>(ms->capture[l].len);
  Step(ms, static_cast<int64_t>(len / 64));
  if (static_cast<size_t>(ms->srcEnd - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0)
    return s + len;
  return nullptr;
}

// The end of the match of pattern `p` at `s`, or null. Patterns and subjects are Lua strings, so
// the byte at pEnd and at srcEnd can be read: it is the terminating zero.
const char* Match(MatchState* ms, const char* s, const char* p) {
  // Entries nest up to kMaxDepth; one more raises. Jumps to `init` use up no depth, so a long run
  // of plain characters costs none.
  if (ms->depth-- == 0) luaL_error(ms->L, "pattern too complex");
  Step(ms);
init:  // tail calls as jumps
  if (p != ms->pEnd) {
    switch (*p) {
      case '(':
        if (*(p + 1) == ')')
          s = StartCapture(ms, s, p + 2, kPosition);
        else
          s = StartCapture(ms, s, p + 1, kUnfinished);
        // StartCapture and EndCapture have already matched the rest of the pattern, so `s` is the
        // final end or null and there is nothing left to loop for. Leave by `break`, not `return`:
        // the depth must be given back at the end.
        break;
      case ')':
        s = EndCapture(ms, s, p + 1);
        break;
      case '$':
        if (p + 1 != ms->pEnd) goto dflt;  // a '$' inside the pattern is a plain character
        s = s == ms->srcEnd ? s : nullptr;
        break;
      case kEsc:
        switch (*(p + 1)) {
          case 'b':
            s = MatchBalance(ms, s, p + 2);
            if (s) {
              p += 4;
              goto init;
            }
            break;
          case 'f': {
            p += 2;
            if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
            const char* ep = ClassEnd(ms, p);
            // Outside the subject both neighbours read as a zero byte, so `%f[%a]` matches before
            // the 'c' of "cat" even at the very start.
            const char previous = s == ms->srcInit ? '\0' : *(s - 1);
            if (!MatchBracketClass(U(previous), p, ep - 1) && MatchBracketClass(U(*s), p, ep - 1)) {
              p = ep;
              goto init;
            }
            s = nullptr;
            break;
          }
          case '0': case '1': case '2': case '3': case '4':
          case '5': case '6': case '7': case '8': case '9':
            s = MatchCapture(ms, s, U(*(p + 1)));
            if (s) {
              p += 2;
              goto init;
            }
            break;
          default:
            goto dflt;
        }
        break;
      default:
      dflt: {
        const char* ep = ClassEnd(ms, p);  // at the optional suffix
        if (!SingleMatch(ms, s, p, ep)) {
          if (*ep == '*' || *ep == '?' || *ep == '-') {  // may match empty
            p = ep + 1;
            goto init;
          }
          s = nullptr;
        } else {
          switch (*ep) {
            case '?':
              if (const char* res = Match(ms, s + 1, ep + 1)) {
                s = res;
              } else {
                p = ep + 1;
                goto init;
              }
              break;
            case '+':
              // One character has already matched, so '+' is that character followed by a greedy
              // run of zero or more.
              s = MaxExpand(ms, s + 1, p, ep);
              break;
            case '*':
              s = MaxExpand(ms, s, p, ep);
              break;
            case '-':
              s = MinExpand(ms, s, p, ep);
              break;
            default:
              s++;
              p = ep;
              goto init;
          }
        }
        break;
      }
    }
  }
  ms->depth++;
  return s;
}

// Capture i as a string (pushing a position capture itself); the whole match when there are no
// captures.
ptrdiff_t GetOneCapture(MatchState* ms, int i, const char* s, const char* e, const char** cap) {
  // Without captures, index 0 stands for the whole match, so `%1` in a replacement equals `%0`,
  // while `%2` raises.
  if (i >= ms->level) {
    if (i != 0) luaL_error(ms->L, "invalid capture index %%%d", i + 1);
    *cap = s;
    return e - s;
  }
  const ptrdiff_t len = ms->capture[i].len;
  *cap = ms->capture[i].init;
  if (len == kUnfinished) luaL_error(ms->L, "unfinished capture");
  if (len == kPosition) lua_pushinteger(ms->L, (ms->capture[i].init - ms->srcInit) + 1);
  return len;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
  const char* cap = nullptr;
  const ptrdiff_t len = GetOneCapture(ms, i, s, e, &cap);
  if (len != kPosition) lua_pushlstring(ms->L, cap, static_cast<size_t>(len));
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
  // A null `s` asks for explicit captures only: `string.find` has already pushed its two positions
  // and wants no whole match added.
  const int n = (ms->level == 0 && s) ? 1 : ms->level;
  luaL_checkstack(ms->L, n, "too many captures");
  for (int i = 0; i < n; i++) PushOneCapture(ms, i, s, e);
  return n;
}

bool NoSpecials(const char* p, size_t len) {
  size_t upto = 0;
  do {
    if (std::strpbrk(p + upto, kSpecials)) return false;
    // strpbrk and strlen stop at a zero byte, so the scan resumes behind it. For "a\0b" (length 3)
    // `upto` goes 0, 2, 4 and both pieces are checked.
    upto += std::strlen(p + upto) + 1;  // the pattern may hold zeros
  } while (upto <= len);
  return true;
}

void Prepare(MatchState* ms, lua_State* L, const char* what, const char* s, size_t ls, const char* p,
             size_t lp) {
  ms->L = L;
  ms->what = what;
  ms->srcInit = s;
  ms->srcEnd = s + ls;
  ms->pEnd = p + lp;
  // `level` and `depth` are not set here: Reprepare must run before each top-level Match. Steps
  // stay out of Reprepare so that they add up over all start positions.
  ms->steps = 0;
}

void Reprepare(MatchState* ms) {
  ms->level = 0;
  ms->depth = kMaxDepth;
}

size_t RelativeStart(lua_Integer pos, size_t len) {
  if (pos > 0) return static_cast<size_t>(pos);
  if (pos == 0) return 1;
  if (pos < -static_cast<lua_Integer>(len)) return 1;
  // The sum wraps around as unsigned arithmetic: position -2 in a string of length 5 gives 4.
  return len + static_cast<size_t>(pos) + 1;
}

const char* PlainFind(MatchState* ms, const char* s, size_t ls, const char* p, size_t lp) {
  if (lp == 0) return s;
  if (lp > ls) return nullptr;
  const char first = *p;
  const char* end = s + (ls - lp) + 1;  // past the last possible start
  while (s < end) {
    const auto* at = static_cast<const char*>(std::memchr(s, first, static_cast<size_t>(end - s)));
    if (!at) return nullptr;
    // Each candidate costs 1 plus 1 for every 64 bytes of the pattern, so a 640-byte pattern costs
    // 11.
    Step(ms, 1 + static_cast<int64_t>(lp / 64));
    if (std::memcmp(at + 1, p + 1, lp - 1) == 0) return at;
    s = at + 1;
  }
  return nullptr;
}

int FindAux(lua_State* L, bool find) {
  size_t ls = 0, lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  const size_t init = RelativeStart(luaL_optinteger(L, 3, 1), ls) - 1;
  // A start just past the last character is still valid and can match empty: for length 3,
  // position 4 searches and position 5 fails.
  if (init > ls) {
    luaL_pushfail(L);
    return 1;
  }
  MatchState ms;
  if (find && (lua_toboolean(L, 4) || NoSpecials(p, lp))) {
    Prepare(&ms, L, "string.find", s, ls, p, lp);
    if (const char* s2 = PlainFind(&ms, s + init, ls - init, p, lp)) {
      lua_pushinteger(L, (s2 - s) + 1);
      lua_pushinteger(L, static_cast<lua_Integer>((s2 - s) + lp));
      return 2;
    }
  } else {
    const char* s1 = s + init;
    const bool anchor = *p == '^';
    if (anchor) {
      p++;
      lp--;
    }
    Prepare(&ms, L, find ? "string.find" : "string.match", s, ls, p, lp);
    do {
      Reprepare(&ms);
      if (const char* res = Match(&ms, s1, p)) {
        if (find) {
          lua_pushinteger(L, (s1 - s) + 1);
          lua_pushinteger(L, res - s);
          return PushCaptures(&ms, nullptr, nullptr) + 2;
        }
        return PushCaptures(&ms, s1, res);
      }
    } while (s1++ < ms.srcEnd && !anchor);
  }
  luaL_pushfail(L);
  return 1;
}

int Find(lua_State* L) { return FindAux(L, true); }
int MatchFn(lua_State* L) { return FindAux(L, false); }

struct GMatchState {
  const char* src;
  const char* p;
  const char* lastMatch;
  MatchState ms;
};

// Upvalues: the subject, the pattern and the GMatchState.
int GMatchStep(lua_State* L) {
  auto* gm = static_cast<GMatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
  // The iterator may be called from another coroutine than the one that created it; results and
  // errors belong to the caller's stack.
  gm->ms.L = L;
  for (const char* src = gm->src; src <= gm->ms.srcEnd; src++) {
    Reprepare(&gm->ms);
    const char* e = Match(&gm->ms, src, gm->p);
    // An empty match where the last match ended is skipped. `%a*` on "abc" yields "abc" once, not
    // an extra "" at the end.
    if (e && e != gm->lastMatch) {
      gm->src = gm->lastMatch = e;
      return PushCaptures(&gm->ms, src, e);
    }
  }
  return 0;
}

int GMatch(lua_State* L) {
  size_t ls = 0, lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  size_t init = RelativeStart(luaL_optinteger(L, 3, 1), ls) - 1;
  lua_settop(L, 2);  // the closure keeps both strings alive
  auto* gm = static_cast<GMatchState*>(lua_newuserdatauv(L, sizeof(GMatchState), 0));
  // The start then lies beyond srcEnd, so the first step's loop doesn't run and the iteration ends
  // at once.
  if (init > ls) init = ls + 1;  // no overflow in s + init
  Prepare(&gm->ms, L, "string.gmatch", s, ls, p, lp);
  gm->src = s + init;
  gm->p = p;
  gm->lastMatch = nullptr;
  lua_pushcclosure(L, GMatchStep, 3);
  return 1;
}

void AddString(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
  lua_State* L = ms->L;
  size_t l = 0;
  const char* news = lua_tolstring(L, 3, &l);
  const char* p;
  while ((p = static_cast<const char*>(std::memchr(news, kEsc, l))) != nullptr) {
    luaL_addlstring(b, news, static_cast<size_t>(p - news));
    p++;  // past the escape
    if (*p == kEsc) {
      luaL_addchar(b, *p);
    } else if (*p == '0') {
      luaL_addlstring(b, s, static_cast<size_t>(e - s));
    } else if (std::isdigit(U(*p))) {
      const char* cap = nullptr;
      const ptrdiff_t len = GetOneCapture(ms, *p - '1', s, e, &cap);
      if (len == kPosition)
        luaL_addvalue(b);
      else
        luaL_addlstring(b, cap, static_cast<size_t>(len));
    } else {
      luaL_error(L, "invalid use of '%c' in replacement string", kEsc);
    }
    // Counts off the text, the '%' and the character after it: for "a%1b", 3 of the 4 bytes are
    // used and "b" remains.
    l -= static_cast<size_t>(p + 1 - news);
    news = p + 1;
  }
  luaL_addlstring(b, news, l);
}

bool AddValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e, int tr) {
  lua_State* L = ms->L;
  switch (tr) {
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int n = PushCaptures(ms, s, e);
      lua_call(L, n, 1);
      break;
    }
    case LUA_TTABLE:
      PushOneCapture(ms, 0, s, e);
      lua_gettable(L, 3);
      break;
    default:  // a number or a string
      AddString(ms, b, s, e);
      return true;
  }
  if (!lua_toboolean(L, -1)) {  // nil or false keeps the original text
    lua_pop(L, 1);
    luaL_addlstring(b, s, static_cast<size_t>(e - s));
    return false;
  }
  if (!lua_isstring(L, -1)) luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
  luaL_addvalue(b);
  return true;
}

int GSub(lua_State* L) {
  size_t srcl = 0, lp = 0;
  const char* src = luaL_checklstring(L, 1, &srcl);
  const char* p = luaL_checklstring(L, 2, &lp);
  const char* lastMatch = nullptr;
  const int tr = lua_type(L, 3);
  // The default is the most matches possible: an empty pattern on "hello" matches 6 times, before
  // each letter and at the end.
  const lua_Integer maxN = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcl) + 1);
  const bool anchor = *p == '^';
  lua_Integer n = 0;
  bool changed = false;
  MatchState ms;
  luaL_Buffer b;
  luaL_argexpected(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                   "string/function/table");
  luaL_buffinit(L, &b);
  if (anchor) {
    p++;
    lp--;
  }
  Prepare(&ms, L, "string.gsub", src, srcl, p, lp);
  while (n < maxN) {
    Reprepare(&ms);
    const char* e = Match(&ms, src, p);
    if (e && e != lastMatch) {
      n++;
      // AddValue must stand first: with `changed` on the left, `||` would skip every replacement
      // after the first change.
      changed = AddValue(&ms, &b, src, e, tr) || changed;
      src = lastMatch = e;
    } else if (src < ms.srcEnd) {
      luaL_addchar(&b, *src++);
    } else {
      break;
    }
    if (anchor) break;
  }
  if (!changed) {
    lua_pushvalue(L, 1);
  } else {
    luaL_addlstring(&b, src, static_cast<size_t>(ms.srcEnd - src));
    luaL_pushresult(&b);
  }
  lua_pushinteger(L, n);
  return 2;
}

}  // namespace

// The string library must already be open, since its table is modified in place. Method calls such
// as `s:find(p)` look in that same table and get these functions too.
void OpenBoundedPatterns(lua_State* L) {
  static const luaL_Reg kFunctions[] = {
      {"find", Find}, {"match", MatchFn}, {"gmatch", GMatch}, {"gsub", GSub}, {nullptr, nullptr}};
  lua_getglobal(L, LUA_STRLIBNAME);  // string
  luaL_setfuncs(L, kFunctions, 0);   // string
  lua_pop(L, 1);                     // (as on entry)
}

}  // namespace script
