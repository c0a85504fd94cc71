// The keyed table: one object per row type that unscrambles and parses its file into rows and
// files each row under the key its key function gives, keeping the order in which keys first
// appeared. Rows are handed out as shared pointers, so a holder keeps its row across a reload.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/columns.h"
#include "config/key_index.h"
#include "config/row_reader.h"
#include "config/table_text.h"
#include "engine/single_instance.h"

namespace config {

// One row of a table seen through its column list, without its row type.
class RowRef {
 public:
  using ValueFn = ColumnValue (*)(const void* row, size_t column);

  RowRef(std::shared_ptr<const void> row, std::span<const ColumnInfo> columns, ValueFn value)
      : row_(std::move(row)), columns_(columns), value_(value) {}

  std::span<const ColumnInfo> Columns() const { return columns_; }
  // Throws std::out_of_range for a column past the row type's last.
  ColumnValue Value(size_t column) const {
    if (column >= columns_.size()) throw std::out_of_range("RowRef::Value: no such column");
    return value_(row_.get(), column);
  }

 private:
  std::shared_ptr<const void> row_;
  std::span<const ColumnInfo> columns_;
  ValueFn value_;
};

// The interface under which tables are registered by name.
class IBaseTable : public std::enable_shared_from_this<IBaseTable> {
 public:
  virtual ~IBaseTable() = default;

  virtual const std::string& Name() const = 0;
  // Unscrambles `bytes` in place with the current table key and parses them.
  virtual bool LoadTable(std::span<uint8_t> bytes) = 0;
  // Whether the script view is to be built as soon as the file has been parsed.
  virtual bool uselua() const = 0;

  // Reflection for script views: the row type's columns, and its rows in enumeration order.
  virtual std::span<const ColumnInfo> Columns() const = 0;
  virtual int getDataCount() const = 0;
  virtual void ForEachRow(const std::function<void(int64_t key, const RowRef& row)>& fn) const = 0;
  virtual std::optional<RowRef> FindRow(int64_t key) const = 0;

  // Empties the table and releases its storage.
  virtual void FinalClear() = 0;

  // Drops rows, name, key function and flag, as if the table had never been used.
  virtual void ResetForTests() = 0;
};

namespace detail {
// The parts of loading that do not depend on the row type, compiled once.

// Unscrambles with the current table key; false (logged) when the key is empty.
bool Unscramble(std::span<uint8_t> bytes, std::string_view name);
bool RefuseWithoutKeyFunction(std::string_view name);
// Tells the parse listener that `table` has read a file (`uselua` only when it succeeded).
void TableParsed(IBaseTable& table, bool uselua);

// Moves whenever any table's rows change or a table object comes or goes, so that lookups
// remembered under an older value (the fight's row caches) are known to be stale.
inline std::atomic<uint64_t> rowsGeneration{1};
inline void RowsChanged() { rowsGeneration.fetch_add(1, std::memory_order_relaxed); }
}  // namespace detail

// The current value of detail::rowsGeneration.
inline uint64_t RowsGeneration() { return detail::rowsGeneration.load(std::memory_order_relaxed); }

// Told after every file a table reads: the script layer drops the view it kept of the old rows
// and, with `uselua`, builds the new one at once. One listener; null removes it.
using TableParsedListener = std::function<void(IBaseTable& table, bool uselua)>;
void SetTableParsedListener(TableParsedListener listener);

template <class K, RowType T>
class CSVTable final : public IBaseTable {
 public:
  using GetKey = std::function<K(const T&)>;
  // The map files a row's number across the table's blocks, not a pointer to it: 8 bytes an
  // entry and about 4 a key for an int key. The shared pointer a caller gets is made from the
  // block on demand.
  using Index = uint32_t;
  using Map = KeyIndex<K>;

  // The rows in key order as (key, shared row) pairs, made as they are read.
  class RowsView {
   public:
    using value_type = std::pair<K, std::shared_ptr<const T>>;
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = RowsView::value_type;
      using difference_type = std::ptrdiff_t;
      using reference = value_type;
      struct Arrow {
        value_type value;
        const value_type* operator->() const { return &value; }
      };
      using pointer = Arrow;

