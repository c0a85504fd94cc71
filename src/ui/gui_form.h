// The root control of every window: reads the preload list and the control tree, asks the
// window's script which templates to preload, holds its open, open-over and close functions,
// plays the open and close clips, and offsets the depths of its panels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace ui {

enum class GUILevel : int32_t { DEFAULT = 0, POPUP = 1, SHOWUP = 2, SYSTEM = 3, GUIDE = 4, PROGRAM = 5, SIZE = 6 };

// Named clips with a length; playing one only starts the wait for its length.
class FormAnimation : public engine::Cloneable<FormAnimation> {
 public:
  void Describe(engine::Fields& f) { f.Name("Animation"); }
  const float* ClipLength(const std::string& name) const;
  std::vector<std::pair<std::string, float>> clips;
  std::string playing;
};

class GUIForm : public engine::Cloneable<GUIForm, GUIControl> {
 public:
  GUIForm();
  GUIForm(const GUIForm& o);
  void Describe(engine::Fields& f) { f.Name("GUIForm").Handles(formAnim, formPanel, panelList); }

  // Reads preloads are already parsed; loads them, builds the tree and runs the script's
  // load functions.
  static engine::Routine Loading(engine::Handle<GUIForm> form, std::shared_ptr<const LayoutFile> file);

  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  virtual void OnOpen() {}
  virtual void OnOpenOver();
  virtual void OnClose();

  void Open();
  void Close();
  // Tells the native controls of the form's tree (hidden ones included) that the window closes:
  // the last step of the close routine, and all a hidden window's close does.
  void CloseControls();
  void SetOpen();
  void SetPanelDepth(int d);
  void ClearPanelDepth();
  void SetPanelSortOrder(int s);
  void ClearPanelSortOrder();
  int depth() const;
  int SortOrder() const;
  void OnClickMessage(const engine::MessageArg& arg);
  GUIControl* FindControl(const std::string& name) const;
  void SetCallback() {}
  void Unload();
  // Writes the layout file of the live window; false (and a log line) when writing fails.
  bool SaveToFile(const std::string& filename);
  // The file's content in memory.
  std::string SaveToBytes();

  std::string styleName;
  bool addBG = false;
  GUIRecordType recordType = GUIRecordType::RECORD_NONE;
  int loading = 0;
  bool useOpenAnimation = false;
  bool useCloseAnimation = false;
  engine::Handle<FormAnimation> formAnim;
  GUILevel level = GUILevel::DEFAULT;
  LuaPlusDelegate luaOpen, luaClose, luaOpenOver;
  engine::Handle<toolkit::Panel> formPanel;
  std::vector<GUILoadInfo> loadList;
  std::vector<engine::Handle<toolkit::Panel>> panelList;

 private:
  static engine::Routine OpenRoutine(engine::Handle<GUIForm> form, float wait);
  static engine::Routine CloseRoutine(engine::Handle<GUIForm> form, float wait);
  void CloseSteps();
  toolkit::Panel* panel();
};

}  // namespace ui
