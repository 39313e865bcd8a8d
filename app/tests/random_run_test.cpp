// SPDX-License-Identifier: MIT
// A long run of random user actions on the real window, each followed by a comparison with a
// small model of what the window must show, written from the rules of the window (the directory
// is its only shared part). A fixed seed runs in the suite; QUELVAR_SEED picks another and
// QUELVAR_ACTIONS the length. A failure prints the seed and every action up to it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driver.h"
#include "postal/postal.h"
#include "window.h"

namespace {

using Names = std::vector<std::string>;

// The characters of a UTF-8 text, each as its own text.
Names CharactersOf(std::string_view text) {
  Names characters;
  // A byte of the form 10xxxxxx continues a UTF-8 character, so next runs on to the following lead
  // byte. "a區" gives "a" (one byte) and "區" (three bytes).
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    characters.emplace_back(text.substr(i, next - i));
    i = next;
  }
  return characters;
}

// Takes off a whole character, not a byte: "新竹" shrinks from six bytes to three. The empty text is
// left alone, since back() needs at least one character.
void DropLastCharacter(std::string& text) {
  if (!text.empty()) text.resize(text.size() - CharactersOf(text).back().size());
}

// What the rules say the window shows.
struct Model {
  std::string county = "請選擇縣市";
  // The row last picked, or -1 before a pick. Editing the box's text leaves it as it is, so an
  // arrow key goes on from this row even when the text no longer matches it.
  int countyRow = -1;
  std::string town = "請選擇城鎮";
  int townRow = -1;
  Names towns;
  std::string code = "      郵遞區號";

  // Any change of the county box's text: the code box shows the status, the town box the
  // county's towns (and the prompt, or an undivided city's own name), or nothing.
  void CountyChanged() {
    code = "選取資料中";
    // Cleared before the lookup, so that a text that is no county leaves the town box with no
    // items and no selected row.
    towns.clear();
    townRow = -1;
    const postal::CountyRecord* record = postal::FindCounty(county);
    if (record == nullptr) {
      town = "未選擇縣市";
      return;
    }
    for (const postal::LookupEntry& entry : record->entries) towns.emplace_back(entry.name);
    town = (county == "新竹市" || county == "嘉義市") ? county : "請選擇城鎮";
  }

  // Any change of the town box's text, or a pick in it, leaves the data status.
  void TownChanged() { code = "選取資料中"; }

  // Starts from the refusal and replaces it only when the town's text equals an entry of the
  // county. A half-typed town therefore keeps the refusal, as an unknown county or the prompt
  // does.
  void Confirm() {
    code = "輸入資料不足";
    const postal::CountyRecord* record = postal::FindCounty(county);
    if (record == nullptr || town == "請選擇城鎮") return;
    for (const postal::LookupEntry& entry : record->entries)
      if (entry.name == town) code = entry.code;
  }
};

enum class Box { County, Town };

// Drives the window through the driver and makes the same change to model_ by the rules, then
// compares the two after each step. An action that must have no effect touches the window alone,
// so any effect shows as a difference.
class RandomRun {
 public:
  RandomRun(TForm1& form, unsigned seed) : form_(form), random_(seed) {
    for (const postal::CountyRecord& county : postal::PostalDirectory()) {
      counties_.emplace_back(county.name);
      for (const postal::LookupEntry& entry : county.entries) names_.emplace_back(entry.name);
    }
    // Counties join the towns before the alphabet is built, so their characters are in it too, and
    // a county's name can be typed into the town box or a town's into the county box.
    names_.insert(names_.end(), counties_.begin(), counties_.end());
    // Repeated characters are kept, so one that occurs in many names is picked more often.
    for (const std::string& name : names_)
      for (std::string& c : CharactersOf(name)) alphabet_.push_back(std::move(c));
    for (std::string& c : CharactersOf("abcXYZ 0123區臺台")) alphabet_.push_back(std::move(c));
  }

