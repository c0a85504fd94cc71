// The text and list fields of configuration rows. A loaded file's cells are copied once into
// an arena that the file's row block owns, and a field is one pointer into it: 8 bytes against
// 32 for a std::string or 24 for a std::vector plus its own allocation. Fields read like their
// standard counterparts (string_view and std::string conversions, comparisons, range-for).
// A field set by hand (tests, code that builds rows) owns its copy; copying a field always
// makes an owning copy, so a copy never outlives nothing.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ranges>
#include <initializer_list>
#include <memory>
#include <new>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace config {

namespace detail {
// Maps in the pages of fresh storage about to be filled, in one call instead of a page fault
// per page; nothing for small blocks or where the system has no such call.
void PrefaultForWriting(void* p, size_t bytes);
}  // namespace detail

// A bump allocator for the cells of one file. Its blocks are freed with it; what lives in it
// is never destroyed one by one (text and lists in it own nothing).
class CellArena {
 public:
  explicit CellArena(size_t expected_bytes = 0)
      : block_size_(std::clamp<size_t>(expected_bytes / 16, kMinBlock, 256 * 1024)) {}
  CellArena(const CellArena&) = delete;
  CellArena& operator=(const CellArena&) = delete;

  // While a text is read into the arena: the text and where the reader is in it (null when
  // done). A new block is then sized for what the rest is expected to take, measured from what
  // the part read so far took, so that a file's cells fill a few large blocks that can be
  // mapped in at once instead of many small ones faulted in page by page.
  void Follow(const char* begin, const char* end, const char* const* at) {
    text_begin_ = begin;
    text_end_ = end;
    at_ = at;
  }

  // Inlined: a file's cells call it by the million.
  [[gnu::always_inline]] void* Allocate(size_t bytes, size_t align) {
    size_t pad = (align - reinterpret_cast<uintptr_t>(cur_) % align) % align;
    if (pad + bytes > left_) [[unlikely]] {
      NewBlock(bytes + align);
      pad = (align - reinterpret_cast<uintptr_t>(cur_) % align) % align;
    }
    char* p = cur_ + pad;
    cur_ = p + bytes;
    left_ -= pad + bytes;
    return p;
  }

  // `bytes` bytes with at least `slack` more after them that may be written over (later
  // allocations take them), so short copies can move whole words.
  [[gnu::always_inline]] char* AllocateWithSlack(size_t bytes, size_t slack) {
    if (bytes + slack > left_) [[unlikely]] NewBlock(bytes + slack);
    char* p = cur_;
    cur_ = p + bytes;
    left_ -= bytes;
    return p;
  }

 private:
  [[gnu::noinline]] void NewBlock(size_t at_least) {
    size_t size = std::max(block_size_, at_least);
    if (at_ && *at_ > text_begin_ && *at_ <= text_end_) {
      // The rest at the rate so far, with a thirty-second more so that a rest a little
      // denser than the start still fits; a rest that does not takes a further, smaller block.
      const double rate = double(taken_ - left_) / double(*at_ - text_begin_);
      const size_t rest = size_t(rate * double(text_end_ - *at_) * (33.0 / 32.0));
      size = std::max({rest, at_least, kMinBlock});
    }
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    cur_ = blocks_.back().get();
    detail::PrefaultForWriting(cur_, size);
    left_ = size;
    taken_ += size;
  }

  static constexpr size_t kMinBlock = 4096;

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* cur_ = nullptr;
  size_t left_ = 0;
  size_t taken_ = 0;  // the blocks' bytes
  size_t block_size_;
  const char* text_begin_ = nullptr;
  const char* text_end_ = nullptr;
  const char* const* at_ = nullptr;
};

// A text cell: a pointer to NUL-terminated characters preceded by their length. A text of
// fewer than 128 bytes in an arena takes one length byte (top bit clear); any other text takes
// four bytes, least significant first, whose last byte (next to the characters) has its top
// bit set, and whose next bit marks storage of its own (freed with the field).
class Text {
 public:
  using script_text = void;  // crosses to scripts as a string
  Text() noexcept : p_(Empty()) {}
  // Explicit from strings, so that `c ? row.name : std::string()` has one meaning.
  explicit Text(std::string_view s) : p_(s.empty() ? Empty() : Make(s, nullptr)) {}
  explicit Text(const std::string& s) : Text(std::string_view(s)) {}
  Text(const char* s) : Text(std::string_view(s)) {}
  Text(const Text& o) : Text(o.view()) {}
  Text(Text&& o) noexcept : p_(std::exchange(o.p_, Empty())) {}
  ~Text() { Release(); }

