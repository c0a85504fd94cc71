// A window manager for the handler tests: windows are open, still loading or hidden, callbacks
// wait for the end of loading (the last one stored wins), and every script call, note, box,
// award line and sound is recorded as text.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/rows/skill_tables.h"
#include "data/player_records.h"
#include "data/ranking_info.h"
#include "handlers/window_calls.h"

namespace handlers::testing {

// Keeps window state in a map and turns what the handlers do into lists a test can compare. A name
// missing from `windows` means no such window; OpenWindow adds it as Loading, and FinishLoading,
// called by the test, makes it Open. Script calls reach `calls` either at once through CallFound
// or through OpenWithCall, whose callback waits in `pending` while the window loads. Both render
// their arguments with Text, so a direct call and a delayed one read the same. The members are
// public so that tests can set up, clear and inspect them directly.
class RecordingWindows : public WindowCalls {
 public:
  using WindowCalls::CloseWindow;
  using WindowCalls::OpenWindow;

  // Hidden windows exist and still take script calls, but do not count as open; Loading ones exist
  // and take none.
  enum class State { Open, Loading, Hidden };

  // Changes the state without touching `opened`, `closed` or `pending`, so test setup leaves no
  // trace in the records. Setting Open this way does not run a waiting callback; FinishLoading
  // does that.
  void Set(const std::string& name, State state) { windows[name] = state; }
  // Loading ends: the window opens and the callback stored last runs.
  void FinishLoading(const std::string& name) {
    windows[name] = State::Open;
    auto it = pending.find(name);
    if (it == pending.end()) return;
    // The callback is moved out and its entry erased before it runs, so a callback that stores
    // another one for the same window, or closes it, cannot disturb the one running.
    auto callback = std::move(it->second);
    pending.erase(it);
    callback();
  }

  bool IsWindowOpen(const std::string& name) override {
    auto it = windows.find(name);
    return it != windows.end() && it->second == State::Open;
  }
  // Returns false and records nothing when the window is unknown or loading, so a test sees a lost
  // call as a missing entry.
  bool CallFound(const std::string& window, const std::string& function, const ScriptArgs& args) override {
    auto it = windows.find(window);
    // A window still loading has no script object yet.
    if (it == windows.end() || it->second == State::Loading) return false;
    calls.push_back(Text(window, function, args));
    return true;
  }
  // The flag and the callback are ignored; waiting calls come from OpenWithCall. The name is
  // recorded on each request, even for a window that is already open. A new window starts Loading,
  // a Hidden one becomes Open at once, and a Loading or Open one keeps its state.
  void OpenWindow(const std::string& name, bool, std::function<void()>) override {
    opened.push_back(name);
    auto it = windows.find(name);
    if (it == windows.end()) windows[name] = State::Loading;
    else if (it->second == State::Hidden) it->second = State::Open;
  }
  void OpenWithCall(const std::string& window, const std::string& function, ArgsAtLoad args) override {
    OpenWindow(window);
    // The arguments are built when the callback runs, not when it is stored, so they reflect the
    // data at the end of loading. An empty result drops the call. The lambda holds `this`, so the
    // recorder has to outlive it.
    auto callback = [this, window, function, args = std::move(args)] {
      if (auto a = args()) calls.push_back(Text(window, function, *a));
    };
    // OpenWindow has just made sure the entry exists, so this lookup adds nothing. Assigning to
    // `pending` replaces an earlier callback: three calls to a loading window leave one line in
    // `calls`, the third.
    if (windows[window] == State::Loading)
      pending[window] = std::move(callback);
    else
      callback();
  }
  // The name is recorded even if no such window exists. Dropping the pending callback means a call
  // waiting for this window is lost, and opening it again starts from Loading.
  void CloseWindow(const std::string& name, bool) override {
    closed.push_back(name);
    windows.erase(name);
    pending.erase(name);
  }
  // A window's open state is set once it exists, unless the test holds it back.
  bool GetOpenState(const std::string& name) override { return windows.count(name) && !openStateUnset.count(name); }
  // True in each of the three states, Loading included, unlike IsWindowOpen.
  bool FindWindow(const std::string& name) override { return windows.count(name) > 0; }
  void OpenRecord(const std::string& name) override { records.push_back(name); }
  // Leaves the single entry "all" instead of one entry per window, and discards waiting callbacks
  // without running them.
  void CloseAllUI() override {
    closed.push_back("all");
    windows.clear();
    pending.clear();
  }
  void DropNewestRecord(const std::string& name) override { records.push_back("drop " + name); }
  void DeleteRecord(const std::string& name) override { records.push_back("delete " + name); }
  void ClosePickerOver(const std::string& picker, const std::string& info, bool showAll) override {
    // CloseWindow appends the picker's name, and the next line extends that same entry, giving for
    // example "Picker over Info showing all". The order matters, because `back()` must be the
    // entry just added.
    CloseWindow(picker);
    closed.back() += " over " + info + (showAll ? " showing all" : "");
  }
  void ShowNote(const std::string& text) override { notes.push_back(text); }
  void MessageBox(MsgBoxStyle style, const std::string& content, const std::string& title,
                  std::function<void(int32_t)> callback) override {
    // The callback is kept with the box, so a test can answer it later by calling it with a button
    // value.
    boxes.push_back({style, content, title, std::move(callback)});
  }
  void ShowAward(const std::vector<std::pair<int32_t, int32_t>>& list) override { awards.push_back(list); }
  void PlaySound(const std::string& key) override { sounds.push_back(key); }
  void AddRollingText(const std::string& text) override { rolling.push_back(text); }