  // Runs one random action on the window and the model; false when they then disagree.
  bool Step() {
    // Drawn even when a planned step runs instead. Moving this draw would change the actions that
    // a given seed produces.
    const int kind = Uniform(0, 99);
    if (!plan_.empty()) {
      // Copied out before the erase, which destroys the stored function.
      auto next = plan_.front();
      plan_.erase(plan_.begin());
      next();
    } else if (kind < 12) {
      // The limits add up, so each kind's share is the distance from the limit before: 12 in 100
      // start a name, the next 10 type one character, and a draw of 30 is a Backspace.
      PlanTypingName(Pick(names_));
    } else if (kind < 22) {
      TypeAtEnd(AnyBox(), Pick(alphabet_));
    } else if (kind < 27) {
      ReplaceByTyping(AnyBox(), Pick(alphabet_));
    } else if (kind < 34) {
      Backspace(AnyBox());
    } else if (kind < 38) {
      Paste(AnyBox(), Uniform(0, 1) == 0 ? Pick(names_) : Pick(names_) + " ");
    } else if (kind < 39) {
      Paste(AnyBox(), LongText());
    } else if (kind < 41) {
      CutAll(AnyBox());
    } else if (kind < 44) {
      CommitAtEnd(AnyBox(), Pick(names_));
    } else if (kind < 60) {
      PickWithMouse(Uniform(0, 2) == 0 ? Box::County : Box::Town);
    } else if (kind < 70) {
      Arrow(AnyBox(), Uniform(0, 1) == 0 ? vcl::Key::Down : vcl::Key::Up);
    } else if (kind < 82) {
      Confirm();
    } else if (kind < 86) {
      NoEffectKey(AnyBox(), Pick(std::vector{vcl::Key::Enter, vcl::Key::Escape}));
    } else if (kind < 89) {
      TypeIntoCodeBox();
    } else if (kind < 92) {
      DropDownAndClose(AnyBox());
    } else if (kind < 96) {
      ArrowsInDroppedList(AnyBox());
    } else if (kind < 98) {
      EditWhileDropped(AnyBox());
    } else if (kind < 99) {
      AltUpDropsAndCloses(AnyBox());
    } else {
      PickWithMouse(Box::Town);
    }
    return Matches();
  }