  Text& operator=(const Text& o) { return *this = o.view(); }
  Text& operator=(Text&& o) noexcept {
    if (this != &o) {
      Release();
      p_ = std::exchange(o.p_, Empty());
    }
    return *this;
  }
  Text& operator=(std::string_view s) {
    const char* p = s.empty() ? Empty() : Make(s, nullptr);
    Release();
    p_ = p;
    return *this;
  }
  Text& operator=(const std::string& s) { return *this = std::string_view(s); }
  Text& operator=(const char* s) { return *this = std::string_view(s); }

  // A text that lives in `arena` (and owns nothing).
  static Text InArena(CellArena& arena, std::string_view s) {
    Text t;
    if (!s.empty()) t.p_ = Make(s, &arena);
    return t;
  }

  // The same, for a text that may be read up to `readable`: short texts are copied in two
  // fixed-size moves instead of a copy of their exact length.
  [[gnu::always_inline]] static Text InArena(CellArena& arena, std::string_view s, const char* readable) {
    Text t;
    const size_t n = s.size();
    if (n == 0) return t;
    if (n <= kWideCopy && readable - s.data() >= ptrdiff_t(kWideCopy)) [[likely]] {
      char* block = arena.AllocateWithSlack(n + 2, kWideCopy);
      block[0] = char(n);
      std::memcpy(block + 1, s.data(), kWideCopy / 2);
      std::memcpy(block + 1 + kWideCopy / 2, s.data() + kWideCopy / 2, kWideCopy / 2);
      block[1 + n] = '\0';
      t.p_ = block + 1;
      return t;
    }
    t.p_ = Make(s, &arena);
    return t;
  }

  const char* data() const noexcept { return p_; }
  const char* c_str() const noexcept { return p_; }
  size_t size() const noexcept {
    const unsigned char h = static_cast<unsigned char>(p_[-1]);
    return (h & 0x80) == 0 ? h : LongHead() & kSizeMask;
  }
  size_t length() const noexcept { return size(); }
  bool empty() const noexcept { return size() == 0; }
  const char* begin() const noexcept { return p_; }
  const char* end() const noexcept { return p_ + size(); }
  const char* cbegin() const noexcept { return begin(); }
  const char* cend() const noexcept { return end(); }
  char operator[](size_t i) const noexcept { return p_[i]; }
  char front() const noexcept { return p_[0]; }
  char back() const noexcept { return p_[size() - 1]; }

  std::string_view view() const noexcept { return {p_, size()}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return str(); }

