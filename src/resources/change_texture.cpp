/*
 * Finds the widget a component drives and changes its texture, material or tint. The methods that
 * need a cached asset start a routine and return, so the picture may change only after a load has
 * finished. The image name last asked for stays in changeImageName, from which ReChange can apply
 * it again.
 */
#include "resources/change_texture.h"

#include "data/store.h"
#include "resources/game_host.h"
#include "resources/texture_factory.h"

namespace resources {

engine::ITextureSlot* ChangeTexture::Widget() {
  // The search runs again while the handle is empty; the first component that implements
  // ITextureSlot wins, and null is returned when there is none.
  if (!texture)
    for (auto* c : gameObject().GetComponents<engine::Component>())
      if (dynamic_cast<engine::ITextureSlot*>(c)) {
        texture = c;
        break;
      }
  return dynamic_cast<engine::ITextureSlot*>(texture.Get());
}

void ChangeTexture::SetIsSetGray(bool gray) {
  // The flag is stored even without a widget. Gray halves red, green and blue, and alpha stays 1
  // either way.
  texcolor = gray;
  if (auto* w = Widget())
    w->SetColor(gray ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : glm::vec4(1.0f));
}

void ChangeTexture::CheckLoadTex() {
  if (auto* w = Widget())
    if (auto m = w->material()) w->SetMaterial(m->Copy());
  ReChange();
}

void ChangeTexture::ReChange() {
  if (!changeImageName.empty()) GameHost::Instance().Start(ChangeTextures(changeImageName));
}

void ChangeTexture::ChangeTextureValue(const std::string& imagineName) {
  std::string name = GameHost::IconToChange(imagineName);
  // The converted name is kept, so ReChange can pass it on without converting it a second time.
  changeImageName = name;
  Widget();
  GameHost::Instance().Start(ChangeTextures(name));
}

// An item id shows its icon (the store's icon name by id range), not its display name.
void ChangeTexture::ChangeTextureValue(int32_t imageID) { ChangeTextureValue(data::store::GetItemName(imageID)); }

engine::Routine ChangeTexture::ChangeTextures(engine::Handle<ChangeTexture> self,
                                              std::string imagineName) {
  TextureFactory& cache = TextureFactory::Instance();
  if (!cache.CheckImage(imagineName)) co_await cache.LoadTexture(imagineName, true);
  // The component may have been destroyed during the wait, so the handle is tested before the
  // widget is touched.
  if (!self) co_return;
  if (auto* w = self->Widget()) w->SetMainTexture(cache.GetTexture(imagineName));
}

void ChangeTexture::ChangeMatValue(const std::string& matName) {
  GameHost::Instance().Start(ChangeMat(engine::Handle<ChangeTexture>(this), matName));
}

engine::Routine ChangeTexture::ChangeMat(engine::Handle<ChangeTexture> self, std::string matName) {
  TextureFactory& cache = TextureFactory::Instance();
  if (!cache.CheckPackedTex(matName)) co_await cache.LoadPackedTex(matName);
  if (!self) co_return;
  if (auto* w = self->Widget()) {
    w->SetMaterial(nullptr);
    w->SetMaterial(cache.GetPackedTexture(matName));
  }
}

void ChangeTexture::SetMatNil() {
  if (auto* w = Widget()) w->SetMaterial(nullptr);
}

}  // namespace resources