  std::string History() const { return history_.str(); }
  std::string Difference() const {
    std::ostringstream out;
    out << "window: code \"" << form_.Edit1->Text() << "\", county \""
        << Shorten(form_.ComboBox1->Text()) << "\", town \"" << Shorten(form_.ComboBox2->Text())
        << "\", " << driver::Count(*form_.ComboBox2) << " towns\nmodel:  code \"" << model_.code
        << "\", county \"" << Shorten(model_.county) << "\", town \"" << Shorten(model_.town)
        << "\", " << model_.towns.size() << " towns";
    return out.str();
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // The list must not be empty: Uniform includes both ends, and a range from 0 to -1 is not
  // allowed by the distribution.
  template <class Item>
  Item Pick(const std::vector<Item>& items) {
    return items[std::size_t(Uniform(0, int(items.size()) - 1))];
  }
  Box AnyBox() { return Uniform(0, 1) == 0 ? Box::County : Box::Town; }

  // Keeps a long paste from flooding the failure message. Sizes are in bytes: a text of 250 bytes
  // shows its first 120 and then "...(250)".
  static std::string Shorten(const std::string& text) {
    return text.size() > 120 ? text.substr(0, 120) + "...(" + std::to_string(text.size()) + ")"
                             : text;
  }

  TComboBox& Widget(Box box) const {
    return box == Box::County ? *form_.ComboBox1 : *form_.ComboBox2;
  }
  std::string& Text(Box box) { return box == Box::County ? model_.county : model_.town; }
  int& Row(Box box) { return box == Box::County ? model_.countyRow : model_.townRow; }
  // The town count comes from the model, and is 0 while the county's text is not in the directory.
  // Callers check it before they draw a row, since Item needs a row from 0 to Count - 1.
  int Count(Box box) const { return box == Box::County ? 26 : int(model_.towns.size()); }
  std::string Item(Box box, int row) const {
    return box == Box::County ? counties_[std::size_t(row)] : model_.towns[std::size_t(row)];
  }
  static const char* Name(Box box) { return box == Box::County ? "county box" : "town box"; }

  // Called before the window is driven in most actions, so the failing one is in the history. The
  // numbers count log lines, not steps: a dropped list logs several lines in one step, and pasting
  // the text already there logs none.
  void Log(const std::string& action) { history_ << ++steps_ << ": " << action << '\n'; }

  // Call it after the box's text is set: CountyChanged looks up the new county.
  void Changed(Box box) {
    if (box == Box::County)
      model_.CountyChanged();
    else
      model_.TownChanged();
  }

  // If row 3 was picked and its text then edited, picking row 3 again does count as a change and
  // brings the item's text back.
  void Picked(Box box, int row) {
    // A click on the selected item, while the box shows it, changes nothing.
    if (row == Row(box) && Text(box) == Item(box, row)) return;
    Row(box) = row;
    Text(box) = Item(box, row);
    Changed(box);
  }

  // Spreads a name over several steps, so that each partial text is compared too. For "新竹市" this
  // step replaces the text by "新", and the next two steps append "竹" and "市" to the same box,
  // which is drawn once here.
  void PlanTypingName(const std::string& name) {
    const Box box = AnyBox();
    const Names characters = CharactersOf(name);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const std::string& c = characters[i];
      if (i == 0)
        plan_.push_back([this, box, c] { ReplaceByTyping(box, c); });
      else
        plan_.push_back([this, box, c] { TypeAtEnd(box, c); });
    }
    auto first = plan_.front();
    plan_.erase(plan_.begin());
    first();
  }

  // End comes first so that the caret is last and nothing is selected: the window then appends, as
  // the model does.
  void TypeAtEnd(Box box, const std::string& c) {
    Log("type \"" + c + "\" at the end of the " + Name(box));
    driver::Press(Widget(box), vcl::Key::End);
    driver::Type(Widget(box), c);
    Text(box) += c;
    Changed(box);
  }

  void ReplaceByTyping(Box box, const std::string& c) {
    // Replacing a text by itself would leave it as it was, while Changed stands for a new text.
    // Appending makes sure that it differs.
    if (Text(box) == c) return TypeAtEnd(box, c);
    Log("select all and type \"" + c + "\" in the " + Name(box));
    driver::Press(Widget(box), driver::EditKey::SelectAll);
    driver::Type(Widget(box), c);
    Text(box) = c;
    Changed(box);
  }

  void Backspace(Box box) {
    Log(std::string("Backspace at the end of the ") + Name(box));
    driver::Press(Widget(box), vcl::Key::End);
    driver::Press(Widget(box), driver::EditKey::Backspace);
    // The key is pressed in an empty box as well, and must then change nothing: the status in the
    // code box stays.
    if (Text(box).empty()) return;
    DropLastCharacter(Text(box));
    Changed(box);
  }

  void Paste(Box box, const std::string& text) {
    if (Text(box) == text) return;
    Log("paste \"" + Shorten(text) + "\" over all of the " + Name(box));
    driver::Press(Widget(box), driver::EditKey::SelectAll);
    driver::Paste(Widget(box), text);
    Text(box) = text;
    Changed(box);
  }

  std::string LongText() {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += Pick(alphabet_);
    return text;
  }

  void CutAll(Box box) {
    Log(std::string("cut all of the ") + Name(box));
    driver::Press(Widget(box), driver::EditKey::SelectAll);
    driver::Press(Widget(box), driver::EditKey::Cut);
    if (Text(box).empty()) return;
    Text(box).clear();
    Changed(box);
  }

