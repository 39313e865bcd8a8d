// SPDX-License-Identifier: MIT
// The window with a real input method, ibus or fcitx5 typing Chinese with chewing, as ctest's
// ComposedWith* tests start it on a virtual display: a commit replaces the selected text, a paste
// while a syllable is pending is kept, and a composition still pending in the county box when the
// user goes elsewhere is committed once, into the county box, as one edit.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <string>
#include <vector>

#include "driver.h"
#include "vcl/qt/widgets.h"
#include "window.h"

namespace {

using vcl::qt::WidgetOf;

// Keys and clicks made by the X server itself (XTest, through xdotool), so that they reach the
// input method as the user's do.
void X(const QStringList& arguments) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool failed";
}

void MoveTo(const QWidget& widget, QPoint where) {
  const QPoint at = widget.mapToGlobal(where);
  X({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

void ClickAt(const QWidget& widget, QPoint where) {
  MoveTo(widget, where);
  X({"click", "1"});
}

// Every composition that the application was shown, and when the input method last said anything.
class InputMethodWatch : public QObject {
 public:
  InputMethodWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~InputMethodWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  InputMethodWatch(const InputMethodWatch&) = delete;
  InputMethodWatch& operator=(const InputMethodWatch&) = delete;

  QString composed;
  int said = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::InputMethod) {
      ++said;
      const QString shown = static_cast<QInputMethodEvent*>(event)->preeditString();
      if (!shown.isEmpty()) composed = shown;
    }
    return QObject::eventFilter(watched, event);
  }
};

class InputMethodTest : public WindowTest {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QUELVAR_INPUT_METHOD"))
      GTEST_SKIP() << "runs with a real input method, as ctest's ComposedWithIbus and "
                      "ComposedWithFcitx5";
    WindowTest::SetUp();
    // The county box's handler, then a record of each change and of the window after it.
    form.ComboBox1->OnChange = [this](TObject* sender) {
      form.ComboBox1Change(sender);
      countyChanges.push_back(form.ComboBox1->Text());
      afterCountyChange = StateOf(form);
    };
    form.ComboBox2->OnChange = [this](TObject* sender) {
      form.ComboBox2Change(sender);
      townChanges.push_back(form.ComboBox2->Text());
    };
  }

  // Types "ㄐㄧㄚ" with chewing's keys into the county box and waits for the composition.
  void ComposeInTheCountyBox() {
    ASSERT_TRUE(WidgetOf(*form.ComboBox1).hasFocus());
    WaitUntilServed();
    X({"key", "--delay", "50", "r", "u", "8"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return watch.composed.size() == 3; }, 10000))
        << "the input method showed no composition of three signs, but \""
        << watch.composed.toStdString() << '"';
    ASSERT_EQ(countyChanges, std::vector<std::string>{}) << "the composition was an edit";
  }

  // Types with chewing's keys, ends with Enter, which commits what chewing holds, and waits
  // until the input method has done.
  void TypeAndCommit(QStringList keys) {
    WaitUntilServed();
    keys.prepend("--delay");
    keys.insert(1, "50");
    keys.prepend("key");
    keys.append("Return");
    X(keys);
    WaitForTheInputMethod();
  }

  void WaitUntilServed() {
    // fcitx5 makes the window's input context after the window shows; keys before it are typed
    // as they are. fcitx5-remote says 2 once an active one has the focus.
    if (qEnvironmentVariable("QUELVAR_INPUT_METHOD") == "fcitx5") {
      const auto active = [] {
        QProcess remote;
        remote.start(QStringLiteral("fcitx5-remote"), {});
        return remote.waitForFinished() && remote.readAllStandardOutput().trimmed() == "2";
      };
      ASSERT_TRUE(QTest::qWaitFor(active, 60000)) << "fcitx5 served no field within 60 s";
    }
  }

  // Waits until the input method has said nothing for two seconds: whatever it still had to
  // commit has come.
  void WaitForTheInputMethod() {
    for (int said = -1; said != watch.said;) {
      said = watch.said;
      QTest::qWait(2000);
    }
  }

  InputMethodWatch watch;
  std::vector<std::string> countyChanges;
  std::vector<std::string> townChanges;
  WindowState afterCountyChange;
};