  // A message's list as the window sees it: numbers, or <Type> for each record.
  static std::string ListText(const google::protobuf::Message& m, const std::string& name) {
    const auto* field = m.GetDescriptor()->FindFieldByName(name);
    // An unknown or non-repeated field gives "?", since the reflection calls below require a
    // repeated one.
    if (!field || !field->is_repeated()) return "?";
    const auto* r = m.GetReflection();
    std::string out;
    for (int k = 0; k < r->FieldSize(m, field); ++k) {
      if (k) out += " ";
      switch (field->cpp_type()) {
        case google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE:
          out += "<" + field->message_type()->name() + ">";
          break;
        case google::protobuf::FieldDescriptor::CPPTYPE_INT32: out += std::to_string(r->GetRepeatedInt32(m, field, k)); break;
        case google::protobuf::FieldDescriptor::CPPTYPE_INT64: out += std::to_string(r->GetRepeatedInt64(m, field, k)) + "L"; break;
        // Types without a case of their own show as one "*" per element, so the length can still
        // be checked.
        default: out += "*"; break;
      }
    }
    return out;
  }

  // "Window.Function(a, b)"; message lists handed as the message's own list as &field[...], new
  // number lists handed as list objects as &[1 2]; messages as <Type>, tables of them as {Type}, 64-bit values with L,
  // pair lists as [501:10 10001:2], number lists as [1 2], message lists as [<A> <B>], damage
  // tables as {20001:300}.
  static std::string Text(const std::string& window, const std::string& function, const ScriptArgs& args) {
    std::string out = window + "." + function + "(";
    for (size_t i = 0; i < args.size(); ++i) {
      if (i) out += ", ";
      // Picks the format by the exact type held, so an int32 7 gives "7" and an int64 7 gives
      // "7L". Doubles go through std::to_string and have six decimals: 0.5 reads "0.500000".
      std::visit(
          [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int32_t>) out += std::to_string(v);
            else if constexpr (std::is_same_v<V, int64_t>) out += std::to_string(v) + "L";
            else if constexpr (std::is_same_v<V, double>) out += std::to_string(v);
            else if constexpr (std::is_same_v<V, bool>) out += v ? "true" : "false";
            else if constexpr (std::is_same_v<V, std::string>) out += "\"" + v + "\"";
            else if constexpr (std::is_same_v<V, MessagePtr>) out += "<" + v->GetDescriptor()->name() + ">";
            else if constexpr (std::is_same_v<V, TableOf>) out += "{" + v.message->GetDescriptor()->name() + "}";
            else if constexpr (std::is_same_v<V, Messages>) {
              out += "[";
              // The inner parentheses build a std::string first; without them two character
              // pointers would be added, which does not compile.
              for (size_t k = 0; k < v.size(); ++k) out += (k ? " " : "") + ("<" + v[k]->GetDescriptor()->name() + ">");
              out += "]";
            } else if constexpr (std::is_same_v<V, data::SkillRow>) {
              out += "<ConfigSkill " + std::to_string(v->id) + ">";
            } else if constexpr (std::is_same_v<V, ReplayHolder>) {
              out += "<ArenaFightResult>";
            } else if constexpr (std::is_same_v<V, data::Chats>) {
              out += "[";
              for (size_t k = 0; k < v.size(); ++k) out += (k ? " " : "") + ("\"" + v[k]->message + "\"");
              out += "]";
            } else if constexpr (std::is_same_v<V, data::MiceRanks>) {
              // Rank 1 with 5 of award 10001 reads "#1 10001x5".
              out += "[";
              for (size_t k = 0; k < v.size(); ++k)
                out += (k ? " " : "") + fmt::format("#{} {}x{}", v[k]->rank, v[k]->awardID, v[k]->awardNum);
              out += "]";
            } else if constexpr (std::is_same_v<V, Damages>) {
              out += "{";
              bool first = true;
              for (const auto& [id, dam] : v) out += (first ? "" : " ") + std::to_string(id) + ":" + std::to_string(dam), first = false;
              out += "}";
            } else if constexpr (std::is_same_v<V, data::ListOf>) {
              out += "&" + v.field + "[" + ListText(*v.message, v.field) + "]";
            } else if constexpr (std::is_same_v<V, data::IntsObject>) {
              out += "&[";
              for (size_t k = 0; k < v->size(); ++k) out += (k ? " " : "") + std::to_string((*v)[k]);
              out += "]";
            } else if constexpr (std::is_same_v<V, Ints> || std::is_same_v<V, Longs>) {
              // Elements of either list type are printed without the L suffix, so the text does
              // not tell Ints from Longs.
              out += "[";
              for (size_t k = 0; k < v.size(); ++k) out += (k ? " " : "") + std::to_string(v[k]);
              out += "]";
            } else {
              // Any remaining argument type lands here and must be a list whose elements have
              // `key` and `value`, or this fails to compile.
              out += "[";
              for (size_t k = 0; k < v.size(); ++k)
                out += (k ? " " : "") + std::to_string(v[k].key) + ":" + std::to_string(v[k].value);
              out += "]";
            }
          },
          args[i]);
    }
    return out + ")";
  }

  struct Box {
    MsgBoxStyle style;
    std::string content, title;
    std::function<void(int32_t)> callback;
  };

  std::map<std::string, State> windows;
  std::map<std::string, std::function<void()>> pending;
  // Names listed here report no open state even though the window exists.
  std::set<std::string> openStateUnset;
  std::vector<std::string> calls, opened, closed, notes, sounds, records, rolling;
  std::vector<Box> boxes;
  std::vector<std::vector<std::pair<int32_t, int32_t>>> awards;
};

}  // namespace handlers::testing
