/*
 * Evaluates keyframed curves and reads them from text. Evaluation relies on keys sorted by time,
 * which the constructor and AddKey both maintain. Evaluate first wraps the time into the key
 * range, then interpolates between the two keys around it. CurveField and ParseCurveKeys build a
 * complete new curve before replacing the old one.
 */
#include "engine/curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/component_fields.h"
#include "engine/object_template.h"

namespace engine {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// A key goes after existing ones of the same time, matching the stable sort above.
void Curve::AddKey(const Keyframe& key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

// Needs at least one key; Evaluate returns before calling it on an empty curve.
float Curve::Wrapped(float time) const {
  const float first = keys_.front().time, last = keys_.back().time, span = last - first;
  if (time >= first && time <= last) return time;
  if (std::isnan(time)) return first;
  const CurveWrap mode = time < first ? preWrapMode : postWrapMode;
  // A curve without a span, or an endless time, can only clamp.
  if (mode == CurveWrap::Clamp || !(span > 0) || !std::isfinite(time))
    return std::clamp(time, first, last);
  if (mode == CurveWrap::Loop) {
    // fmod keeps the sign of the time. With keys from 1 to 3, time 0.5 gives -0.5, then 1.5, and
    // so 2.5.
    float r = std::fmod(time - first, span);
    if (r < 0) r += span;
    return first + r;
  }
  // One period runs there and back. With keys from 1 to 3, time 3.5 gives 2.5 of 4, mirrored to
  // 1.5, and so 2.5.
  float r = std::fmod(time - first, 2 * span);
  if (r < 0) r += 2 * span;
  return first + (r <= span ? r : 2 * span - r);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const float t = Wrapped(time);
  // The first key later than t ends the segment; at or past the last key its value holds.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;  // > 0: b is later than t, a is not
  // An infinite tangent makes a step: the earlier value holds until the next key.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  // Cubic Hermite weights; tangents are slopes per unit of time, hence the factor dt. Halfway from
  // 0.8 to 0 with flat tangents, h00 and h01 are both 0.5 and the result is 0.4.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

bool Number(std::string_view text, float& out) {
  if (text == "inf") return out = INFINITY, true;
  if (text == "-inf") return out = -INFINITY, true;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole piece must be a number, so trailing characters fail, as does an empty piece.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

bool ParseCurveKeys(const std::vector<std::string>& texts, Curve& out, std::string& error) {
  std::vector<Keyframe> keys;
  for (const std::string& text : texts) {
    float part[4];
    size_t from = 0;
    int n = 0;
    for (; n < 4 && from <= text.size(); ++n) {
      size_t to = text.find(':', from);
      if (to == std::string::npos) to = text.size();
      if (!Number(std::string_view(text).substr(from, to - from), part[n])) break;
      from = to + 1;
    }
    // The fourth piece must end the text: "0:0:0:0" has 7 characters and leaves from at 8, while a
    // fifth piece leaves it lower. Only tangents may be infinite.
    if (n != 4 || from != text.size() + 1 || !std::isfinite(part[0]) || !std::isfinite(part[1])) {
      error = "curve key '" + text + "' is not time:value:inTangent:outTangent";
      return false;
    }
    keys.push_back({part[0], part[1], part[2], part[3]});
  }
  out = Curve(std::move(keys));
  return true;
}

void CurveField(Fields& f, std::string_view key, Curve& curve) {
  TemplateFields* t = f.reading();
  if (!t) return;
  std::vector<std::string> texts{"\x01"};  // tells a missing field from an empty list
  t->Get(key, texts);
  // The curve keeps its keys when the field is missing, whereas an empty list goes on and clears
  // them.
  if (texts.size() == 1 && texts[0] == "\x01") return;
  std::string error;
  if (!ParseCurveKeys(texts, curve, error)) t->Fail(error);
}

}  // namespace engine
