// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// What each key does to a combo box, with its list dropped down or not: one table of cases that
// the tests of every backend of the form layer run with real key presses.
namespace combobox_keys {

enum class Key { Up, Down, PageUp, PageDown, Home, End, F4, AltUp, AltDown, Enter, Escape };

using Events = std::vector<std::string>;

// The items of the box in every case.
inline const std::vector<std::string> kItems = {"臺北市", "基隆市", "台北縣"};

struct Case {
  std::string name;
  int selected;  // the item picked before, or -1
  bool dropped;  // whether the list is dropped down before the keys
  std::vector<Key> keys;
  Events expected;    // "click:TEXT" and "change:TEXT", TEXT being the box's text then
  bool droppedAfter;  // whether the list is dropped down after the keys
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline std::vector<Case> Cases() {
  using enum Key;
  const Events taipei = {"click:臺北市", "change:臺北市"};
  const Events keelung = {"click:基隆市", "change:基隆市"};
  const Events taipeiCounty = {"click:台北縣", "change:台北縣"};
  const auto then = [](Events first, const Events& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  return {
      // Every move of the selection in a dropped list is a pick, and the list stays dropped.
      {"DroppedDownFromNothingPicksTheFirst", -1, true, {Down}, taipei, true},
      {"DroppedUpFromNothingPicksTheFirst", -1, true, {Up}, taipei, true},
      {"DroppedDownDownUp",
       0,
       true,
       {Down, Down, Up},
       then(then(keelung, taipeiCounty), keelung),
       true},
      {"DroppedUpAtTheFirstAndDownAtTheLastPickNothing", 2, true, {Down, PageUp, Up}, taipei, true},
      {"DroppedPageDownAndPageUp", 0, true, {PageDown, PageUp}, then(taipeiCounty, taipei), true},
      // Home and End belong to the edit field.
      {"DroppedHomeAndEndPickNothing", 1, true, {End, Home}, {}, true},
      {"DroppedEndFromNothingPicksNothing", -1, true, {End}, {}, true},
      // Closing the list picks nothing.
      {"EnterClosesTheListAndPicksNothing", 1, true, {Enter}, {}, false},
      {"EscapeClosesTheListAndPicksNothing", 1, true, {Escape}, {}, false},
      {"F4ClosesTheListAndPicksNothing", 1, true, {F4}, {}, false},
      {"AltUpClosesTheListAndPicksNothing", 1, true, {AltUp}, {}, false},
      {"AltDownClosesTheListAndPicksNothing", 1, true, {AltDown}, {}, false},
      // In the closed box, the arrows pick; F4, Alt+Up and Alt+Down drop the list.
      {"ClosedDownDownUp",
       0,
       false,
       {Down, Down, Up},
       then(then(keelung, taipeiCounty), keelung),
       false},
      {"ClosedUpFromNothingPicksTheFirst", -1, false, {Up}, taipei, false},
      {"ClosedPageUpFromNothingPicksTheFirst", -1, false, {PageUp}, taipei, false},
      {"ClosedHomeAndEndPickNothing", 1, false, {Home, End}, {}, false},
      {"ClosedEnterAndEscapePickNothing", 1, false, {Enter, Escape}, {}, false},
      {"AltUpDropsTheListAndPicksNothing", 1, false, {AltUp}, {}, true},
      {"AltDownDropsTheListAndPicksNothing", 1, false, {AltDown}, {}, true},
      {"F4DropsTheListAndPicksNothing", 1, false, {F4}, {}, true},
  };
}

}  // namespace combobox_keys