  // The text arrives as a whole, so the model changes once, without the partial names that
  // PlanTypingName goes through.
  void CommitAtEnd(Box box, const std::string& text) {
    Log("commit \"" + text + "\" through an input method at the end of the " + Name(box));
    driver::Press(Widget(box), vcl::Key::End);
    driver::Commit(Widget(box), text);
    Text(box) += text;
    Changed(box);
  }

  void PickWithMouse(Box box) {
    // An empty list has no row to click, so it is only dropped and closed.
    if (Count(box) == 0) return DropDownAndClose(box);
    const int row = Uniform(0, Count(box) - 1);
    Log("click row " + std::to_string(row) + " in the dropped list of the " + Name(box));
    driver::ClickItem(Widget(box), row);
    Picked(box, row);
  }

  void Arrow(Box box, vcl::Key key) {
    Log(std::string(key == vcl::Key::Down ? "Down" : "Up") + " in the " + Name(box));
    driver::Press(Widget(box), key);
    // From no selection either arrow picks the first item.
    const int row = Row(box) < 0 ? 0 : Row(box) + (key == vcl::Key::Down ? 1 : -1);
    // An arrow past either end picks nothing: from row 25 of the county box, Down gives 26, which
    // is not below the count of 26. In an empty list even row 0 is out of range.
    if (row >= 0 && row < Count(box)) Picked(box, row);
  }

  // Each arrow in the dropped list picks at once, Home and End pick nothing, a release off the
  // list picks nothing, and closing the list picks nothing more.
  void ArrowsInDroppedList(Box box) {
    Log(std::string("drop the list of the ") + Name(box) + " down");
    driver::ClickArrow(Widget(box));
    // The release is tried one time in three, and only with a row to press on and a platform that
    // can show it. The model is not touched, so a pick would be found.
    if (Uniform(0, 2) == 0 && Count(box) > 0 &&
        driver::CannotShow(driver::Limit::ReleaseOffTheListPicksNothing) == nullptr) {
      Log("press on a row and release far off the list");
      driver::ReleaseOffTheList(Widget(box), Uniform(0, Count(box) - 1));
    }
    using enum vcl::Key;
    for (int presses = Uniform(1, 3); presses > 0; --presses) {
      // Down and Up stand twice among six, so each comes up one time in three, Home and End one
      // time in six each.
      const vcl::Key key = Pick(std::vector{Down, Up, Down, Up, Home, End});
      Log(std::string("key ") +
          (key == Down ? "Down"
           : key == Up ? "Up"
                       : "Home or End") +
          " in the dropped list");
      driver::Press(Widget(box), key);
      if (Count(box) == 0 || key == Home || key == End) continue;
      // The clamp holds the row at the ends: Up from row 0 gives 0 again, and an unchanged row is
      // no pick.
      const int row =
          Row(box) < 0 ? 0 : std::clamp(Row(box) + (key == Down ? 1 : -1), 0, Count(box) - 1);
      if (row != Row(box)) Picked(box, row);
    }
    // The number in the log is the index into keys. From 3 on Alt is held, so 3 is Alt+Up and 4 is
    // Alt+Down.
    const int close = Uniform(0, 4);
    Log("close the list with key " + std::to_string(close) + " of Enter, Escape, F4, Alt+Up and " +
        "Alt+Down");
    const vcl::Key keys[] = {Enter, Escape, F4, Up, Down};
    driver::Press(Widget(box), keys[close], {.alt = close >= 3});
  }

