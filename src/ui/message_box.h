// The one modal question box: a text, an optional title, up to three buttons or a tap-anywhere
// button, and one callback told which button was pressed.
#pragma once

#include <functional>
#include <string>

#include "script/ref.h"
#include "ui/gui_control.h"

namespace ui {

// The values are bit sets read by BtnSwitch: 1 is confirmbtn, 2 cancelbtn, 4 closeBtn. SELECT is 1
// + 2 = 3, INFO 1 + 4 = 5 and CHECK all three, 7.
enum class MsgBoxStyle : int { EMPTY = 0, OK = 1, CANCEL = 2, SELECT = 3, CLOSE = 4, INFO = 5, CHECK = 7 };

class MessageBoxUI : public engine::Cloneable<MessageBoxUI, GUIControl> {
 public:
  // The numbers handed to the callback. They are not the style's bit positions: confirmbtn is bit
  // 0 of a style but reports 2.
  enum BTNTYPE { closeBtn = 0, cancelbtn = 1, confirmbtn = 2, gapBtn = 3 };
  using funccallback = std::function<void(int)>;

  MessageBoxUI();
  void Describe(engine::Fields& f) { f.Name("MessageBoxUI"); }
  static MessageBoxUI* Instance() { return instance_.Get(); }

  void SetInit();
  void Show(int style, const std::string& content, funccallback func);
  void Show(int style, const std::string& content, const std::string& tittle, funccallback func);
  void Show(int style, const std::string& content, const script::Function& func);
  void Show(int style, const std::string& content, const std::string& tittle,
            const script::Function& func);
  void Show(int style, const std::string& content, const std::string& tittle);
  void OnClickObject(engine::GameObject* obj);
  // Tests one bit of the style; the remainder by 32 keeps the shift below 32. For style 5, index 1
  // gives 5 >> 1 = 2, whose low bit is 0, so there is no cancelbtn.
  static bool BtnSwitch(int style, int index) {
    return (static_cast<unsigned>(style) >> (static_cast<unsigned>(index) % 32)) & 1u;
  }
  static funccallback FromLua(const script::Function& fn);

  script::Function luafunc;
  funccallback funcall;

 private:
  void ShowSteps(int style, const std::string& content, const std::string* tittle);
  void OnClickMessage(const engine::MessageArg& arg);
  static engine::Handle<MessageBoxUI> instance_;
};

}  // namespace ui
