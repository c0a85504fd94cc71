// The readable form of a layout file, for the pack tool and the sample package's sources:
//   style "" | bg false | record MAIN | preload ATLAS "CommonAtlas"
//   node "Name" GUI_FORM
//     pos 0 0 0 | angle 0 0 0 | size 0 0
//     key LEVEL 1            (the value in the key's encoding; keys and kinds by name or number)
//     script "file" "Class"
//       param "name" STRING "text"
//     node ... end           (children)
//   end
// One statement per line; "#" starts a comment; strings are double-quoted with \" \\ \n escapes.
#pragma once

#include <string>
#include <string_view>

#include "ui/fast_gui.h"

namespace ui {

// Throws LayoutError with the line number of the first bad statement.
LayoutFile LayoutFromText(std::string_view text);
std::string LayoutToText(const LayoutFile& file);

}  // namespace ui
