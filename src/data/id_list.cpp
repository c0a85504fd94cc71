/*
 * Describes the shared int32_t list to scripts under the name IdList.
 */
#include "data/id_list.h"

#include "script/convert.h"

namespace data {

void DescribeIdLists() { script::detail::SharedListClass<int32_t>("IdList"); }

}  // namespace data
