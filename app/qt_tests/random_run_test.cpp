// SPDX-License-Identifier: MIT
// A long run of random user actions on the real window, each followed by a comparison with a
// small model of what the window must show, written from the rules of the window (the directory
// is its only shared part). A fixed seed runs in the suite; QUELVAR_SEED picks another and
// QUELVAR_ACTIONS the length. A failure prints the seed and every action up to it.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

#include "input.h"
#include "postal/postal.h"
#include "window.h"

namespace {

// What the rules say the window shows.
struct Model {
  QString county = "請選擇縣市";
  // Row of the last pick, -1 until there is one. Typing does not reset it: after a pick of row 3
  // and an edit of the text it is still 3, so Down goes on to row 4.
  int countyRow = -1;
  QString town = "請選擇城鎮";
  int townRow = -1;
  QStringList towns;
  QString code = "      郵遞區號";

  // Needs the exact name: a county name with a space after it, which Step also pastes, gives null
  // and counts as no county.
  static const postal::CountyRecord* County(const QString& text) {
    for (const postal::CountyRecord& county : postal::PostalDirectory())
      if (QString::fromUtf8(county.name) == text) return &county;
    return nullptr;
  }

  // Any change of the county box's text: the code box shows the status, the town box the
  // county's towns (and the prompt, or an undivided city's own name), or nothing.
  void CountyChanged() {
    code = "選取資料中";
    towns.clear();
    townRow = -1;
    const postal::CountyRecord* record = County(county);
    if (record == nullptr) {
      // The town list stays empty here, so Count gives 0 and a later mouse pick in the town box
      // becomes a plain drop and close.
      town = "未選擇縣市";
      return;
    }
    for (const postal::LookupEntry& entry : record->entries)
      towns.append(QString::fromUtf8(entry.name));
    town = (county == "新竹市" || county == "嘉義市") ? county : QString("請選擇城鎮");
  }

  // Any change of the town box's text, or a pick in it, leaves the data status.
  void TownChanged() { code = "選取資料中"; }

  void Confirm() {
    code = "輸入資料不足";
    const postal::CountyRecord* record = County(county);
    if (record == nullptr || town == "請選擇城鎮") return;
    for (const postal::LookupEntry& entry : record->entries)
      if (QString::fromUtf8(entry.name) == town) code = QString::fromUtf8(entry.code);
  }
};

enum class Box { County, Town };

// An action sends input to the window and then makes the expected change in model_ by hand; Step
// compares the two afterwards. Where an action must leave the window as it was, the model is just
// not touched.
class RandomRun {
 public:
  RandomRun(TForm1& form, unsigned seed) : form_(form), random_(seed) {
    for (const postal::CountyRecord& county : postal::PostalDirectory()) {
      counties_.append(QString::fromUtf8(county.name));
      for (const postal::LookupEntry& entry : county.entries)
        names_.append(QString::fromUtf8(entry.name));
    }
    names_ += counties_;
    // Built once names_ is complete. A character is repeated as often as it occurs in the names,
    // so a common one is drawn more often.
    for (const QString& name : names_) alphabet_ += name;
    // Adds characters that can spoil a name: Latin letters, a space, digits, and both 臺 and 台, two
    // forms of one character that compare as different.
    alphabet_ += "abcXYZ 0123區臺台";
  }

