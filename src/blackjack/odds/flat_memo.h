#pragma once
// The memo of the exact analysis: values by a key (a composition of cards
// and a few more bits) in one open-addressed array. A lookup is a probe or two, and an evaluation allocates a
// few arrays rather than a block per entry, which a node-based map then
// frees one by one.
#include <cstdint>
#include <vector>

namespace zelvaro {

struct MemoKey {
  std::uint64_t cards = 0;
  std::uint64_t rest = 0;
  bool operator==(const MemoKey&) const = default;
};

template <typename Value>
class FlatMemo {
 public:
  // The value stored for the key, or none; valid until the next Add.
  const Value* Find(MemoKey key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
      const Entry& e = slots_[i];
      if (!e.used) return nullptr;
      if (e.key == key) return &e.value;
    }
  }

  const Value& Add(MemoKey key, const Value& value) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    std::size_t i = Slot(key);
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask_;
    if (!slots_[i].used) ++size_;
    slots_[i] = Entry{key, value, true};
    return slots_[i].value;
  }

 private:
  struct Entry {
    MemoKey key;
    Value value{};
    bool used = false;
  };

  // Fibonacci hashing: the top bits of the product spread neighbouring keys.
  std::size_t Slot(MemoKey key) const {
    const std::uint64_t mixed = (key.cards ^ (key.rest * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(mixed >> shift_);
  }

  void Grow() {
    std::vector<Entry> old;
    old.swap(slots_);
    const std::size_t size = old.empty() ? 1024 : 2 * old.size();
    slots_.assign(size, Entry{});
    mask_ = size - 1;
    shift_ = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --shift_;
    size_ = 0;
    for (const Entry& e : old) {
      if (e.used) Add(e.key, e.value);
    }
  }

  std::vector<Entry> slots_;
  std::size_t size_ = 0, mask_ = 0;
  int shift_ = 64;
};

}  // namespace zelvaro
