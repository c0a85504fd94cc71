/*
 * Drives material properties and a sound's volume from values that change over time. The
 * forwarders copy Mater in Start, let StartMore read or adjust the copy, and write their named
 * fields into it on every Update, so a change to a field reaches the renderer. The curve players
 * instead evaluate their curves at Runtime and then advance it, by RealClock or by frame time.
 */
#include "effects/colour_curve.h"

#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/time.h"

namespace effects {

namespace {
std::string Text(const glm::vec4& c) { return fmt::format("({:g}, {:g}, {:g}, {:g})", c.r, c.g, c.b, c.a); }
}  // namespace

void MaterialForwarder::Start() {
  engine::Renderer* r = OwnRenderer();
  mesh = r;
  if (!Mater) return;
  CopyMater = Mater->Copy();
  if (r) r->SetMaterial(CopyMater);
  StartMore();
  // Taken after StartMore, which may load the colours from the material; taken earlier, that load
  // would look like animation to ReportForwarded.
  startColor1_ = color1, startColor2_ = color2, startFloat_ = MateFloat;
}

// Logs once, at the first departure from the values saved in Start. Properties without a name are
// left out, but a named one is listed even if it is not the one that moved.
void MaterialForwarder::ReportForwarded() {
  if (reported_ || !engine::log::DebugEnabled()) return;
  if (color1 == startColor1_ && color2 == startColor2_ && MateFloat == startFloat_ && !UVMoved()) return;
  reported_ = true;
  std::string written = UVText();
  auto add = [&](const std::string& name, std::string value) {
    if (name.empty()) return;
    written += (written.empty() ? "" : ", ") + name + " " + value;
  };
  add(color1Name, Text(color1));
  add(color2Name, Text(color2));
  add(floatName, fmt::format("{:g}", MateFloat));
  engine::log::Debug("{} on '{}' forwards its animation: {}", TypeName(), gameObject().name(), written);
}

void MaterialForwarder::Update() {
  engine::Renderer* r = mesh.Get();
  if (!r || !CopyMater) return;
  WriteUV();
  if (!color1Name.empty()) CopyMater->SetColor(color1Name, color1);
  if (!color2Name.empty()) CopyMater->SetColor(color2Name, color2);
  if (!floatName.empty()) CopyMater->SetFloat(floatName, MateFloat);
  // Again every frame: a material set on the renderer meanwhile is replaced.
  r->SetMaterial(CopyMater);
  ReportForwarded();
}

void UVForwarder::StartMore() { startOffset_ = UVOffect, startTiling_ = UVTiliing; }

void UVForwarder::WriteUV() {
  if (!UVName.empty()) WriteOffsetTiling(*CopyMater, UVName, UVOffect, UVTiliing);
}

std::string UVForwarder::UVText() const {
  if (UVName.empty()) return {};
  return fmt::format("{} offset ({:g}, {:g}) tiling ({:g}, {:g})", UVName, UVOffect.x, UVOffect.y, UVTiliing.x,
                     UVTiliing.y);
}

// Takes the starting colours from the copy, so the first Update writes back the material's own
// colours unless the fields have changed since.
void ColourForwarder::StartMore() {
  if (!color1Name.empty()) color1 = CopyMater->GetColor(color1Name);
  if (!color2Name.empty()) color2 = CopyMater->GetColor(color2Name);
}

void Animation_ColorChangeTex::Describe(engine::Fields& f) {
  f.Name("Animation_ColorChangeTex");
  engine::TemplateFields* t = f.reading();
  if (!t) return;
  // A marker that tells an absent field from an empty list: if names still holds it, texs stays as
  // it was, while an empty list clears texs.
  std::vector<std::string> names{"\x01"};
  t->Get("texs", names);
  if (names.size() == 1 && names[0] == "\x01") return;
  texs.clear();
  for (std::string& n : names) texs.push_back(std::make_shared<engine::Texture>(std::move(n), 1, 1));
}

void Animation_ColorChangeTex::StartMore() {
  ColourForwarder::StartMore();
  if (texs.empty()) return;
  // The index relies on Range leaving out its upper bound: three textures give 0, 1 or 2.
  const int i = Rng().Range(0, static_cast<int>(texs.size()));
  CopyMater->mainTexture = texs[static_cast<size_t>(i)];
}

void GridForwarder::StartMore() {
  ColourForwarder::StartMore();
  ChangeUV();
}

void GridForwarder::ChangeUV() {
  const GridCell g = ChooseGridCell(U_sum, v_sum);
  newUV_Tilx = g.tiling.x, newUV_Tily = g.tiling.y;
  newUV_offset = g.cell;
  UMove = g.uMove, VMove = g.vMove;
  if (!CopyMater) return;
  CopyMater->SetTextureScale(kMainTex, g.tiling);
  CopyMater->SetTextureOffset(kMainTex, {UMove, VMove});
}

engine::Curve DefaultEffectCurve() { return engine::Curve({{0, 0, 1, 1}, {0, 0, 1, 1}}); }

void RealClock::StartNow() { Nowtime = engine::Time::Current().realtimeAsDouble(); }

// Adds the real time since the previous call, so StartNow must run first. Subtracting in double
// keeps small steps exact enough late in a long run: readings 5000.00 and 5000.02 add 0.02.
float RealClock::Advance(float& runtime) {
  const double now = engine::Time::Current().realtimeAsDouble();
  runtime += static_cast<float>(now - Nowtime);
  Nowtime = now;
  return runtime;
}

void PlayCutInUV::Start() {
  mesh = OwnRenderer();
  clock.StartNow();
}

void PlayCutInUV::Update() {
  if (bAddUOffset) offect.x = UOffsetCurve.Evaluate(Runtime);
  if (bAddVOffset) offect.y = VOffsetCurve.Evaluate(Runtime);
  if (MaterialPtr m = OwnCopy(mesh.Get())) {
    // Tiling starts from the material's present value, so an axis without its flag keeps it; an
    // unflagged offset axis is written from offect instead.
    glm::vec2 tiling = m->GetTextureScale(TexName);
    if (bAddUTiling) tiling.x = UTilingCurve.Evaluate(Runtime);
    if (bAddVTiling) tiling.y = VTilingCurve.Evaluate(Runtime);
    WriteOffsetTiling(*m, TexName, offect, tiling);
  }
  clock.Advance(Runtime);
}

void PlayEffectColor::Start() {
  mesh = GetComponent<engine::MeshRenderer>();
  if (MaterialPtr m = OwnCopy(mesh.Get())) color = m->GetColor(TexName);
}

void PlayEffectColor::Update() {
  // Both arrays follow the r, g, b, a order of color[c]; reordering one alone would drive the
  // wrong channel.
  const bool flags[4] = {bChangeR, bChangeG, bChangeB, bChangeA};
  const engine::Curve* curves[4] = {&RCurve, &GCurve, &BCurve, &ACurve};
  for (int c = 0; c < 4; ++c)
    if (flags[c]) color[c] = curves[c]->Evaluate(Runtime);
  if (MaterialPtr m = OwnCopy(mesh.Get())) m->SetColor(TexName, color);
  Runtime += engine::Time::Current().deltaTime();
}

void PlayCutInVol::Start() {
  sound = GetComponent<toolkit::AudioSource>();
  clock.StartNow();
}

void PlayCutInVol::Update() {
  if (changeVol && sound) sound->volume = VolCurve.Evaluate(Runtime);
  // Comes after the evaluation, so the first frame uses the starting Runtime, and runs even when
  // there is no sound.
  clock.Advance(Runtime);
}

void RegisterColourCurveEffects(engine::ComponentTypes& types) {
  types.Register<Animation_UV>();
  types.Register<Animation_UV_lineRender>();
  types.Register<Animation_UV_skined>();
  types.Register<Animation_UV_trailRender>();
  types.Register<Animation_Color>();
  types.Register<Animation_Color_skined>();
  types.Register<Animation_ColorTrail>();
  types.Register<Animation_ColorChangeTex>();
  types.Register<Animation_ColorRandUV>();
  types.Register<Animation_ColorRandUV_trailRender>();
  types.Register<PlayCutInUV>();
  types.Register<PlayCutInUVLineRender>();
  types.Register<PlayEffectColor>();
  types.Register<PlayCutInVol>();
}

}  // namespace effects