  // Runs one random action on the window and the model; false when they then disagree.
  bool Step() {
    // A percentage: the branch for less than 22 follows the one for less than 12, so it takes 12
    // to 21, ten actions in a hundred. The number is drawn even when a planned keystroke runs and
    // does not use it.
    const int kind = Uniform(0, 99);
    // A name being typed goes on before a new action is chosen, so its characters are not mixed
    // with other input. The function is copied out because erase destroys the front element before
    // the call.
    if (!plan_.empty()) {
      auto next = plan_.front();
      plan_.erase(plan_.begin());
      next();
    } else if (kind < 12) {
      PlanTypingName(Pick(names_));
    } else if (kind < 22) {
      TypeAtEnd(AnyBox(), QString(alphabet_[Uniform(0, int(alphabet_.size()) - 1)]));
    } else if (kind < 27) {
      ReplaceByTyping(AnyBox(), QString(alphabet_[Uniform(0, int(alphabet_.size()) - 1)]));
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
      Arrow(AnyBox(), Uniform(0, 1) == 0 ? Qt::Key_Down : Qt::Key_Up);
    } else if (kind < 82) {
      Confirm();
    } else if (kind < 86) {
      NoEffectKey(AnyBox(), Pick(std::vector<Qt::Key>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                                      Qt::Key_Tab}));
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

  // The numbers in it count log lines, not calls of Step: a drop with arrow keys logs several
  // lines, a paste of the text already shown logs none.
  std::string History() const { return history_.str(); }
  std::string Difference() const {
    std::ostringstream out;
    out << "window: code \"" << form_.Edit1->text().toStdString() << "\", county \""
        << Shorten(form_.ComboBox1->lineEdit()->text()) << "\", town \""
        << Shorten(form_.ComboBox2->lineEdit()->text()) << "\", " << form_.ComboBox2->count()
        << " towns\nmodel:  code \"" << model_.code.toStdString() << "\", county \""
        << Shorten(model_.county) << "\", town \"" << Shorten(model_.town) << "\", "
        << model_.towns.size() << " towns";
    return out.str();
  }

 private:
  // Both ends are included and low must not exceed high. The draws come from random_ alone, so a
  // seed repeats a run, though another standard library's distribution may turn the same seed into
  // other numbers.
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  QString Pick(const QStringList& list) { return list[Uniform(0, int(list.size()) - 1)]; }
  template <class Key>
  Key Pick(const std::vector<Key>& keys) {
    return keys[std::size_t(Uniform(0, int(keys.size()) - 1))];
  }
  Box AnyBox() { return Uniform(0, 1) == 0 ? Box::County : Box::Town; }

  static std::string Shorten(const QString& text) {
    return text.size() > 40
               ? text.left(40).toStdString() + "...(" + std::to_string(text.size()) + ")"
               : text.toStdString();
  }

  TComboBox* Widget(Box box) const {
    return box == Box::County ? form_.ComboBox1 : form_.ComboBox2;
  }
  // Returns a reference so that callers edit the model in place; they must then call Changed,
  // which derives the rest from the new text.
  QString& Text(Box box) { return box == Box::County ? model_.county : model_.town; }
  int& Row(Box box) { return box == Box::County ? model_.countyRow : model_.townRow; }
  // The county count is written out, and Matches holds the window to the same number. Rows below
  // it index counties_, so a county added to the directory needs both places changed.
  int Count(Box box) const { return box == Box::County ? 26 : int(model_.towns.size()); }
  QString Item(Box box, int row) const {
    return box == Box::County ? counties_[row] : model_.towns[row];
  }
  static const char* Name(Box box) { return box == Box::County ? "county box" : "town box"; }

  void Log(const std::string& action) { history_ << ++steps_ << ": " << action << '\n'; }

  void Changed(Box box) {
    if (box == Box::County)
      model_.CountyChanged();
    else
      model_.TownChanged();
  }

  void Picked(Box box, int row) {
    // A click on the selected item, while the box shows it, changes nothing.
    if (row == Row(box) && Text(box) == Item(box, row)) return;
    Row(box) = row;
    Text(box) = Item(box, row);
    Changed(box);
  }

  // Types a name one character a Step. For 嘉義市 three actions are planned: the first replaces the
  // box's text with 嘉 at once, the other two append 義 and 市 in the next two Steps. The name must
  // not be empty, as the plan needs a first action.
  void PlanTypingName(const QString& name) {
    const Box box = AnyBox();
    for (int i = 0; i < name.size(); ++i) {
      const QString c(name[i]);
      if (i == 0)
        plan_.push_back([this, box, c] { ReplaceByTyping(box, c); });
      else
        plan_.push_back([this, box, c] { TypeAtEnd(box, c); });
    }
    auto first = plan_.front();
    plan_.erase(plan_.begin());
    first();
  }

  void TypeAtEnd(Box box, const QString& c) {
    Log(std::string("type \"") + c.toStdString() + "\" at the end of the " + Name(box));
    QTest::keyClick(Widget(box), Qt::Key_End);
    input::Type(Widget(box), c);
    Text(box) += c;
    Changed(box);
  }

  void ReplaceByTyping(Box box, const QString& c) {
    // Typing the text that is already there would be no change, while the model below counts one.
    // Appending makes the change certain: 市 becomes 市市.
    if (Text(box) == c) return TypeAtEnd(box, c);
    Log(std::string("select all and type \"") + c.toStdString() + "\" in the " + Name(box));
    QTest::keyClick(Widget(box), Qt::Key_A, Qt::ControlModifier);
    input::Type(Widget(box), c);
    Text(box) = c;
    Changed(box);
  }

  void Backspace(Box box) {
    Log(std::string("Backspace at the end of the ") + Name(box));
    QTest::keyClick(Widget(box), Qt::Key_End);
    QTest::keyClick(Widget(box), Qt::Key_Backspace);
    // In an empty box the keys are still sent, and the comparison then checks that they left the
    // code box as it was.
    if (Text(box).isEmpty()) return;
    Text(box).chop(1);
    Changed(box);
  }

  void Paste(Box box, const QString& text) {
    if (Text(box) == text) return;
    Log("paste \"" + Shorten(text) + "\" over all of the " + Name(box));
    QApplication::clipboard()->setText(text);
    QTest::keyClick(Widget(box), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Widget(box), Qt::Key_V, Qt::ControlModifier);
    Text(box) = text;
    Changed(box);
  }

  QString LongText() {
    QString text;
    text.reserve(100000);
    while (text.size() < 100000) text += alphabet_[Uniform(0, int(alphabet_.size()) - 1)];
    return text;
  }

  void CutAll(Box box) {
    Log(std::string("cut all of the ") + Name(box));
    QTest::keyClick(Widget(box), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Widget(box), Qt::Key_X, Qt::ControlModifier);
    if (Text(box).isEmpty()) return;
    Text(box).clear();
    Changed(box);
  }

  void CommitAtEnd(Box box, const QString& text) {
    Log("commit \"" + text.toStdString() + "\" through an input method at the end of the " +
        Name(box));
    QTest::keyClick(Widget(box), Qt::Key_End);
    // The whole text arrives in one call, so the model changes once and not once a character.
    input::Commit(Widget(box)->lineEdit(), text);
    Text(box) += text;
    Changed(box);
  }

  void PickWithMouse(Box box) {
    if (Count(box) == 0) return DropDownAndClose(box);
    const int row = Uniform(0, Count(box) - 1);
    Log(std::string("click row ") + std::to_string(row) + " in the dropped list of the " +
        Name(box));
    input::ClickItem(Widget(box), row);
    Picked(box, row);
  }

  void Arrow(Box box, Qt::Key key) {
    Log(std::string(key == Qt::Key_Down ? "Down" : "Up") + " in the " + Name(box));
    QTest::keyClick(Widget(box), key);
    // From no selection either arrow picks the first item.
    const int row = Row(box) < 0 ? 0 : Row(box) + (key == Qt::Key_Down ? 1 : -1);
    // Past an end the arrow picks nothing: Up from row 0 gives -1, Down from row 25 of the county
    // box gives 26, and an empty town list has no row 0.
    if (row >= 0 && row < Count(box)) Picked(box, row);
  }

  // Each arrow in the dropped list picks at once, Home and End pick nothing, a release off the
  // list picks nothing, and closing the list picks nothing more.
  void ArrowsInDroppedList(Box box) {
    Log(std::string("drop the list of the ") + Name(box) + " down");
    input::Drop(Widget(box));
    if (Uniform(0, 2) == 0 && Count(box) > 0) {
      Log("press on a row and release far off the list");
      input::ReleaseOffTheList(Widget(box), Uniform(0, Count(box) - 1));
    }
    for (int presses = Uniform(1, 3); presses > 0; --presses) {
      const Qt::Key key = Pick(std::vector<Qt::Key>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Down,
                                                    Qt::Key_Up, Qt::Key_Home, Qt::Key_End});
      Log("key " + QKeySequence(key).toString().toStdString() + " in the dropped list");
      QTest::keyClick(Widget(box)->view(), key);
      if (Count(box) == 0 || key == Qt::Key_Home || key == Qt::Key_End) continue;
      const bool down = key == Qt::Key_Down;
      // Clamped to the list: Down at row 25 of the county box stays 25, which counts as no pick
      // even if the text was edited since.
      const int row = Row(box) < 0 ? 0 : std::clamp(Row(box) + (down ? 1 : -1), 0, Count(box) - 1);
      if (row != Row(box)) Picked(box, row);
    }
    const QKeyCombination close = Pick(
        std::vector<QKeyCombination>{Qt::Key_Return, Qt::Key_Escape, Qt::Key_F4,
                                     Qt::AltModifier | Qt::Key_Up, Qt::AltModifier | Qt::Key_Down});
    Log("key " + QKeySequence(close).toString().toStdString() + " closes the list");
    QTest::keyClick(Widget(box)->view(), close.key(), close.keyboardModifiers());
  }

