/*
 * Gives the chat, friend, NPC, avatar, story and title rows their column lists and compiles their
 * tables. As with the other row sources, the argument type chooses a RowColumns overload, which
 * returns a view of a constant array of name and member pairs. The macro lines then name one field
 * per row type, and that field is not the same for all of them.
 */
#include "config/rows/social_tables.h"

#include "config/table_code.h"

namespace DataTables {

// Pass any ConfigChatBubble pointer, null included; only its type matters, as the function does
// not look at a row.
std::span<const config::Column<ConfigChatBubble>> RowColumns(const ConfigChatBubble*) {
  using R = ConfigChatBubble;
  // The array outlives the call, so callers may keep the span for the life of the program without
  // copying the entries. The name useage is spelled alike in the string and the member.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"desc", &R::desc}, {"useage", &R::useage},
      {"icon", &R::icon}, {"bgicon", &R::bgicon}, {"spindex", &R::spindex},
      {"condition", &R::condition}, {"param", &R::param}, {"getmethod", &R::getmethod},
      {"quality", &R::quality},
  };
  return kColumns;
}

std::span<const config::Column<ConfigFriendHeat>> RowColumns(const ConfigFriendHeat*) {
  using R = ConfigFriendHeat;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"level", &R::level}, {"upExp", &R::upExp}, {"sendVit", &R::sendVit},
  };
  return kColumns;
}

std::span<const config::Column<ConfigNpc>> RowColumns(const ConfigNpc*) {
  using R = ConfigNpc;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"title", &R::title}, {"resourceID", &R::resourceID},
      {"guidePost", &R::guidePost}, {"type", &R::type},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPlayerFrame>> RowColumns(const ConfigPlayerFrame*) {
  using R = ConfigPlayerFrame;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"name", &R::name}, {"icon", &R::icon}, {"sex", &R::sex},
      {"condition", &R::condition}, {"param", &R::param}, {"desc", &R::desc},
      {"getmethod", &R::getmethod}, {"quality", &R::quality}, {"show", &R::show},
  };
  return kColumns;
}

std::span<const config::Column<ConfigPlayerHeadRes>> RowColumns(const ConfigPlayerHeadRes*) {
  using R = ConfigPlayerHeadRes;
  // Both id and param are ordinary entries in this list, but param is the one handed to
  // RPG_TABLE_CODE below, so renaming or removing that member also affects the macro line.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"icon", &R::icon}, {"sex", &R::sex}, {"condition", &R::condition},
      {"param", &R::param}, {"name", &R::name}, {"quality", &R::quality},
  };
  return kColumns;
}

std::span<const config::Column<ConfigStory>> RowColumns(const ConfigStory*) {
  using R = ConfigStory;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"type", &R::type}, {"param", &R::param}, {"skip", &R::skip},
  };
  return kColumns;
}

std::span<const config::Column<ConfigTalk>> RowColumns(const ConfigTalk*) {
  using R = ConfigTalk;
  // herotex with herotex1 and talkername with talkername1 are separate columns bound to separate
  // members; the similar names make it easy to point two strings at the same member, which would
  // compile and leave the other one unfilled.
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"group", &R::group}, {"talker", &R::talker}, {"herotex", &R::herotex},
      {"herotex1", &R::herotex1}, {"talkername", &R::talkername}, {"talkername1", &R::talkername1},
      {"shake", &R::shake}, {"type", &R::type}, {"text", &R::text}, {"dub", &R::dub},
  };
  return kColumns;
}

std::span<const config::Column<ConfigTitle>> RowColumns(const ConfigTitle*) {
  using R = ConfigTitle;
  static const config::Column<R> kColumns[] = {
      {"id", &R::id}, {"rank", &R::rank}, {"name", &R::name}, {"labtype", &R::labtype},
      {"restype", &R::restype}, {"bgIcon", &R::bgIcon}, {"type", &R::type},
      {"keepDay", &R::keepDay}, {"endTime", &R::endTime}, {"attrType", &R::attrType},
      {"attr", &R::attr}, {"getDesc", &R::getDesc},
  };
  return kColumns;
}

}  // namespace DataTables

namespace config {

RPG_TABLE_CODE(ConfigChatBubble, id);
RPG_TABLE_CODE(ConfigFriendHeat, id);
RPG_TABLE_CODE(ConfigNpc, id);
RPG_TABLE_CODE(ConfigPlayerFrame, id);
// This line passes param where the other seven pass id. Do not change it to match its neighbours:
// the table code would then be built on a different field, and id and param need not hold the same
// values.
RPG_TABLE_CODE(ConfigPlayerHeadRes, param);
RPG_TABLE_CODE(ConfigStory, id);
RPG_TABLE_CODE(ConfigTalk, id);
RPG_TABLE_CODE(ConfigTitle, id);

}  // namespace config