// The county prompt is selected at start, and the town box's text once Tab reaches it: what the
// user types replaces it.
TEST_F(InputMethodTest, CommitReplacesTheSelectedText) {
  TypeAndCommit({"v", "u", "p", "space", "5", "j", "6", "g", "4"});
  EXPECT_EQ(form.ComboBox1->Peer().Text(), "新竹市");
  EXPECT_EQ(countyChanges, std::vector<std::string>{"新竹市"});
  EXPECT_EQ(StateOf(form).towns, TownsOf("新竹市"));
  X({"key", "Tab"});
  ASSERT_TRUE(QTest::qWaitFor([this] { return WidgetOf(*form.ComboBox2).hasFocus(); }, 10000));
  ASSERT_FALSE(WidgetOf(*form.ComboBox2).lineEdit()->selectedText().isEmpty());
  TypeAndCommit({"r", "u", "8", "space"});
  EXPECT_EQ(form.ComboBox2->Peer().Text(), "家");
  EXPECT_EQ(townChanges, std::vector<std::string>{"家"});
}

// A paste is an edit, the moment it is made, even while a syllable is pending; the syllable's
// commit then follows it.
TEST_F(InputMethodTest, PasteWhileASyllableIsPendingIsKept) {
  WaitUntilServed();
  X({"key", "BackSpace"});
  ASSERT_TRUE(QTest::qWaitFor([this] { return countyChanges.size() == 1; }, 10000));
  countyChanges.clear();
  QApplication::clipboard()->setText("臺北市");
  X({"key", "--delay", "50", "5", "j", "slash", "space"});
  ASSERT_TRUE(QTest::qWaitFor([this] { return !watch.composed.isEmpty(); }, 10000))
      << "the input method showed no composition";
  X({"key", "ctrl+v"});
  ASSERT_TRUE(QTest::qWaitFor([this] { return !countyChanges.empty(); }, 10000))
      << "the paste was no edit";
  EXPECT_EQ(countyChanges, std::vector<std::string>{"臺北市"});
  TypeAndCommit({});
  EXPECT_EQ(form.ComboBox1->Peer().Text(), "臺北市中");
  EXPECT_EQ(countyChanges, (std::vector<std::string>{"臺北市", "臺北市中"}));
}

TEST_F(InputMethodTest, ClickIntoTheCodeBoxCommitsIntoTheCountyBoxOnly) {
  ComposeInTheCountyBox();
  ClickAt(WidgetOf(*form.Edit1), {20, 10});
  WaitForTheInputMethod();
  EXPECT_TRUE(WidgetOf(*form.Edit1).hasFocus());
  EXPECT_EQ(countyChanges, std::vector<std::string>{watch.composed.toStdString()});
  EXPECT_EQ(form.ComboBox1->Peer().Text(), watch.composed.toStdString());
  EXPECT_EQ(StateOf(form), afterCountyChange) << "the code box changed";
}

TEST_F(InputMethodTest, ClickIntoTheTownBoxCommitsIntoTheCountyBoxOnly) {
  ComposeInTheCountyBox();
  ClickAt(*WidgetOf(*form.ComboBox2).lineEdit(), {20, 10});
  WaitForTheInputMethod();
  EXPECT_TRUE(WidgetOf(*form.ComboBox2).hasFocus());
  EXPECT_EQ(countyChanges, std::vector<std::string>{watch.composed.toStdString()});
  EXPECT_EQ(townChanges, std::vector<std::string>{}) << "the click was an edit of the town box";
  EXPECT_EQ(StateOf(form), afterCountyChange);
}

TEST_F(InputMethodTest, PickFromTheDroppedListIsTheCountyAfterTheCommit) {
  ComposeInTheCountyBox();
  QComboBox& county = WidgetOf(*form.ComboBox1);
  ClickAt(county, {county.width() - 8, county.height() / 2});
  ASSERT_TRUE(QTest::qWaitFor([&county] { return county.view()->isVisible(); }, 10000));
  WaitForTheInputMethod();
  const int row = RowOf(*form.ComboBox1, "新竹市");
  QAbstractItemView& list = *county.view();
  list.scrollTo(list.model()->index(row, 0));
  const QPoint item = list.visualRect(list.model()->index(row, 0)).center();
  // The list takes a release as a pick once the pointer has moved over it.
  MoveTo(*list.viewport(), item + QPoint(0, 4));
  ClickAt(*list.viewport(), item);
  ASSERT_TRUE(QTest::qWaitFor([&county] { return !county.view()->isVisible(); }, 10000));
  WaitForTheInputMethod();
  EXPECT_EQ(countyChanges, (std::vector<std::string>{watch.composed.toStdString(), "新竹市"}));
  EXPECT_EQ(form.ComboBox1->Peer().Text(), "新竹市");
  EXPECT_EQ(StateOf(form), afterCountyChange);
  EXPECT_EQ(StateOf(form).towns, TownsOf("新竹市"));
}

}  // namespace