  // The std::string reading operations callers use most; positions as in std::string.
  static constexpr size_t npos = std::string::npos;
  size_t find(std::string_view s, size_t pos = 0) const noexcept { return view().find(s, pos); }
  size_t find(char c, size_t pos = 0) const noexcept { return view().find(c, pos); }
  size_t rfind(std::string_view s, size_t pos = npos) const noexcept { return view().rfind(s, pos); }
  size_t rfind(char c, size_t pos = npos) const noexcept { return view().rfind(c, pos); }
  bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
  bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
  std::string substr(size_t pos = 0, size_t n = npos) const { return std::string(view().substr(pos, n)); }
  int compare(std::string_view s) const noexcept { return view().compare(s); }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const Text& a, const std::string& b) noexcept { return a.view() == b; }
  friend bool operator==(const Text& a, const char* b) noexcept { return a.view() == b; }
  friend std::strong_ordering operator<=>(const Text& a, const Text& b) noexcept { return a.view() <=> b.view(); }
  friend std::strong_ordering operator<=>(const Text& a, std::string_view b) noexcept { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const Text& a, const std::string& b) noexcept { return a.view() <=> std::string_view(b); }
  friend std::strong_ordering operator<=>(const Text& a, const char* b) noexcept { return a.view() <=> std::string_view(b); }

  friend std::string operator+(const Text& a, std::string_view b) { return std::string(a.view()).append(b); }
  friend std::string operator+(std::string_view a, const Text& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const Text& a, const std::string& b) { return std::string(a.view()).append(b); }
  friend std::string operator+(const std::string& a, const Text& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const Text& a, const char* b) { return std::string(a.view()).append(b); }
  friend std::string operator+(const char* a, const Text& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const Text& a, const Text& b) { return std::string(a.view()).append(b.view()); }

  friend std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

 private:
  static constexpr uint32_t kLong = 0x80000000u;
  static constexpr uint32_t kOwned = 0x40000000u;
  static constexpr uint32_t kSizeMask = 0x3fffffffu;
  static constexpr size_t kShortMax = 127;
  static constexpr size_t kWideCopy = 32;

  static const char* Empty() noexcept {
    // A zero length and the NUL that follows it.
    alignas(4) static constexpr char kEmpty[8] = {};
    return kEmpty + 4;
  }
  uint32_t LongHead() const noexcept {
    const auto* b = reinterpret_cast<const unsigned char*>(p_ - 4);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  }
  static const char* Make(std::string_view s, CellArena* arena) {
    if (s.size() > kSizeMask) throw std::length_error("config::Text: too long");
    if (arena && s.size() <= kShortMax) {
      char* block = static_cast<char*>(arena->Allocate(s.size() + 2, 1));
      block[0] = char(s.size());
      std::memcpy(block + 1, s.data(), s.size());
      block[1 + s.size()] = '\0';
      return block + 1;
    }
    char* block = arena ? static_cast<char*>(arena->Allocate(s.size() + 5, 1)) : new char[s.size() + 5];
    const uint32_t head = uint32_t(s.size()) | kLong | (arena ? 0 : kOwned);
    for (int i = 0; i < 4; ++i) block[i] = char(head >> (8 * i));
    std::memcpy(block + 4, s.data(), s.size());
    block[4 + s.size()] = '\0';
    return block + 4;
  }
  void Release() noexcept {
    if ((static_cast<unsigned char>(p_[-1]) & 0x80) && (LongHead() & kOwned)) delete[] (p_ - 4);
  }

  const char* p_;
};

// A list cell: a pointer to elements preceded by their count. Like Text, a list set by hand or
// copied owns its elements; a list in an arena owns nothing.
template <class E>
class List {
  struct Header {
    uint32_t size;
    uint32_t owned;
  };
  static constexpr size_t kHead = std::max(sizeof(Header), alignof(E));

 public:
  using script_list = void;  // crosses to scripts as an array
  using value_type = E;
  using const_iterator = const E*;
  using iterator = const E*;

  List() noexcept : p_(Empty()) {}
  List(std::initializer_list<E> init) : p_(Copy(init.begin(), init.size())) {}
  explicit List(const std::vector<E>& v) : p_(Copy(v.data(), v.size())) {}
  explicit List(std::span<const E> v) : p_(Copy(v.data(), v.size())) {}
  List(const List& o) : p_(Copy(o.data(), o.size())) {}
  List(List&& o) noexcept : p_(std::exchange(o.p_, Empty())) {}
  ~List() { Release(); }

  List& operator=(const List& o) {
    if (this != &o) Reset(Copy(o.data(), o.size()));
    return *this;
  }
  List& operator=(List&& o) noexcept {
    if (this != &o) Reset(std::exchange(o.p_, Empty()));
    return *this;
  }
  List& operator=(std::initializer_list<E> init) {
    Reset(Copy(init.begin(), init.size()));
    return *this;
  }
  List& operator=(const std::vector<E>& v) {
    Reset(Copy(v.data(), v.size()));
    return *this;
  }

  // A list of `n` elements in `arena`, each made by `make(i)` in order.
  template <class Make>
  static List InArena(CellArena& arena, size_t n, Make make) {
    List l;
    if (n == 0) return l;
    char* block = static_cast<char*>(arena.Allocate(kHead + n * sizeof(E), std::max(alignof(E), alignof(Header))));
    Header head{uint32_t(n), 0};
    std::memcpy(block + kHead - sizeof(Header), &head, sizeof head);
    E* elements = reinterpret_cast<E*>(block + kHead);
    for (size_t i = 0; i < n; ++i) new (elements + i) E(make(i));
    l.p_ = elements;
    return l;
  }

