/*
 * Loads, saves and runs three window controls: a clipped scroll view, an area that passes drags on
 * to a scroll view, and items dropped onto each other. OnLoad copies keyed values into the toolkit
 * components and OnSave writes them back. The drag area only stores its target's path in OnLoad
 * and resolves it in OnInit, so OnInit has to come later. A drop travels from UIDragDropInfo as a
 * message to the receiving GUIDragDropItem, which calls the bound script and then removes the
 * panels added for the drag.
 */
#include "ui/controls/scrolls.h"

#include "ui/controls/control_keys.h"

namespace ui {

using controls::Key;

// ---- scroll view ----

void GUIScrollView::Lookup() {
  if (!scrollView) scrollView = gameObject().GetComponentInChildren<toolkit::ScrollView>(false);
  if (!uiPanel) uiPanel = gameObject().GetComponentInChildren<toolkit::Panel>(false);
}

void GUIScrollView::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  toolkit::Panel* p = uiPanel.Get();
  toolkit::ScrollView* sv = scrollView.Get();
  if (p) {
    if (const Value* v = Key(info, KeyType::PANELDEPTH)) p->depth = v->valInt;
    const Value* c = Key(info, KeyType::MOVE);
    const Value* s = Key(info, KeyType::MOVE1);
    // The region takes x, y from MOVE and width, height from MOVE1, and only when both are
    // present: MOVE (0, 10) with MOVE1 (300, 400) gives {0, 10, 300, 400}. One key alone leaves
    // the old region whole.
    if (c && s) p->clipRegion = {c->valVec.x, c->valVec.y, s->valVec.x, s->valVec.y};
  }
  if (sv) {
    if (const Value* v = Key(info, KeyType::PIVOT); v && controls::ValidPivot(v->valInt))
      sv->contentPivot = static_cast<toolkit::Pivot>(v->valInt);
    if (const Value* v = Key(info, KeyType::MOVEMENT); v && v->valInt >= 0 && v->valInt <= 3)
      sv->movement = static_cast<toolkit::ScrollView::Movement>(v->valInt);
    if (const Value* v = Key(info, KeyType::INDEX1)) sv->dragEffect = v->valInt;
  }
  if (p)
    if (const Value* v = Key(info, KeyType::MOVE3)) p->clipSoftness = v->valVec;
  if (const Value* v = Key(info, KeyType::INDEX2))
    if (auto* own = GetComponent<toolkit::Panel>()) own->sortingOrder = v->valInt;
}

CtrlInfo GUIScrollView::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  toolkit::Panel* p = uiPanel.Get();
  toolkit::ScrollView* sv = scrollView.Get();
  if (p) {
    info.Put(KeyType::PANELDEPTH, p->depth);
    info.Put(KeyType::MOVE, glm::vec2(p->clipRegion.x, p->clipRegion.y));
    info.Put(KeyType::MOVE1, glm::vec2(p->clipRegion.z, p->clipRegion.w));
    // MOVE2 is the region's x, y with the scroll offset added: (0, 10) and offset (0, -50) save as
    // (0, -40). The load code above takes the region from MOVE and MOVE1, not from this sum.
    info.Put(KeyType::MOVE2, glm::vec2(p->clipRegion.x, p->clipRegion.y) + p->clipOffset);
  }
  if (sv) {
    info.Put(KeyType::PIVOT, static_cast<int32_t>(sv->contentPivot));
    info.Put(KeyType::MOVEMENT, static_cast<int32_t>(sv->movement));
    info.Put(KeyType::INDEX1, sv->dragEffect);
  }
  if (p) {
    info.Put(KeyType::MOVE3, p->clipSoftness);
    info.Put(KeyType::INDEX2, p->sortingOrder);
  }
  return info;
}

void GUIScrollView::OnClear() {
  GUIControl::OnClear();
  if (toolkit::ScrollView* sv = scrollView.Get()) {
    sv->transform().SetPosition({0, 0, 0});
    // The view's position and its panel's clip offset go back to zero together; resetting one
    // alone would keep part of the last scroll.
    if (auto* own = sv->GetComponent<toolkit::Panel>()) own->clipOffset = {0, 0};
  }
  if (toolkit::Panel* p = uiPanel.Get()) p->depth = 0, p->sortingOrder = 0;
}

void GUIScrollView::SetScrollViewPivot(int t) {
  if (toolkit::ScrollView* sv = scrollView.Get(); sv && controls::ValidPivot(t))
    sv->contentPivot = static_cast<toolkit::Pivot>(t);
}

void GUIScrollView::SetScrollViewSize(int x, int y) {
  if (toolkit::Panel* p = uiPanel.Get()) p->clipRegion.z = static_cast<float>(x), p->clipRegion.w = static_cast<float>(y);
}

// ---- drag forwarding area ----

