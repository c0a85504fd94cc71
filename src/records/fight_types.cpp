/*
 * Names a FightResult for display; a number outside the enumeration falls through to "NONE".
 */
#include "records/fight_types.h"

namespace fight {

const char* FightResultName(FightResult r) {
  switch (r) {
    case FightResult::NONE: return "NONE";
    case FightResult::WIN: return "WIN";
    case FightResult::FAIL: return "FAIL";
    case FightResult::NEXT: return "NEXT";
  }
  return "NONE";
}

}  // namespace fight