      iterator() = default;
      iterator(const CSVTable* table, typename Map::const_iterator it) : table_(table), it_(it) {}
      value_type operator*() const { return {it_->first, table_->SharedAt(it_->second)}; }
      Arrow operator->() const { return {**this}; }
      iterator& operator++() {
        ++it_;
        return *this;
      }
      iterator operator++(int) {
        iterator old = *this;
        ++it_;
        return old;
      }
      bool operator==(const iterator& other) const { return it_ == other.it_; }

     private:
      const CSVTable* table_ = nullptr;
      typename Map::const_iterator it_;
    };
    using const_iterator = iterator;

    explicit RowsView(const CSVTable& table) : table_(&table) {}
    iterator begin() const { return {table_, table_->dataDict_->begin()}; }
    iterator end() const { return {table_, table_->dataDict_->end()}; }
    size_t size() const { return table_->dataDict_->size(); }
    bool empty() const { return table_->dataDict_->empty(); }

   private:
    const CSVTable* table_;
  };

  // The table object of row type T, made on first use.
  static CSVTable& Instance() { return *SharedInstance(); }
  static const std::shared_ptr<CSVTable>& SharedInstance() { return engine::SingleInstance<CSVTable>::Shared(); }

  IBaseTable& Create(std::string name, GetKey getKey, bool uselua) {
    name_ = std::move(name);
    getKey_ = std::move(getKey);
    uselua_ = uselua;
    return *this;
  }

  bool LoadTable(std::span<uint8_t> bytes) override {
    if (!detail::Unscramble(bytes, name_)) return false;
    return LoadTable(std::span<const uint8_t>(bytes), name_, getKey_, uselua_);
  }

  // Parses bytes that are already unscrambled. `name` and `uselua` are not stored.
  bool LoadTable(std::span<const uint8_t> bytes, std::string_view name, GetKey getKey, bool uselua) {
    getKey_ = std::move(getKey);
    dataDict_->clear();
    blocks_.clear();
    detail::RowsChanged();
    // UTF-8 is checked as the cells are read rather than in a pass of its own.
    TableText text(bytes, TableText::Utf8::kDefer);
    LineReader reader(text.text());
    return LoadRows(reader, name, uselua, !text.checked());
  }

  bool LoadTableRaw(LineReader& sr, std::string_view name, bool uselua) {
    return LoadRows(sr, name, uselua, false);
  }

  std::shared_ptr<const T> getDataById(K id) const {
    const auto* entry = dataDict_->find(id);
    return entry ? SharedAt(entry->second) : nullptr;
  }
  // The row without sharing it: valid until the table is next loaded or cleared.
  const T* FindById(K id) const {
    const auto* entry = dataDict_->find(id);
    return entry ? RowAt(entry->second) : nullptr;
  }
  bool containsId(K id) const { return dataDict_->find(id) != nullptr; }
  int getDataCount() const override { return int(dataDict_->size()); }
  RowsView Data() const { return RowsView(*this); }

  void FinalClear() override {
    dataDict_ = std::make_unique<Map>();
    blocks_ = {};
    detail::RowsChanged();
  }

  const std::string& Name() const override { return name_; }
  bool uselua() const override { return uselua_; }
  std::span<const ColumnInfo> Columns() const override { return ColumnInfosOf<T>(); }

  void ForEachRow(const std::function<void(int64_t key, const RowRef& row)>& fn) const override {
    for (const auto& [key, index] : *dataDict_) fn(int64_t(key), MakeRef(SharedAt(index)));
  }
  std::optional<RowRef> FindRow(int64_t key) const override {
    if (key < int64_t(std::numeric_limits<K>::min()) || key > int64_t(std::numeric_limits<K>::max())) {
      return std::nullopt;
    }
    auto row = getDataById(K(key));
    if (!row) return std::nullopt;
    return MakeRef(row);
  }

  void ResetForTests() override {
    FinalClear();
    name_.clear();
    getKey_ = nullptr;
    uselua_ = false;
  }

 private:
  friend class engine::SingleInstance<CSVTable>;
  CSVTable() : dataDict_(std::make_unique<Map>()) { detail::RowsChanged(); }

 public:
  ~CSVTable() override { detail::RowsChanged(); }