void GUIDragScrollView::Lookup() {
  engine::GameObject& o = gameObject();
  if (!dragsv) dragsv = o.GetComponentInChildren<toolkit::DragScrollView>(true);
  if (!boxCol) boxCol = o.GetComponentInChildren<toolkit::BoxCollider>(true);
  if (!widget) widget = o.GetComponentInChildren<toolkit::Widget>(true);
}

void GUIDragScrollView::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  Lookup();
  if (const Value* v = Key(info, KeyType::BIND2)) targetName = v->valStr;
  if (toolkit::BoxCollider* b = boxCol.Get()) {
    if (const Value* v = Key(info, KeyType::VECTOR3_1)) b->center = v->valVec3;
    if (const Value* v = Key(info, KeyType::VECTOR3_2)) b->size = v->valVec3;
  }
  if (toolkit::Widget* w = widget.Get()) {
    if (const Value* v = Key(info, KeyType::MOVE2)) controls::SetSize(*w, v->valVec);
    if (const Value* v = Key(info, KeyType::INDEX2)) w->depth = v->valInt;
  }
}

void GUIDragScrollView::OnDragMessage(const engine::MessageArg& arg) {
  const auto* delta = std::any_cast<glm::vec2>(&arg);
  if (toolkit::DragScrollView* d = dragsv.Get(); d && delta) d->OnDrag(*delta);
}

void GUIDragScrollView::OnInit(engine::GameObject* root) {
  // A path of "/" stands for the root itself; other paths are looked up from the root. One that is
  // not found leaves messTarget as it was, and the forwarder is then linked through that.
  if (targetName.empty() || !root) return;
  if (targetName == "/") {
    messTarget = root;
  } else if (engine::Transform* t = root->transform().Find(targetName)) {
    messTarget = &t->gameObject();
  }
  engine::GameObject* target = messTarget.Get();
  if (toolkit::DragScrollView* d = dragsv.Get(); d && target)
    d->scrollView = target->GetComponentInChildren<toolkit::ScrollView>(true);
}

CtrlInfo GUIDragScrollView::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  // The path is worked out anew from the linked object, not copied from targetName, so without a
  // live target this method writes no BIND2.
  if (engine::GameObject* t = messTarget.Get()) info.Put(KeyType::BIND2, PathFromRoot(root, *t));
  if (toolkit::BoxCollider* b = boxCol.Get()) {
    info.Put(KeyType::VECTOR3_1, b->center);
    info.Put(KeyType::VECTOR3_2, b->size);
  }
  if (!widget) widget = gameObject().GetComponentInChildren<toolkit::Widget>(true);
  if (toolkit::Widget* w = widget.Get()) {
    info.Put(KeyType::MOVE2, controls::LocalSize(*w));
    info.Put(KeyType::INDEX2, w->depth);
  }
  return info;
}

void GUIDragScrollView::OnClear() {
  GUIControl::OnClear();
  if (toolkit::DragScrollView* d = dragsv.Get()) d->scrollView = nullptr;
}

// ---- drag and drop ----

void UIDragDropInfo::StartDragging() {
  DragDropItem::StartDragging();
  if (auto* item = GetComponent<GUIDragDropItem>()) item->StartDrag();
}

void UIDragDropInfo::OnDragDropRelease(engine::GameObject* surface) {
  // The message can run the item's script, which may destroy this object; the handle tells whether
  // members can still be used afterwards.
  engine::Handle<UIDragDropInfo> self(this);
  if (surface) {
    // A surface without a GUIDragDropItem sends the message back to the dragged object, which is
    // then both receiver and argument. With no surface no message goes out, yet the collider and
    // end steps below still run.
    engine::GameObject* receiver = surface->GetComponent<GUIDragDropItem>() ? surface : &gameObject();
    receiver->SendMessage(messageHandler, engine::MessageArg(&gameObject()));
  }
  if (!self) return;
  if (auto* box = GetComponent<toolkit::BoxCollider>()) box->SetEnabled(true);
  OnDragDropEnd();
}

void UIDragDropInfo::OnDragDropEnd() {
  DragDropItem::OnDragDropEnd();
  if (auto* item = GetComponent<GUIDragDropItem>()) item->DragDropEnd();
}

GUIDragDropItem::GUIDragDropItem() {
  type = GUIType::GUI_DRAGDROPITEM;
  // This name has to equal UIDragDropInfo::messageHandler, or a drop no longer arrives here.
  RegisterMessage("OnDragDropReleaseToLua", &GUIDragDropItem::OnReleaseMessage);
}

void GUIDragDropItem::OnReleaseMessage(const engine::MessageArg& arg) {
  if (auto* const* obj = std::any_cast<engine::GameObject*>(&arg)) OnDragDropReleaseToLua(*obj);
}

void GUIDragDropItem::Awake() {
  GUIControl::Awake();
  if (!boxCollider) boxCollider = GetComponent<toolkit::BoxCollider>();
}

