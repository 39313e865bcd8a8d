// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "postal/detail/text_head.h"

namespace postal {

// One town of a county: its name and its three-digit code.
struct LookupEntry {
  constexpr LookupEntry(std::string_view name, std::string_view code)
      : name(name), code(code), head_(detail::TextHead(name)) {}

  std::string_view name;
  std::string_view code;

 private:
  friend struct detail::Heads;
  std::uint64_t head_;
};

// One county or city with its towns, in the order the town box offers them.
struct CountyRecord {
  constexpr CountyRecord(std::string_view name, std::span<const LookupEntry> entries)
      : name(name), entries(entries), head_(detail::TextHead(name)) {}

  std::string_view name;
  std::span<const LookupEntry> entries;

 private:
  friend struct detail::Heads;
  std::uint64_t head_;
};

// The town names of one county, in order; a plain range so it needs no range adaptors.
class TownNames {
 public:
  class iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    explicit iterator(const LookupEntry* entry) : entry_(entry) {}

    std::string_view operator*() const { return entry_->name; }
    iterator& operator++() {
      ++entry_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++entry_;
      return before;
    }
    bool operator==(const iterator&) const = default;

   private:
    const LookupEntry* entry_ = nullptr;
  };

  explicit TownNames(std::span<const LookupEntry> entries) : entries_(entries) {}

  iterator begin() const { return iterator(entries_.data()); }
  iterator end() const { return iterator(entries_.data() + entries_.size()); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::span<const LookupEntry> entries_;
};

// The 26 counties and cities in the county box's order.
std::span<const CountyRecord> PostalDirectory();

// The county whose name is exactly `text`, or null.
const CountyRecord* FindCounty(std::string_view text);

// The county's town list, first name first.
TownNames CountyTowns(const CountyRecord& county);

// The code of the county's town named exactly `town`, if it has one.
std::optional<std::string_view> TownCode(const CountyRecord& county, std::string_view town);

}  // namespace postal
