// The game manager's channel-SDK operations: when to call the SDK and the ";"-joined texts it is
// given, the switch-account question and the order page of builds without the SDK.
#include <cctype>
#include <initializer_list>
#include <stdexcept>

#include "config/csv_table.h"
#include "config/rows/shop_tables.h"
#include "config/rows/text_tables.h"
#include "core/game_manager.h"
#include "core/record_text.h"
#include "data/database.h"
#include "data/game_data.h"
#include "data/messages.h"
#include "data/player_info.h"
#include "data/window_port.h"
#include "engine/log.h"
#include "engine/web_request.h"
#include "net/tcp_connect.h"
#include "platform/nt_module.h"
#include "proto/Vip.pb.h"

namespace core {
namespace {

// Fields in order, ";" between them, none after the last.
class Fields {
 public:
  // The first_ flag, not an empty out_, decides on the separator, so an empty first value still
  // holds its place: "" then "a" gives ";a".
  Fields& operator<<(const std::string& s) {
    if (!first_) out_ += ';';
    first_ = false;
    out_ += s;
    return *this;
  }
  Fields& operator<<(const char* s) { return *this << std::string(s); }
  template <class N, class = std::enable_if_t<std::is_arithmetic_v<N>>>
  Fields& operator<<(N n) {
    if constexpr (std::is_floating_point_v<N>) return *this << FormatFloat(float(n));
    else return *this << std::to_string(n);
  }
  std::string str() const { return out_; }