  // While the list is dropped, the edit field takes what is typed; the list stays dropped.
  void EditWhileDropped(Box box) {
    Log(std::string("Alt+Down in the ") + Name(box) + ", End in the dropped list");
    driver::Press(Widget(box), vcl::Key::Down, {.alt = true});
    driver::Press(Widget(box), vcl::Key::End);
    if (Uniform(0, 2) == 0) {
      Log("Backspace in the dropped list");
      driver::Press(Widget(box), driver::EditKey::Backspace);
      if (!Text(box).empty()) {
        DropLastCharacter(Text(box));
        Changed(box);
      }
    } else {
      std::string c = Pick(alphabet_);
      // More than one byte means a character outside ASCII. Where the platform cannot show it
      // typed into a dropped list, "x" takes its place and the model gets the same "x".
      if (driver::CannotShow(driver::Limit::ChineseTypedIntoADroppedList) != nullptr &&
          c.size() > 1)
        c = "x";
      Log("type \"" + c + "\" in the dropped list");
      driver::Type(Widget(box), c);
      Text(box) += c;
      Changed(box);
    }
    Log("Escape closes the list");
    // Leaves the list closed for the next action. The model keeps the edited text, so Escape must
    // not undo it.
    driver::Press(Widget(box), vcl::Key::Escape);
  }

  // Alt+Up drops the list and closes it, picking nothing.
  void AltUpDropsAndCloses(Box box) {
    Log(std::string("Alt+Up twice in the ") + Name(box));
    driver::Press(Widget(box), vcl::Key::Up, {.alt = true});
    driver::Press(Widget(box), vcl::Key::Up, {.alt = true});
  }

  void Confirm() {
    Log("click 確定");
    driver::Click(*form_.Button1);
    model_.Confirm();
  }

  // The model stays as it was, so a key that picks, clears or confirms makes Matches fail.
  void NoEffectKey(Box box, vcl::Key key) {
    Log(std::string("key ") + (key == vcl::Key::Enter ? "Enter" : "Escape") + " in the " +
        Name(box));
    driver::Press(Widget(box), key);
  }

  void TypeIntoCodeBox() {
    Log("type into the code box");
    driver::Type(*form_.Edit1, "9x");
    driver::Press(*form_.Edit1, driver::EditKey::Backspace);
    driver::Press(*form_.Edit1, driver::EditKey::Delete);
  }

  void DropDownAndClose(Box box) {
    Log(std::string("drop the list of the ") + Name(box) + " down and close it");
    driver::DroppedRows(Widget(box));
  }

  // The towns are compared as a whole list, order included. The selected rows are not compared
  // here: a wrong one shows when a later arrow starts from it.
  bool Matches() const {
    return form_.Edit1->Text() == model_.code && form_.ComboBox1->Text() == model_.county &&
           form_.ComboBox2->Text() == model_.town &&
           driver::Items(*form_.ComboBox2) == model_.towns && driver::Count(*form_.ComboBox1) == 26;
  }

  TForm1& form_;
  // The one source of chance in the run, so the order of the draws is part of what a seed means.
  std::mt19937 random_;
  Model model_;
  Names counties_;
  Names names_;
  Names alphabet_;
  // The steps hold this object's address, so the run must stay where it is while steps are
  // waiting.
  std::vector<std::function<void()>> plan_;
  std::ostringstream history_;
  int steps_ = 0;
};

// An unset variable gives the fallback. A value that does not start with a number reads as 0,
// which for the action count means that no action runs.
unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? unsigned(std::strtoul(value, nullptr, 10)) : fallback;
}

TEST_F(WindowTest, RandomUserActionsKeepTheWindowAsTheRulesSay) {
  const unsigned seed = FromEnvironment("QUELVAR_SEED", 20261215);
  const unsigned actions = FromEnvironment("QUELVAR_ACTIONS", 3000);
  RandomRun run(form, seed);
  for (unsigned i = 0; i < actions; ++i) {
    // The first difference ends the test: the model no longer follows the window, so later
    // comparisons would say nothing.
    if (!run.Step()) {
      FAIL() << "seed " << seed << ", after action " << i + 1 << "\n"
             << run.Difference() << "\nactions:\n"
             << run.History();
    }
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
  std::printf("%u random actions checked (seed %u)\n", actions, seed);
}

}  // namespace
