// The keyed table: one object per row type that unscrambles and parses its file into rows and
// files each row under the key its key function gives, keeping the order in which keys first
// appeared. Rows are handed out as shared pointers, so a holder keeps its row across a reload.
#pragma once

#include <tsl/ordered_map.h>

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
using RowSink = void (*)(void* table, std::span<const std::string_view> cells,
                         std::span<const int32_t> widths);
// Skips line 1, reads the widths from line 2 and hands every row line to `sink`; false (logged)
// for a file of fewer than two lines. Rows with fewer cells than `columns` need are logged once.
bool ReadRows(LineReader& sr, std::string_view name, std::span<const ColumnInfo> columns,
              RowSink sink, void* table);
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
  using Entry = std::pair<K, std::shared_ptr<const T>>;
  // Entries in one vector (not the default deque), so a loaded table can be trimmed to its size.
  using Map = tsl::ordered_map<K, std::shared_ptr<const T>, std::hash<K>, std::equal_to<K>,
                               std::allocator<Entry>, std::vector<Entry>>;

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
    detail::RowsChanged();
    TableText text(bytes);
    LineReader reader(text.text());
    return LoadTableRaw(reader, name, uselua);
  }

  bool LoadTableRaw(LineReader& sr, std::string_view name, bool uselua) {
    if (!getKey_) return detail::RefuseWithoutKeyFunction(name);
    // All rows of one file live in one block; each handed-out pointer shares that block, so a
    // holder keeps its row (and the file's others) across a reload, and a row costs no
    // allocation and no count of its own.
    // Their text and lists live in the block's arena, so a cell costs no allocation either.
    auto block = std::make_shared<Block>(sr.Rest().size());
    std::vector<T>& rows = block->rows;
    rows.reserve(sr.LinesLeft());
    pending_ = block.get();
    const bool ok = detail::ReadRows(sr, name, ColumnInfosOf<T>(), &AddRow, this);
    pending_ = nullptr;
    // The room was counted from the line ends, so it is near the row count: moving every row
    // to give back a few is not worth it.
    if (rows.capacity() - rows.size() > rows.size() / 8) rows.shrink_to_fit();
    dataDict_->reserve(dataDict_->size() + rows.size());
    for (const T& row : rows) dataDict_->insert_or_assign(getKey_(row), std::shared_ptr<const T>(block, &row));
    dataDict_->shrink_to_fit();
    detail::RowsChanged();
    detail::TableParsed(*this, ok && uselua);  // the script view is the script layer's to build
    return ok;
  }

  std::shared_ptr<const T> getDataById(K id) const {
    auto it = dataDict_->find(id);
    return it == dataDict_->end() ? nullptr : it->second;
  }
  bool containsId(K id) const { return dataDict_->find(id) != dataDict_->end(); }
  int getDataCount() const override { return int(dataDict_->size()); }
  const Map& Data() const { return *dataDict_; }

  void FinalClear() override {
    dataDict_ = std::make_unique<Map>();
    detail::RowsChanged();
  }

  const std::string& Name() const override { return name_; }
  bool uselua() const override { return uselua_; }
  std::span<const ColumnInfo> Columns() const override { return ColumnInfosOf<T>(); }

  void ForEachRow(const std::function<void(int64_t key, const RowRef& row)>& fn) const override {
    for (const auto& [key, row] : *dataDict_) fn(int64_t(key), MakeRef(row));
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

  static void AddRow(void* self, std::span<const std::string_view> cells,
                     std::span<const int32_t> widths) {
    Block& block = *static_cast<CSVTable*>(self)->pending_;
    ReadLine<T>(block.rows.emplace_back(), cells, widths, &block.arena);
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
    explicit Block(size_t bytes) : arena(bytes) {}
    CellArena arena;
    std::vector<T> rows;
  };
  // The block of the file being read, before its rows are filed under their keys.
  Block* pending_ = nullptr;
  GetKey getKey_;
  std::string name_;
  bool uselua_ = false;
};

}  // namespace config