 private:
  std::string out_;
  bool first_ = true;
};

// Reads an entry of a list that may be missing or too short, giving 0 in both cases: index 1 of a
// one-entry list is 0. Only the upper bound is tested, so index must not be negative.
template <class List>
auto EntryOr0(const List& list, int index) -> std::remove_cvref_t<decltype(list->Get(0))> {
  return list && index < list->size() ? list->Get(index) : 0;
}

// Holds references, not copies, so it is valid only while Database::game keeps these objects; the
// callers here build one per text and drop it on return.
struct Session {
  data::GameData& game;
  data::PlayerInfo& player;
  const protobuf::PBAreaInfo& area;
};

// The texts need the player data, its player record and the chosen server.
std::optional<Session> CurrentSession() {
  const auto& game = Database::game;
  if (!game || !game->player || !game->selArea) return std::nullopt;
  return Session{*game, *game->player, *game->selArea};
}

}  // namespace

// The texts carry no keys: a value is known only by its position, and the order differs between
// channels. The result is empty without a session and for a channel with no case, such as Local.
std::string GameManager::GetSDKJsonString(const std::string& type) const {
  auto s = CurrentSession();
  if (!s) return {};
  const data::PlayerInfo& p = s->player;
  Fields f;
  switch (platformType) {
    case PlatformType::Palowen:
      f << type << p.pid << p.name << s->area.area() << s->area.name() << p.level << p.vip
        << p.create / 1000 << EntryOr0(p.exAttrs, 1) << p.guiId << p.guiName << EntryOr0(p.money, 1);
      return f.str();
    case PlatformType::Drusket:
    case PlatformType::Fennigate:
      f << type << p.pid << p.name << s->area.area() << s->area.name() << p.guiName << p.level << p.vip
        << EntryOr0(p.money, 1) << s->game.newRole;
      return f.str();
    case PlatformType::Orrel:
    case PlatformType::OrrelIos:
      // The first ten fields repeat the Drusket and Fennigate text in the same order; three more
      // follow.
      f << type << p.pid << p.name << s->area.area() << s->area.name() << p.guiName << p.level << p.vip
        << EntryOr0(p.money, 1) << s->game.newRole << p.guiId << p.role << EntryOr0(p.exAttrs, 0);
      return f.str();
    default:
      return {};
  }
}

std::string GameManager::GetSDKPayJsonString(const protobuf::PBVIPOrderResponse& o) const {
  auto s = CurrentSession();
  if (!s) return {};
  const data::PlayerInfo& p = s->player;
  // Server, card and order travel as one field, joined by commas: area 12, card 3 and order A7
  // give "12,3,A7".
  const std::string combined =
      std::to_string(s->area.area()) + "," + std::to_string(o.card()) + "," + o.order();
  // Answered before the payment lookup because none of its nine fields comes from the row, so this
  // channel needs no row for the card.
  if (platformType == PlatformType::Fennigate) {
    Fields f;
    f << o.card() << s->area.area() << p.pid << p.name << p.level << combined << p.vip << p.curExp
      << p.CurChapterID;
    return f.str();
  }
  // With Fennigate already answered, this lets through 1, 2, 4 and 5, which is why the default
  // case below can stand for Orrel and OrrelIos. A channel numbered 6 would get an empty text
  // until the bound is raised.
  if (platformType == PlatformType::Local || static_cast<int32_t>(platformType) > 5 ||
      static_cast<int32_t>(platformType) < 0)
    return {};
  auto r = config::CSVTable<int, DataTables::ConfigPayment>::Instance().getDataById(o.card());
  if (!r) {
    engine::log::Error("pay order: card {} has no payment row", o.card());
    return {};
  }
  Fields f;
  switch (platformType) {
    case PlatformType::Palowen:
      f << o.card() << r->name << r->disc << r->price << p.pid << p.name << combined << s->area.area()
        << s->area.name() << p.level;
      break;
    case PlatformType::Drusket: {
      // cardType 4 becomes 5, 1 to 3 become 1, and everything else, 0 included, becomes 0.
      const int kind = r->cardType == 4 ? 5 : (r->cardType >= 1 && r->cardType <= 3 ? 1 : 0);
      f << o.card() << r->name << r->name << r->price << 1 << kind << combined << p.pid << p.name
        << s->area.area() << s->area.name() << p.guiName << p.level << p.vip << EntryOr0(p.money, 1);
      break;
    }
    default: {  // Orrel, OrrelIos
      std::string product = r->name;
      int32_t amount = 1;
      // For cardType 0 the product is named by UI text 10001 and the amount is the row's exp, so
      // exp 60 ends the text in ";60"; other cards send their own name and 1. Without the text row
      // the product field is empty but keeps its place.
      if (r->cardType == 0) {
        auto text = config::CSVTable<int, DataTables::ConfigUIText>::Instance().getDataById(10001);
        product = text ? text->text : std::string();
        amount = r->exp;
      }
      f << o.card() << s->area.area() << p.pid << p.name << p.level << combined << p.vip << p.curExp
        << p.CurChapterID << o.order() << r->price << r->disc << s->area.name() << EntryOr0(p.money, 1)
        << p.guiName << product << amount;
      break;
    }
  }
  return f.str();
}

std::string GameManager::GetSDKWebPayJsonString() const {
  switch (platformType) {
    case PlatformType::Palowen:
    case PlatformType::Fennigate:
    case PlatformType::Orrel:
    case PlatformType::OrrelIos: {
      auto s = CurrentSession();
      if (!s) return {};
      Fields f;
      f << s->player.pid << s->player.name << s->area.area() << s->area.name();
      return f.str();
    }
    default:
      return {};
  }
}

// HasSdk() is asked before the module is dereferenced, here and in the calls below.
void GameManager::SendEnterGame(const std::string& type) {
  if (isMob && HasSdk()) ntModule.Get()->EnterGame(GetSDKJsonString(type));
}

void GameManager::SendBuyProduct(const protobuf::PBVIPOrderResponse& response) {
  if (!isMob || !HasSdk()) return;
  const std::string text = GetSDKPayJsonString(response);
  // An order whose text could not be built is not handed to the SDK as an empty purchase.
  if (text.empty()) return;
  ntModule.Get()->buyProduct(text);
}

void GameManager::SendWebBuyProduct() {
  if (isMob && HasSdk()) ntModule.Get()->buyWebProduct(GetSDKWebPayJsonString());
}

void GameManager::StartSdkLogin() {
  if (HasSdk()) ntModule.Get()->login();
}

void GameManager::PlayerLevelUp(int32_t level) {
  if (HasSdk()) ntModule.Get()->LevelUp(std::to_string(level));
}

void GameManager::ChangePlayerName(const std::string& changeName) {
  if (HasSdk()) ntModule.Get()->ChangeName(changeName);
}

void GameManager::SendSDKEvent(const std::string& eventName) {
  if (platformType == PlatformType::Fennigate && HasSdk()) ntModule.Get()->SendSDKEvent(eventName);
}

void GameManager::SwitchAccount() {
  auto row = config::CSVTable<int, DataTables::ConfigText>::Instance().getDataById(306);
  // isChangeGame picks between two wordings of row 306; without the row the question still opens,
  // with an empty text.
  const std::string text = row ? (isChangeGame ? row->Changetip : row->text) : std::string();
  // The callback captures a handle instead of this and resolves it when a button is pressed; a
  // null result ends it without touching the manager.
  engine::Handle<GameManager> self(this);
  data::Windows().MessageBox(data::MsgBoxStyle::SELECT, text, std::string(), [self](int32_t button) {
    GameManager* gm = self.Get();
    if (gm == nullptr || button != 2) return;
    if (gm->HasSdk()) {
      gm->ntModule.Get()->Logout();
    } else {
      gm->backToLogin();
    }
  });
}

std::string GameManager::VipOrderUrl(const std::string& order) const {
  // The host as the connection reads the address, so an IPv6 login server ("[::1]:port") keeps
  // its brackets in the URL.
  std::string host;
  // An address the parser refuses falls back to the part before the first colon, so "host:7000"
  // gives "host"; without a colon, find returns npos and substr keeps the whole text.
  try {
    host = net::ParseLoginUrl(LoginUrl).host;
  } catch (const std::invalid_argument&) {
    host = LoginUrl.substr(0, LoginUrl.find(':'));
  }
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  // The order is a query value: anything but unreserved characters is percent-encoded, so an
  // order text cannot add parameters or change the path.
  std::string query;
  // Bytes are taken as unsigned because std::isalnum needs a non-negative value and c >> 4 must
  // lie in 0 to 15. A space (0x20) becomes %20 and a slash (0x2F) %2F.
  for (unsigned char c : order) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      query.push_back(char(c));
    } else {
      static const char* kHex = "0123456789ABCDEF";
      query += '%';
      query += kHex[c >> 4];
      query += kHex[c & 15];
    }
  }
  return "http://" + host + ":9098/test?order=" + query;
}

// url is taken by value so that the coroutine frame owns it across the suspensions.
engine::Routine GameManager::SendVipOrder(std::string url) {
  auto request = engine::WebRequests::Current().Get(url);
  co_await request;
  if (!request->ok()) {
    data::Windows().MessageBox(data::MsgBoxStyle::EMPTY, request->error(), std::string(), {});
    engine::log::Error("order page: {}", request->error());
  } else {
    data::Windows().MessageBox(data::MsgBoxStyle::EMPTY, request->text(), std::string(), {});
  }
  co_await engine::NextFrame{};
}

}  // namespace core