 private:
  static std::shared_ptr<CSVTable> MakeInstance() { return std::shared_ptr<CSVTable>(new CSVTable()); }

  // Reads one file's rows into a new block; `repair_utf8` as for detail::ReadRows.
  bool LoadRows(LineReader& sr, std::string_view name, bool uselua, bool repair_utf8) {
    if (!getKey_) return detail::RefuseWithoutKeyFunction(name);
    // All rows of one file live in one block; each handed-out pointer shares that block, so a
    // holder keeps its row (and the file's others) across a reload, and a row costs no
    // allocation and no count of its own.
    // Their text and lists live in the block's arena, so a cell costs no allocation either.
    const size_t base = blocks_.empty() ? 0 : blocks_.back()->base + blocks_.back()->rows.size();
    auto block = std::make_shared<Block>(sr.Rest().size(), base);
    std::vector<T>& rows = block->rows;
    const size_t lines = sr.LinesLeft();
    rows.reserve(lines);
    detail::PrefaultForWriting(rows.data(), lines * sizeof(T));
    dataDict_->reserve(dataDict_->size() + lines);
    pending_ = block.get();
    const bool ok = detail::ReadRows(sr, name, detail::LayoutOf<T>(), block->arena,
                                     detail::RowSink{this, &BeginRow, &FileRow}, repair_utf8);
    pending_ = nullptr;
    // The room was counted from the line ends, so it is near the row count: moving every row
    // to give back a few is not worth it.
    if (rows.capacity() - rows.size() > rows.size() / 8) rows.shrink_to_fit();
    if (!rows.empty()) blocks_.push_back(std::move(block));
    dataDict_->shrink_to_fit();
    detail::RowsChanged();
    detail::TableParsed(*this, ok && uselua);  // the script view is the script layer's to build
    return ok;
  }

  // A default row at the end of the file's block, for the reader to fill.
  static void* BeginRow(void* self) {
    return &static_cast<CSVTable*>(self)->pending_->rows.emplace_back();
  }
  // Files the row just read, while it is still in the cache.
  static void FileRow(void* self, void* row) {
    CSVTable& table = *static_cast<CSVTable*>(self);
    const Block& block = *table.pending_;
    const Index index = Index(block.base + block.rows.size() - 1);
    table.dataDict_->insert_or_assign(table.getKey_(*static_cast<const T*>(row)), index);
  }

  // The block holding row `index`: nearly always the only one, so look from the last.
  size_t BlockOf(Index index) const {
    size_t b = blocks_.size() - 1;
    while (index < blocks_[b]->base) --b;
    return b;
  }
  const T* RowAt(Index index) const {
    const Block& block = *blocks_[BlockOf(index)];
    return &block.rows[index - block.base];
  }
  std::shared_ptr<const T> SharedAt(Index index) const {
    const std::shared_ptr<Block>& block = blocks_[BlockOf(index)];
    return std::shared_ptr<const T>(block, &block->rows[index - block->base]);
  }

  static ColumnValue ValueAt(const void* row, size_t column) {
    return ValueOf(*static_cast<const T*>(row), ColumnsOf<T>()[column]);
  }
  static RowRef MakeRef(const std::shared_ptr<const T>& row) {
    return RowRef(row, ColumnInfosOf<T>(), &ValueAt);
  }

  // Held by pointer so that naming the table type does not compile the map type.
  std::unique_ptr<Map> dataDict_;
  // One file's rows and the arena of their cells; the rows go first.
  struct Block {
    Block(size_t bytes, size_t first) : arena(bytes), base(first) {}
    CellArena arena;
    size_t base;  // the table-wide number of its first row
    std::vector<T> rows;
  };
  // The blocks the map's rows live in, in the order they were read.
  std::vector<std::shared_ptr<Block>> blocks_;
  // The block of the file being read, before it joins blocks_.
  Block* pending_ = nullptr;
  GetKey getKey_;
  std::string name_;
  bool uselua_ = false;
};

// The row of `id` in T's table, or nullptr when the table has none.
template <class T>
std::shared_ptr<const T> RowById(int32_t id) {
  return CSVTable<int, T>::Instance().getDataById(id);
}

}  // namespace config
