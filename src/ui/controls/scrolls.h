// Scrolling and dragging controls: the scroll view with its clipping panel, the touch area that
// forwards drags to a scroll view named by path, and items the player drags onto each other.
#pragma once

#include <string>
#include <vector>

#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "ui/gui_control.h"

namespace ui {

class GUIScrollView : public engine::Cloneable<GUIScrollView, GUIControl> {
 public:
  GUIScrollView() { type = GUIType::GUI_SCROLLVIEW; }
  void Describe(engine::Fields& f) { f.Name("GUIScrollView").Handles(scrollView, uiPanel); }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnClear() override;
  void SetScrollViewPivot(int type);
  void SetScrollViewSize(int x, int y);
  void Lookup();

  engine::Handle<toolkit::ScrollView> scrollView;
  engine::Handle<toolkit::Panel> uiPanel;
};

class GUIDragScrollView : public engine::Cloneable<GUIDragScrollView, GUIControl> {
 public:
  // The drags that touches deliver to the area go to its forwarder, which moves the scroll view.
  GUIDragScrollView() {
    type = GUIType::GUI_DRAGSCROLLVIEW;
    RegisterMessage("OnDrag", &GUIDragScrollView::OnDragMessage);
  }
  void Describe(engine::Fields& f) {
    f.Name("GUIDragScrollView");
    f.Handles(dragsv, messTarget, boxCol, widget);
  }
  void Awake() override { GUIControl::Awake(), Lookup(); }
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  // Links the forwarder only; the control binds no script or click of its own.
  void OnInit(engine::GameObject* root) override;
  void OnClear() override;
  void Lookup();

  engine::Handle<toolkit::DragScrollView> dragsv;
  engine::Handle<engine::GameObject> messTarget;
  engine::Handle<toolkit::BoxCollider> boxCol;
  std::string targetName;
  engine::Handle<toolkit::Widget> widget;

 private:
  void OnDragMessage(const engine::MessageArg& arg);
};

class GUIDragDropItem;

// The drag component of a drag-and-drop item: its drop reaches the items' script.
class UIDragDropInfo : public engine::Cloneable<UIDragDropInfo, toolkit::DragDropItem> {
 public:
  void Describe(engine::Fields& f) { f.Name("UIDragDropInfo"); }
  void StartDragging() override;
  void OnDragDropRelease(engine::GameObject* surface) override;
  void OnDragDropEnd() override;
  std::string messageHandler = "OnDragDropReleaseToLua";
};

class GUIDragDropItem : public engine::Cloneable<GUIDragDropItem, GUIControl> {
 public:
  GUIDragDropItem();
  void Describe(engine::Fields& f) {
    f.Name("GUIDragDropItem");
    f.Handles(uiDragDropInfo, boxCollider, uiwidget);
  }
  void Awake() override;
  void OnLoad(const CtrlInfo& info, engine::GameObject* root) override;
  CtrlInfo OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) override;
  void OnInit(engine::GameObject* root) override;
  void OnClear() override;
  // On the receiver: the dragged object `obj` was dropped here.
  void OnDragDropReleaseToLua(engine::GameObject* obj);
  // Raises the first child onto a panel of its own while dragged.
  void StartDrag();
  void DragDropEnd() {}
  void DragDropEndClear();

  engine::Handle<UIDragDropInfo> uiDragDropInfo;
  engine::Handle<toolkit::BoxCollider> boxCollider;
  engine::Handle<toolkit::Widget> uiwidget;
  std::string dropHandler = "OnDrop";
  LuaPlusDelegate ondrop;

 private:
  void OnReleaseMessage(const engine::MessageArg& arg);
  void BindDrop();
};

}  // namespace ui
