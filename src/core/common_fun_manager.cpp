#include "core/common_fun_manager.h"

#include <algorithm>
#include <utility>

#include "config/csv_table.h"
#include "config/rows/text_tables.h"
#include "config/table_key.h"
#include "data/syn_clock.h"
#include "core/game_manager.h"
#include "data/window_port.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/single_instance.h"
#include "net/tcp_connect.h"

namespace core {

CommonFunManager& CommonFunManager::Instance() { return engine::SingleInstance<CommonFunManager>::Get(); }

const std::shared_ptr<CommonFunManager>& CommonFunManager::SharedInstance() {
  return engine::SingleInstance<CommonFunManager>::Shared();
}

void CommonFunManager::ResetForTests() { engine::SingleInstance<CommonFunManager>::Reset(); }

CommonFunManager::CommonFunManager() : XorKey(config::TableKey()) {
  // The player data's rules (fashion and title expiry, crop counts) read the synchronised clock.
  // The hook goes through Instance(), so it stays right when the instance is replaced; one that
  // is already installed (the hub's own, or a test's) is kept.
  if (!data::SynNowTimeHook()) data::SynNowTimeHook() = [] { return Instance().GetSynNowTime(); };
}

std::string CommonFunManager::GetConfigLoadingTipsByID(int32_t id) const {
  auto row = config::CSVTable<int, DataTables::ConfigLoadingTips>::Instance().getDataById(id);
  return row ? row->content : "NULL";
}

void CommonFunManager::DropConnect() {
  if (!dropAnswer_) {
    dropAnswer_ = [](int button) {
      constexpr int kConfirm = 2;
      if (button == kConfirm) {
        if (GameManager* gm = GameManager::Instance()) gm->backToLogin();
      } else {
        net::TcpConnect::Instance().DropConnect();
      }
    };
  }
  auto row = config::CSVTable<int, DataTables::ConfigText>::Instance().getDataById(307);
  data::Windows().MessageBox(data::MsgBoxStyle::SELECT, row ? row->text : "", "", dropAnswer_);
}

void CommonFunManager::ShowAwardTerms(const std::vector<std::pair<int32_t, int32_t>>& terms) {
  data::Windows().ShowAward(terms);
}

float CommonFunManager::GetZoomValue() {
  if (zoomValue == 0) SetZoomValue();
  return zoomValue;
}

void CommonFunManager::SetZoomValue() {
  zoomValue = 1;
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (e == nullptr) return;
  int longSide = e->application().screenWidth();
  int shortSide = e->application().screenHeight();
  if (longSide < shortSide) std::swap(longSide, shortSide);
  if (shortSide <= 0) return;  // no screen yet: keep 1 rather than divide by zero
  const float ratio = float(longSide) / float(shortSide);
  const float base = ratio < 1.45f ? 852.0f : 640.0f;
  zoomValue = base / float(shortSide);
}

}  // namespace core
