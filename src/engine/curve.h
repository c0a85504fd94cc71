// Keyframed float curves: keys in time order, cubic Hermite segments between them from each key's
// out tangent and the next key's in tangent (value per second), and a wrap mode for times before
// the first key and after the last. An infinite tangent holds the segment at its first key's
// value (a step). An empty curve evaluates to 0, a single key to its value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

enum class CurveWrap { Clamp, Loop, PingPong };

class Curve {
 public:
  Curve() = default;
  // The keys are put in time order; keys at one time keep their given order.
  explicit Curve(std::vector<Keyframe> keys);

  // Inserted after every key at or before its time.
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  float Evaluate(float time) const;

  CurveWrap preWrapMode = CurveWrap::Clamp;
  CurveWrap postWrapMode = CurveWrap::Clamp;

 private:
  // The time brought into the keys' span by the wrap mode of its side.
  float Wrapped(float time) const;
  std::vector<Keyframe> keys_;
};

// A template gives a curve as its keys, "time:value:inTangent:outTangent" each (tangents may be
// "inf" or "-inf"); a malformed key fails the read. A missing field keeps the curve.
void CurveField(Fields& f, std::string_view key, Curve& curve);
// The same reading for one list of texts; false with `error` set on a malformed key.
bool ParseCurveKeys(const std::vector<std::string>& texts, Curve& out, std::string& error);

}  // namespace engine