  const E* data() const noexcept { return p_; }
  size_t size() const noexcept { return Head().size; }
  bool empty() const noexcept { return size() == 0; }
  const E* begin() const noexcept { return p_; }
  const E* end() const noexcept { return p_ + size(); }
  const E* cbegin() const noexcept { return begin(); }
  const E* cend() const noexcept { return end(); }
  const E& operator[](size_t i) const noexcept { return p_[i]; }
  const E& at(size_t i) const {
    if (i >= size()) throw std::out_of_range("config::List::at");
    return p_[i];
  }
  const E& front() const noexcept { return p_[0]; }
  const E& back() const noexcept { return p_[size() - 1]; }

  std::span<const E> span() const noexcept { return {p_, size()}; }
  operator std::span<const E>() const noexcept { return span(); }
  std::vector<E> vec() const { return std::vector<E>(begin(), end()); }
  operator std::vector<E>() const { return vec(); }

  // For lists built by hand: appends by copying into storage of the list's own.
  void push_back(const E& e) {
    const size_t n = size();
    E* p = Allocate(n + 1);
    size_t made = 0;
    try {
      for (; made < n; ++made) new (p + made) E(p_[made]);
      new (p + n) E(e);
    } catch (...) {
      Destroy(p, made);
      throw;
    }
    Reset(p);
  }
  void clear() noexcept { Reset(Empty()); }

  friend bool operator==(const List& a, const List& b) { return std::ranges::equal(a, b); }
  // Any other range whose elements compare with E: vectors, spans, a vector of strings for
  // a list of text.
  template <std::ranges::input_range R>
    requires(!std::same_as<std::remove_cvref_t<R>, List> &&
             requires(const E& e, const std::ranges::range_value_t<R>& r) { e == r; })
  friend bool operator==(const List& a, const R& b) {
    return std::ranges::equal(a, b);
  }
  friend bool operator==(const List& a, std::initializer_list<E> b) { return std::ranges::equal(a, b); }

 private:
  static const E* Empty() noexcept {
    alignas(std::max_align_t) static constexpr char kEmpty[2 * kHead] = {};
    return reinterpret_cast<const E*>(kEmpty + kHead);
  }
  Header Head() const noexcept {
    Header h;
    std::memcpy(&h, reinterpret_cast<const char*>(p_) - sizeof(Header), sizeof h);
    return h;
  }
  // Storage of its own for n elements, header set, elements not yet made.
  static E* Allocate(size_t n) {
    char* block = static_cast<char*>(::operator new(kHead + n * sizeof(E), std::align_val_t(alignof(std::max_align_t))));
    Header head{uint32_t(n), 1};
    std::memcpy(block + kHead - sizeof(Header), &head, sizeof head);
    return reinterpret_cast<E*>(block + kHead);
  }
  static void Destroy(E* p, size_t made) noexcept {
    for (size_t i = 0; i < made; ++i) p[i].~E();
    ::operator delete(reinterpret_cast<char*>(p) - kHead, std::align_val_t(alignof(std::max_align_t)));
  }
  static const E* Copy(const E* from, size_t n) {
    if (n == 0) return Empty();
    E* p = Allocate(n);
    size_t made = 0;
    try {
      for (; made < n; ++made) new (p + made) E(from[made]);
    } catch (...) {
      Destroy(p, made);
      throw;
    }
    return p;
  }
  void Reset(const E* p) noexcept {
    Release();
    p_ = p;
  }
  void Release() noexcept {
    const Header h = Head();
    if (h.owned) Destroy(const_cast<E*>(p_), h.size);
  }

  const E* p_;
};

}  // namespace config

template <>
struct std::hash<config::Text> {
  size_t operator()(const config::Text& t) const noexcept { return std::hash<std::string_view>()(t.view()); }
};

template <>
struct fmt::formatter<config::Text> : fmt::formatter<std::string_view> {
  auto format(const config::Text& t, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(t.view(), ctx);
  }
};
