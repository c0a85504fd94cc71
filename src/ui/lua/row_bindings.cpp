/*
 * Describes to the script layer the small pair and triple structs that list columns hold, so that
 * scripts can read their members by name.
 */
#include "ui/lua/row_bindings.h"

#include "config/cells.h"

namespace ui {

void DescribeRowTerms() {
  // Each described row type calls this function, so the work sits in the initialiser of a static,
  // which the language runs only once even with several threads.
  static const bool done = [] {
    using namespace DataTables;
    script::Class<IntIntTerm>("IntIntTerm", false)
        .value()
        .field("key", &IntIntTerm::key)
        .field("value", &IntIntTerm::value);
    script::Class<IntStrTerm>("IntStrTerm", false)
        .value()
        .field("key", &IntStrTerm::key)
        .field("value", &IntStrTerm::value);
    script::Class<StrIntTerm>("StrIntTerm", false)
        .value()
        .field("key", &StrIntTerm::key)
        .field("value", &StrIntTerm::value);
    script::Class<StrStrTerm>("StrStrTerm", false)
        .value()
        .field("key", &StrStrTerm::key)
        .field("value", &StrStrTerm::value);
    // The quoted names are what scripts write, as in term.x, so changing one breaks the scripts
    // that read it.
    script::Class<TripleIntTerm>("TripleIntTerm", false)
        .value()
        .field("x", &TripleIntTerm::x)
        .field("y", &TripleIntTerm::y)
        .field("z", &TripleIntTerm::z);
    script::Class<TripleFloatTerm>("TripleFloatTerm", false)
        .value()
        .field("x", &TripleFloatTerm::x)
        .field("y", &TripleFloatTerm::y)
        .field("z", &TripleFloatTerm::z);
    script::Class<TripleStrTerm>("TripleStrTerm", false)
        .value()
        .field("x", &TripleStrTerm::x)
        .field("y", &TripleStrTerm::y)
        .field("z", &TripleStrTerm::z);
    // The value only gives the static something to hold.
    return true;
  }();
  (void)done;
}

}  // namespace ui