  // While the list is dropped, the edit field takes what is typed; the list stays dropped.
  void EditWhileDropped(Box box) {
    Log(std::string("Alt+Down in the ") + Name(box) + ", End in the dropped list");
    QTest::keyClick(Widget(box), Qt::Key_Down, Qt::AltModifier);
    // End picks nothing in the list, but the model needs it: the edit that follows is taken to
    // happen at the end of the text.
    QTest::keyClick(Widget(box)->view(), Qt::Key_End);
    if (Uniform(0, 2) == 0) {
      Log("Backspace in the dropped list");
      QTest::keyClick(Widget(box)->view(), Qt::Key_Backspace);
      if (!Text(box).isEmpty()) {
        Text(box).chop(1);
        Changed(box);
      }
    } else {
      const QString c(alphabet_[Uniform(0, int(alphabet_.size()) - 1)]);
      Log("type \"" + c.toStdString() + "\" in the dropped list");
      input::Type(Widget(box)->view(), c);
      Text(box) += c;
      Changed(box);
    }
    Log("Escape closes the list");
    // Escape does not take back the edit, so the model keeps the changed text.
    QTest::keyClick(Widget(box)->view(), Qt::Key_Escape);
  }

  // Alt+Up drops the list and closes it, picking nothing.
  void AltUpDropsAndCloses(Box box) {
    Log(std::string("Alt+Up twice in the ") + Name(box));
    QTest::keyClick(Widget(box), Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(Widget(box)->view(), Qt::Key_Up, Qt::AltModifier);
  }

  void Confirm() {
    Log("click 確定");
    QTest::mouseClick(form_.Button1, Qt::LeftButton);
    model_.Confirm();
  }

  void NoEffectKey(Box box, Qt::Key key) {
    Log("key " + QKeySequence(key).toString().toStdString() + " in the " + Name(box));
    QTest::keyClick(Widget(box), key);
  }

  void TypeIntoCodeBox() {
    Log("type into the code box");
    // Typing, Backspace and Delete are sent but the model's code text is not touched: the code box
    // must ignore them.
    input::Type(form_.Edit1, "9x");
    QTest::keyClick(form_.Edit1, Qt::Key_Backspace);
    QTest::keyClick(form_.Edit1, Qt::Key_Delete);
  }

  void DropDownAndClose(Box box) {
    Log(std::string("drop the list of the ") + Name(box) + " down and close it");
    input::DropDownRows(Widget(box));
  }

  bool Matches() const {
    QStringList towns;
    for (int row = 0; row < form_.ComboBox2->count(); ++row)
      towns.append(form_.ComboBox2->itemText(row));
    // Rows are not compared here. A wrong selected row can show up later, when an arrow key starts
    // from it and the picked text differs.
    return form_.Edit1->text() == model_.code &&
           form_.ComboBox1->lineEdit()->text() == model_.county &&
           form_.ComboBox2->lineEdit()->text() == model_.town && towns == model_.towns &&
           form_.ComboBox1->count() == 26;
  }

  TForm1& form_;
  std::mt19937 random_;
  Model model_;
  QStringList counties_;
  QStringList names_;
  QString alphabet_;
  // The keystrokes of a name still to be typed, next one first. They hold a pointer to this
  // object, so it must stay where it is.
  std::vector<std::function<void()>> plan_;
  std::ostringstream history_;
  int steps_ = 0;
};

unsigned FromEnvironment(const char* name, unsigned fallback) {
  // An unset variable gives the fallback. A value with no leading number reads as 0, which for the
  // action count means an empty run.
  const char* value = std::getenv(name);
  return value != nullptr ? unsigned(std::strtoul(value, nullptr, 10)) : fallback;
}

TEST_F(WindowTest, RandomUserActionsKeepTheWindowAsTheRulesSay) {
  const unsigned seed = FromEnvironment("QUELVAR_SEED", 20261215);
  const unsigned actions = FromEnvironment("QUELVAR_ACTIONS", 3000);
  RandomRun run(form, seed);
  for (unsigned i = 0; i < actions; ++i) {
    // Stops at the first disagreement: from then on the model no longer describes the window, and
    // later differences could simply follow from this one.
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
