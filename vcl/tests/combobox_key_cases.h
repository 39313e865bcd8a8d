// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "vcl/combobox_keys.h"

// What each key does to a combo box, with its list dropped down or not: one table of cases that
// the tests of every backend of the form layer run with real key presses.
namespace combobox_keys {

struct Press {
  vcl::Key key;
  vcl::Modifiers modifiers;
};

using Events = std::vector<std::string>;

// The items of the box in every case.
inline const std::vector<std::string> kItems = {"臺北市", "基隆市", "台北縣"};

struct Case {
  std::string name;
  int selected;  // the item picked before, or -1
  bool dropped;  // whether the list is dropped down before the keys
  std::vector<Press> keys;
  Events expected;           // "click:TEXT" and "change:TEXT", TEXT being the box's text then
  bool droppedAfter;         // whether the list is dropped down after the keys
  bool focusedAfter = true;  // whether the box (or its dropped list) has the keyboard focus
  bool shownAfter = true;    // whether the form is still shown
  bool menuOpened = false;   // whether the edit field's menu opened
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline std::vector<Case> Cases() {
  using enum vcl::Key;
  const vcl::Modifiers none;
  const vcl::Modifiers alt{.alt = true};
  const vcl::Modifiers ctrl{.ctrl = true};
  const vcl::Modifiers shift{.shift = true};
  const Press up{Up, none}, down{Down, none}, pageUp{PageUp, none}, pageDown{PageDown, none};
  const Press home{Home, none}, end{End, none}, f4{F4, none}, enter{Enter, none};
  const Press escape{Escape, none}, tab{Tab, none}, shiftTab{Tab, shift};
  const Press altUp{Up, alt}, altDown{Down, alt}, altF4{F4, alt};
  const Press altPageUp{PageUp, alt}, altPageDown{PageDown, alt};
  const Press ctrlUp{Up, ctrl}, ctrlDown{Down, ctrl}, ctrlF4{F4, ctrl}, shiftF4{F4, shift};
  const Press shiftF10{F10, shift};
  const Events taipei = {"click:臺北市", "change:臺北市"};
  const Events keelung = {"click:基隆市", "change:基隆市"};
  const Events taipeiCounty = {"click:台北縣", "change:台北縣"};
  const auto then = [](Events first, const Events& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  return {
      // Every move of the selection in a dropped list is a pick, and the list stays dropped.
      {"DroppedDownFromNothingPicksTheFirst", -1, true, {down}, taipei, true},
      {"DroppedUpFromNothingPicksTheFirst", -1, true, {up}, taipei, true},
      {"DroppedDownDownUp",
       0,
       true,
       {down, down, up},
       then(then(keelung, taipeiCounty), keelung),
       true},
      {"DroppedUpAtTheFirstAndDownAtTheLastPickNothing", 2, true, {down, pageUp, up}, taipei, true},
      {"DroppedPageDownAndPageUp", 0, true, {pageDown, pageUp}, then(taipeiCounty, taipei), true},
      // Ctrl and Shift leave the arrows as they are.
      {"DroppedCtrlDownAndCtrlUpPick", 0, true, {ctrlDown, ctrlUp}, then(keelung, taipei), true},
      // Home and End belong to the edit field.
      {"DroppedHomeAndEndPickNothing", 1, true, {end, home}, {}, true},
      {"DroppedEndFromNothingPicksNothing", -1, true, {end}, {}, true},
      // Closing the list picks nothing.
      {"EnterClosesTheListAndPicksNothing", 1, true, {enter}, {}, false},
      {"EscapeClosesTheListAndPicksNothing", 1, true, {escape}, {}, false},
      {"F4ClosesTheListAndPicksNothing", 1, true, {f4}, {}, false},
      {"AltUpClosesTheListAndPicksNothing", 1, true, {altUp}, {}, false},
      {"AltDownClosesTheListAndPicksNothing", 1, true, {altDown}, {}, false},
      {"DroppedShiftF4AndCtrlF4DoNothing", 1, true, {shiftF4, ctrlF4}, {}, true},
      {"DroppedAltPageDownAndAltPageUpDoNothing", 1, true, {altPageDown, altPageUp}, {}, true},
      // Leaving the box closes its list without a pick.
      {"TabClosesTheListAndMovesTheFocus", 1, true, {tab}, {}, false, false},
      {"ShiftTabClosesTheListAndMovesTheFocus", 1, true, {shiftTab}, {}, false, false},
      {"AltF4ClosesTheListAndTheForm", 1, true, {altF4}, {}, false, false, false},
      // Shift+F10 opens the edit field's menu, as the Menu key does, closing the list first.
      {"DroppedShiftF10ClosesTheListAndOpensTheMenu",
       1,
       true,
       {shiftF10},
       {},
       false,
       true,
       true,
       true},
      // In the closed box, the arrows pick; F4, Alt+Up and Alt+Down drop the list.
      {"ClosedDownDownUp",
       0,
       false,
       {down, down, up},
       then(then(keelung, taipeiCounty), keelung),
       false},
      {"ClosedUpFromNothingPicksTheFirst", -1, false, {up}, taipei, false},
      {"ClosedPageUpFromNothingPicksTheFirst", -1, false, {pageUp}, taipei, false},
      {"ClosedCtrlDownAndCtrlUpPick", 0, false, {ctrlDown, ctrlUp}, then(keelung, taipei), false},
      {"ClosedHomeAndEndPickNothing", 1, false, {home, end}, {}, false},
      {"ClosedEnterAndEscapePickNothing", 1, false, {enter, escape}, {}, false},
      {"ClosedShiftF4AndCtrlF4DoNothing", 1, false, {shiftF4, ctrlF4}, {}, false},
      {"ClosedAltPageDownAndAltPageUpDoNothing", -1, false, {altPageDown, altPageUp}, {}, false},
      {"AltUpDropsTheListAndPicksNothing", 1, false, {altUp}, {}, true},
      {"AltDownDropsTheListAndPicksNothing", 1, false, {altDown}, {}, true},
      {"F4DropsTheListAndPicksNothing", 1, false, {f4}, {}, true},
      {"ClosedShiftF10OpensTheMenu", 1, false, {shiftF10}, {}, false, true, true, true},
      // The keys after Alt+Down reach the list, not the window's menu.
      {"AltDownThenDownPicksInTheList", 0, false, {altDown, down}, keelung, true},
      {"AltDownThenEnterClosesTheList", 0, false, {altDown, enter}, {}, false},
      {"AltDownThenEscapeClosesTheList", 0, false, {altDown, escape}, {}, false},
      {"AltDownThenPageDownPicksTheLast", 0, false, {altDown, pageDown}, taipeiCounty, true},
  };
}

}  // namespace combobox_keys