void GUIDragDropItem::OnLoad(const CtrlInfo& info, engine::GameObject* root) {
  GUIControl::OnLoad(info, root);
  if (!boxCollider) boxCollider = GetComponent<toolkit::BoxCollider>();
  if (toolkit::BoxCollider* b = boxCollider.Get()) {
    // Here VECTOR3_1 is the size and VECTOR3_2 the centre, the reverse of GUIDragScrollView;
    // OnSave below keeps the same order.
    if (const Value* v = Key(info, KeyType::VECTOR3_1)) b->size = v->valVec3;
    if (const Value* v = Key(info, KeyType::VECTOR3_2)) b->center = v->valVec3;
  }
  if (UIDragDropInfo* d = uiDragDropInfo.Get()) {
    if (const Value* v = Key(info, KeyType::SHOW1)) d->cloneOnDrag = v->valBool;
    if (const Value* v = Key(info, KeyType::INDEX1); v && v->valInt >= 0 && v->valInt <= 3)
      d->restriction = static_cast<toolkit::DragDropItem::Restriction>(v->valInt);
  }
  if (toolkit::Widget* w = uiwidget.Get())
    if (const Value* v = Key(info, KeyType::UILABELDEPTH)) w->depth = v->valInt;
}

CtrlInfo GUIDragDropItem::OnSave(engine::GameObject* root, std::vector<GUILoadInfo>& preloads) {
  CtrlInfo info = GUIControl::OnSave(root, preloads);
  if (toolkit::BoxCollider* b = boxCollider.Get()) {
    info.Put(KeyType::VECTOR3_1, b->size);
    info.Put(KeyType::VECTOR3_2, b->center);
  }
  if (UIDragDropInfo* d = uiDragDropInfo.Get()) {
    info.Put(KeyType::SHOW1, d->cloneOnDrag);
    info.Put(KeyType::INDEX1, static_cast<int32_t>(d->restriction));
  }
  if (toolkit::Widget* w = uiwidget.Get()) info.Put(KeyType::UILABELDEPTH, w->depth);
  return info;
}

void GUIDragDropItem::BindDrop() {
  // Without a target or its script component ondrop stays as it is; OnDragDropReleaseToLua tries
  // again when a drop finds it unbound.
  engine::GameObject* target = messageTarget.Get();
  if (auto* s = target ? target->GetComponent<LuaPlusBehaviour>() : nullptr)
    ondrop = LuaPlusDelegate(dropHandler, s->LuaObject());
}

void GUIDragDropItem::OnInit(engine::GameObject* root) {
  BindDrop();
  GUIControl::OnInit(root);
}

void GUIDragDropItem::OnClear() {
  ondrop = {};
  GUIControl::OnClear();
}

void GUIDragDropItem::OnDragDropReleaseToLua(engine::GameObject* obj) {
  if (!ondrop.luaObject.Valid()) BindDrop();
  if (!ondrop.luaObject.Valid() || !obj || obj->transform().childCount() == 0) return;
  // The script may destroy either object, so both are held by handles and tested again before
  // their panels are removed. When an item is its own receiver, both handles mean one object, and
  // the second DragDropEndClear finds the panel already gone.
  engine::Handle<engine::GameObject> dragged(obj), self(&gameObject());
  if (ondrop.HasFunction()) SafeCall(ondrop, dragged, self);
  if (auto* item = dragged ? dragged->GetComponent<GUIDragDropItem>() : nullptr) item->DragDropEndClear();
  if (self) DragDropEndClear();
}

void GUIDragDropItem::StartDrag() {
  engine::Transform& t = transform();
  if (t.childCount() == 0) return;
  engine::GameObject& first = t.GetChild(0)->gameObject();
  // A hidden child has to stay hidden, and the off and on switch below would end by showing it.
  if (!first.activeSelf()) return;
  toolkit::Panel* parent = GetComponentInParent<toolkit::Panel>();
  toolkit::Panel* own = first.GetComponent<toolkit::Panel>();
  if (!own) own = first.AddComponent<toolkit::Panel>();
  // The child gets a panel ranked above its surroundings: under a panel with depth 3 and sorting
  // order 2 it has 53 and 3, with no parent panel 50 and 1.
  own->depth = (parent ? parent->depth : 0) + 50;
  own->sortingOrder = (parent ? parent->sortingOrder : 0) + 1;
  // Switching off and on comes after the panel is set up, so whatever reacts to activation meets
  // the new panel.
  first.SetActive(false);
  first.SetActive(true);
}

void GUIDragDropItem::DragDropEndClear() {
  engine::Transform& t = transform();
  if (t.childCount() == 0) return;
  // Destroyed at once, so that a StartDrag right after this adds a fresh panel instead of reusing
  // a dying one.
  if (auto* p = t.GetChild(0)->gameObject().GetComponent<toolkit::Panel>()) engine::DestroyImmediate(p);
}

}  // namespace ui
