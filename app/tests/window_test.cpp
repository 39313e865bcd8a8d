// SPDX-License-Identifier: MIT
// The main window driven by real input: typical runs of choosing a county and a town, the keys
// that must do nothing, and a failure inside a handler.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMenu>
#include <QRegularExpression>
#include <QStringListModel>
#include <cmath>
#include <functional>

#include "input.h"
#include "postal/postal.h"
#include "window.h"

namespace {

using Towns = std::vector<std::string>;
using postal::texts::kChoosingData;
using postal::texts::kInsufficientInput;
using postal::texts::kNoCounty;
using postal::texts::kTownPrompt;

// One action and what the window must show after it. The fields of expected are, in order, the
// text of the code box, the text of the town box and the rows of the town list, so {"104", "中山區",
// kTaipei} is a code, a town and the towns of 臺北市. The form reaches act only when the step runs,
// since steps are built without one.
struct Step {
  std::string action;
  std::function<void(TForm1&)> act;
  WindowState expected;
};

// User actions, as steps build them.
std::function<void(TForm1&)> PickCounty(const std::string& county) {
  // The name is captured by value because the step runs long after the caller's string is gone.
  return [county](TForm1& f) { input::ClickItem(f.ComboBox1, RowOf(f.ComboBox1, county)); };
}
// The row has to be looked up when the step runs, not when it is built: the town list is empty
// until a county is chosen, and its rows change with the county.
std::function<void(TForm1&)> PickTown(const std::string& town) {
  return [town](TForm1& f) { input::ClickItem(f.ComboBox2, RowOf(f.ComboBox2, town)); };
}
// Adds to the text already in the box: the steps 臺, 北 and 市 end with 臺北市, and only that full name
// fills the town list. The first character replaces the prompt, which is selected at the start.
std::function<void(TForm1&)> TypeCounty(const QString& text) {
  return [text](TForm1& f) { input::Type(f.ComboBox1, text); };
}
using BoxOfForm = TComboBox* TForm1::*;
// The box is given as a pointer to member because the form of the running test does not exist yet
// when the steps are built; f.*box finds the box in it later.
std::function<void(TForm1&)> Key(BoxOfForm box, QKeyCombination key) {
  return [box, key](TForm1& f) { QTest::keyClick(f.*box, key.key(), key.keyboardModifiers()); };
}
// Sends the key to the list's view and not to the box, since an open popup is what receives the
// keyboard. It belongs after a step that drops the list, such as Drop or Alt+Down.
std::function<void(TForm1&)> DroppedKey(QKeyCombination key, BoxOfForm box = &TForm1::ComboBox1) {
  return [box, key](TForm1& f) {
    QTest::keyClick((f.*box)->view(), key.key(), key.keyboardModifiers());
  };
}
std::function<void(TForm1&)> Drop(BoxOfForm box) {
  return [box](TForm1& f) { input::Drop(f.*box); };
}
// Presses the mouse on a row of the dropped list and releases it far off the list.
std::function<void(TForm1&)> ReleaseOffTheList(BoxOfForm box) {
  // The press starts on row 0. Both runs that use this expect the window unchanged after it, and a
  // following Down to move one row on from the earlier choice, as from 臺北市 to 基隆市.
  return [box](TForm1& f) { input::ReleaseOffTheList(f.*box, 0); };
}
std::function<void(TForm1&)> Confirm() {
  return [](TForm1& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); };
}

// The name becomes the last part of the test's name, so googletest allows only ASCII letters,
// digits and underscores in it, and two runs may not share one. The steps run in order on one
// form, each starting from what the step before it left.
struct Run {
  std::string name;
  std::vector<Step> steps;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Run.
// Without it a failing run would be printed as raw bytes.
void PrintTo(const Run& run, std::ostream* os) { *os << run.name; }

// WindowTest is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test.
class TypicalRunTest : public WindowTest, public testing::WithParamInterface<Run> {};

TEST_P(TypicalRunTest, EachStepShowsWhatTheRulesSay) {
  // A wrong state does not stop the run. When several steps fail, look at the first: the later
  // ones started from the state it left.
  for (const Step& step : GetParam().steps) {
    step.act(form);
    EXPECT_EQ(StateOf(form), step.expected) << "after: " << step.action;
  }
  // Checked once after the last step, so a run fails if a handler reported an error even where the
  // window looked right.
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// Built before main runs, so TownsOf must work without anything that main or a fixture sets up.
const Towns kTaipei = TownsOf("臺北市");
// Together with kPrompt and an empty list this is the untouched window, so a step that expects it
// says that nothing has been picked or typed yet.
const std::string kLabel(postal::texts::kCodeLabel);
const std::string kPrompt(kTownPrompt);
// Expected after a pick or an edit that changes a box. It replaces a code found earlier, so that
// 104 does not stay beside a town box that now reads 中山.
const std::string kData(kChoosingData);
// Expected in the town box, with an empty list, while the county box holds text that names no
// county, such as 臺北 or 臺北市x.
const std::string kNone(kNoCounty);
// The answer to 確定 when the town box does not hold a town of the county: the prompt itself, 中山
// without its last character, or 請選擇城鎮x.
const std::string kInsufficient(kInsufficientInput);

// Each Run becomes one test, for example
// Runs/TypicalRunTest.EachStepShowsWhatTheRulesSay/PickTownAndConfirm. A town's name alone does
// not decide the code: 中山區 gives 104 under 臺北市 here and 203 under 基隆市 in a later test. A city with
// a single town, such as 新竹市, has it chosen at once, so 確定 gives 300 without a town step. A new
// step needs its full state, as the town list is compared even where it should not change.
INSTANTIATE_TEST_SUITE_P(
    Runs, TypicalRunTest,
    testing::Values(
        Run{"PickTownAndConfirm",
            {
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"pick 中山區", PickTown("中山區"), {kData, "中山區", kTaipei}},
                {"press 確定", Confirm(), {"104", "中山區", kTaipei}},
                {"delete a character in the town box",
                 [](TForm1& f) {
                   // End drops any selection and puts the cursor last, so Backspace takes one
                   // character and 中山區 becomes 中山. With the text selected, Backspace would empty
                   // the box.
                   QTest::keyClick(f.ComboBox2, Qt::Key_End);
                   QTest::keyClick(f.ComboBox2, Qt::Key_Backspace);
                 },
                 {kData, "中山", kTaipei}},
                {"press 確定", Confirm(), {kInsufficient, "中山", kTaipei}},
                {"pick 南海群島", PickCounty("南海群島"), {kData, kPrompt, TownsOf("南海群島")}},
            }},
        Run{"TypeTaipeiOneCharacterAtATime",
            {
                {"type 臺", TypeCounty("臺"), {kData, kNone, {}}},
                {"type 北", TypeCounty("北"), {kData, kNone, {}}},
                {"type 市", TypeCounty("市"), {kData, kPrompt, kTaipei}},
                {"type x", TypeCounty("x"), {kData, kNone, {}}},
                {"delete x", Key(&TForm1::ComboBox1, Qt::Key_Backspace), {kData, kPrompt, kTaipei}},
                {"delete 市", Key(&TForm1::ComboBox1, Qt::Key_Backspace), {kData, kNone, {}}},
            }},
        Run{"TypeSouthChinaSeaIslands",
            {
                {"type 南", TypeCounty("南"), {kData, kNone, {}}},
                {"type 海", TypeCounty("海"), {kData, kNone, {}}},
                {"type 群", TypeCounty("群"), {kData, kNone, {}}},
                {"type 島", TypeCounty("島"), {kData, kPrompt, TownsOf("南海群島")}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, TownsOf("南海群島")}},
            }},
        Run{"PickWithArrowKeys",
            {
                {"Down in the county box",
                 Key(&TForm1::ComboBox1, Qt::Key_Down),
                 {kData, kPrompt, kTaipei}},
                {"Down in the county box",
                 Key(&TForm1::ComboBox1, Qt::Key_Down),
                 {kData, kPrompt, TownsOf("基隆市")}},
                {"Down in the town box",
                 Key(&TForm1::ComboBox2, Qt::Key_Down),
                 {kData, "仁愛區", TownsOf("基隆市")}},
                {"Down in the town box",
                 Key(&TForm1::ComboBox2, Qt::Key_Down),
                 {kData, "信義區", TownsOf("基隆市")}},
                {"press 確定", Confirm(), {"201", "信義區", TownsOf("基隆市")}},
                {"Up in the county box",
                 Key(&TForm1::ComboBox1, Qt::Key_Up),
                 {kData, kPrompt, kTaipei}},
            }},
        Run{"UndividedCities",
            {
                {"pick 新竹市", PickCounty("新竹市"), {kData, "新竹市", {"新竹市"}}},
                {"press 確定", Confirm(), {"300", "新竹市", {"新竹市"}}},
                {"pick 嘉義市", PickCounty("嘉義市"), {kData, "嘉義市", {"嘉義市"}}},
                {"press 確定", Confirm(), {"600", "嘉義市", {"嘉義市"}}},
            }},
        Run{"ShorterListReplacesLongerOne",
            {
                {"pick 屏東縣", PickCounty("屏東縣"), {kData, kPrompt, TownsOf("屏東縣")}},
                {"pick 滿州", PickTown("滿州"), {kData, "滿州", TownsOf("屏東縣")}},
                {"press 確定", Confirm(), {"947", "滿州", TownsOf("屏東縣")}},
                {"pick 連江縣", PickCounty("連江縣"), {kData, kPrompt, TownsOf("連江縣")}},
            }},
        Run{"ClickOnTheSelectedItemsKeepsTheCode",
            {
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"pick 中山區", PickTown("中山區"), {kData, "中山區", kTaipei}},
                {"press 確定", Confirm(), {"104", "中山區", kTaipei}},
                {"click 臺北市 again", PickCounty("臺北市"), {"104", "中山區", kTaipei}},
                {"click 中山區 again", PickTown("中山區"), {"104", "中山區", kTaipei}},
            }},
        Run{"SameCountyAfterAnEditRebuildsTheList",
            {
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"pick 中正區", PickTown("中正區"), {kData, "中正區", kTaipei}},
                {"type x", TypeCounty("x"), {kData, kNone, {}}},
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, kTaipei}},
            }},
        Run{"ArrowsInTheDroppedCountyList",
            {
                {"drop the county list",
                 [](TForm1& f) { input::Drop(f.ComboBox1); },
                 {kLabel, kPrompt, {}}},
                {"Down", DroppedKey(Qt::Key_Down), {kData, kPrompt, kTaipei}},
                {"Down", DroppedKey(Qt::Key_Down), {kData, kPrompt, TownsOf("基隆市")}},
                {"Enter", DroppedKey(Qt::Key_Return), {kData, kPrompt, TownsOf("基隆市")}},
                {"pick 中正區", PickTown("中正區"), {kData, "中正區", TownsOf("基隆市")}},
                {"press 確定", Confirm(), {"202", "中正區", TownsOf("基隆市")}},
            }},
        Run{"LostPickInTheCountyList",
            {
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"drop the county list", Drop(&TForm1::ComboBox1), {kData, kPrompt, kTaipei}},
                {"release off the list",
                 ReleaseOffTheList(&TForm1::ComboBox1),
                 {kData, kPrompt, kTaipei}},
                {"Down", DroppedKey(Qt::Key_Down), {kData, kPrompt, TownsOf("基隆市")}},
                {"Escape", DroppedKey(Qt::Key_Escape), {kData, kPrompt, TownsOf("基隆市")}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, TownsOf("基隆市")}},
                {"Up in the county box",
                 Key(&TForm1::ComboBox1, Qt::Key_Up),
                 {kData, kPrompt, kTaipei}},
            }},
        Run{"LostPickInTheTownList",
            {
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"pick 中正區", PickTown("中正區"), {kData, "中正區", kTaipei}},
                {"drop the town list", Drop(&TForm1::ComboBox2), {kData, "中正區", kTaipei}},
                {"release off the list",
                 ReleaseOffTheList(&TForm1::ComboBox2),
                 {kData, "中正區", kTaipei}},
                {"Down",
                 DroppedKey(Qt::Key_Down, &TForm1::ComboBox2),
                 {kData, "大同區", kTaipei}},
                {"Escape",
                 DroppedKey(Qt::Key_Escape, &TForm1::ComboBox2),
                 {kData, "大同區", kTaipei}},
                {"press 確定", Confirm(), {"103", "大同區", kTaipei}},
                {"Up in the town box", Key(&TForm1::ComboBox2, Qt::Key_Up), {kData, "中正區", kTaipei}},
            }},
        Run{"AltUpOnlyDropsAndCloses",
            {
                {"pick 台北縣", PickCounty("台北縣"), {kData, kPrompt, TownsOf("台北縣")}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, TownsOf("台北縣")}},
                {"Alt+Up in the county box",
                 Key(&TForm1::ComboBox1, Qt::AltModifier | Qt::Key_Up),
                 {kInsufficient, kPrompt, TownsOf("台北縣")}},
                {"Alt+Up in the dropped list",
                 DroppedKey(Qt::AltModifier | Qt::Key_Up),
                 {kInsufficient, kPrompt, TownsOf("台北縣")}},
            }},
        Run{"TypingWhileTheCountyListIsDropped",
            {
                {"type 臺北", TypeCounty("臺北"), {kData, kNone, {}}},
                {"Alt+Down", Key(&TForm1::ComboBox1, Qt::AltModifier | Qt::Key_Down), {kData, kNone, {}}},
                {"type 市",
                 [](TForm1& f) { input::Type(f.ComboBox1->view(), "市"); },
                 {kData, kPrompt, kTaipei}},
                {"Backspace", DroppedKey(Qt::Key_Backspace), {kData, kNone, {}}},
            }},
        Run{"HomeAndEndInTheDroppedCountyListPickNothing",
            {
                {"drop the county list", Drop(&TForm1::ComboBox1), {kLabel, kPrompt, {}}},
                {"End", DroppedKey(Qt::Key_End), {kLabel, kPrompt, {}}},
                {"Home", DroppedKey(Qt::Key_Home), {kLabel, kPrompt, {}}},
            }},
        Run{"MendedChanghuaTown",
            {
                {"pick 彰化縣", PickCounty("彰化縣"), {kData, kPrompt, TownsOf("彰化縣")}},
                {"pick 溪州", PickTown("溪州"), {kData, "溪州", TownsOf("彰化縣")}},
                {"press 確定", Confirm(), {"524", "溪州", TownsOf("彰化縣")}},
            }},
        Run{"TownBoxBeforeAnyCounty",
            {
                {"type in the town box",
                 [](TForm1& f) { input::Type(f.ComboBox2, "x"); },
                 {kData, "請選擇城鎮x", {}}},
                {"press 確定", Confirm(), {kInsufficient, "請選擇城鎮x", {}}},
                {"paste into the town box",
                 [](TForm1& f) {
                   // The clipboard is filled first because Ctrl+V reads it. The y lands behind the
                   // x of the first step, so the text ends in xy.
                   QApplication::clipboard()->setText("y");
                   QTest::keyClick(f.ComboBox2, Qt::Key_V, Qt::ControlModifier);
                 },
                 {kData, "請選擇城鎮xy", {}}},
            }}),
    [](const testing::TestParamInfo<Run>& info) { return info.param.name; });

// No input is sent before these checks, so they pin down the state from which the runs above
// start.
TEST_F(WindowTest, StartsWithTheDescribedTextsAndNothingSelected) {
  EXPECT_EQ(form.windowTitle(), "Quelvar v1.0");
  EXPECT_EQ(form.ComboBox1->Text(), postal::texts::kCountyPrompt);
  EXPECT_EQ(form.ComboBox2->Text(), kTownPrompt);
  EXPECT_EQ(form.Edit1->Text(), postal::texts::kCodeLabel);
  EXPECT_EQ(form.Button1->text(), "確定");
  EXPECT_EQ(form.Button2->text(), "結束");
  EXPECT_EQ(form.Label1->text(), "This is only for R.O.C. ");
  std::vector<std::string> counties;
  counties.reserve(26);
  // The rows are compared in order, not as a set, since other tests click a county by its row
  // number, with row 0 for 臺北市.
  for (int row = 0; row < form.ComboBox1->count(); ++row)
    counties.push_back(form.ComboBox1->itemText(row).toStdString());
  std::vector<std::string> directory;
  for (const postal::CountyRecord& county : postal::PostalDirectory())
    directory.emplace_back(county.name);
  EXPECT_EQ(counties, directory);
  // Checked apart from the comparison, which would still pass if the directory and the box had
  // both lost the same county.
  EXPECT_EQ(counties.size(), 26u);
  // The prompts are only edit text and not rows, so both boxes show a text while their current
  // index is -1.
  EXPECT_EQ(form.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(form.ComboBox2->currentIndex(), -1);
  EXPECT_EQ(form.ComboBox2->count(), 0);
  EXPECT_TRUE(form.Edit1->isReadOnly());
  EXPECT_TRUE(form.ComboBox1->hasFocus());
  // The prompt must be selected, or the first typed character would be added to it and the
  // county's name would not match.
  EXPECT_EQ(form.ComboBox1->lineEdit()->selectedText(), "請選擇縣市");
}

TEST_F(WindowTest, HasTheDescribedPlaceSizeAndBorder) {
  // The place is in screen pixels whatever Qt's scale; where the scale is fractional, the nearest
  // place Qt can reach (the suite runs this at a scale of 1 and of 1.5).
  const qreal ratio = form.devicePixelRatioF();
  // Qt places windows in whole logical pixels, so an error below one of them is allowed. At a
  // scale of 1 only x = 325 passes; at 1.5 the nearest place is 217, which is 325.5 on the screen
  // and 0.5 off.
  EXPECT_LT(std::abs(form.pos().x() * ratio - 325), ratio) << "at scale " << ratio;
  EXPECT_LT(std::abs(form.pos().y() * ratio - 143), ratio) << "at scale " << ratio;
  // Stops the test here, because the sizes below hold only for a text height of 13; at another
  // height each of them would fail for this one reason.
  ASSERT_EQ(QFontMetrics(form.font()).height(), 13)
      << "the form's face measures another text height, so the window is scaled";
  EXPECT_EQ(form.size(), QSize(221, 76));
  // Equal limits mean that the user cannot resize the window.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // Places are relative to the form and in logical pixels, so unlike the window's own place they
  // need no scale.
  EXPECT_EQ(form.ComboBox1->geometry(), QRect(5, 5, 100, 24));
  EXPECT_EQ(form.ComboBox2->geometry(), QRect(117, 5, 100, 24));
  EXPECT_EQ(form.Edit1->geometry(), QRect(5, 36, 100, 24));
  EXPECT_EQ(form.Button1->geometry(), QRect(117, 36, 44, 24));
  EXPECT_EQ(form.Button2->geometry(), QRect(168, 36, 44, 24));
  EXPECT_EQ(form.Label1->geometry(), QRect(128, 63, 85, 11));
}

TEST_F(WindowTest, ControlsUseTheirFaces) {
  // Checked before the faces, since Qt silently takes another family for a missing one; the
  // failure then names the package to install instead of a wrong family.
  for (const auto& [family, package] : {std::pair{"DejaVu Sans", "fonts-dejavu-core"},
                                        std::pair{"AR PL UMing TW", "fonts-arphic-uming"},
                                        std::pair{"Liberation Serif", "fonts-liberation"}})
    ASSERT_TRUE(QFontDatabase::hasFamily(family))
        << family << " is not installed (" << package << ")";
  ASSERT_EQ(QFontMetrics(form.font()).height(), 13) << "the window is scaled to its text height";
  struct Face {
    QWidget* control;
    QString family;
    int pixels;
  };
  for (const Face& face :
       {Face{&form, "DejaVu Sans", 11}, Face{form.ComboBox1, "DejaVu Sans", 13},
        Face{form.ComboBox2, "DejaVu Sans", 13}, Face{form.Edit1, "DejaVu Sans", 13},
        Face{form.Button1, "AR PL UMing TW", 12}, Face{form.Button2, "DejaVu Sans", 11},
        Face{form.Label1, "Liberation Serif", 9}}) {
    // QFontInfo tells which font is really used after matching, while the QFont would only repeat
    // what was asked for.
    const QFontInfo info(face.control->font());
    EXPECT_EQ(info.family(), face.family) << face.control->objectName().toStdString();
    EXPECT_EQ(info.pixelSize(), face.pixels) << face.control->objectName().toStdString();
  }
  EXPECT_TRUE(form.Label1->font().underline());
  EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(WindowTest, ScreenReadersFindTheControlsByName) {
  // The interface belongs to Qt's accessibility cache, so it must not be deleted here.
  const auto name = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
  };
  const auto description = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
  };
  EXPECT_EQ(name(form.Edit1), "郵遞區號");
  EXPECT_EQ(name(form.Button1), "確定");
  EXPECT_EQ(name(form.Button2), "結束");
  EXPECT_EQ(name(form.Label1), "This is only for R.O.C. ");
  // For the two boxes the label is expected in the description, while the controls above carry
  // theirs in the name.
  EXPECT_EQ(description(form.ComboBox1), "縣市");
  EXPECT_EQ(description(form.ComboBox2), "鄉鎮市區");
}

TEST_F(WindowTest, EditFieldMenuSpeaksTheWindowsLanguage) {
  QMenu* menu = input::OpenMenu(form.ComboBox1->lineEdit());
  ASSERT_NE(menu, nullptr);
  // A translated item keeps only its accelerator in Latin letters, as in "貼上(&P)".
  static const QRegularExpression latin("[A-Za-z]");
  for (const QAction* action : menu->actions()) {
    // Cuts off what may not be translated: the shortcut behind the tab, then the accelerator.
    // "貼上(&P)\tCtrl+V" becomes "貼上". A separator has an empty text and passes.
    const QString text = action->text().section('\t', 0, 0).remove(QRegularExpression(R"(\(&.\))"));
    EXPECT_FALSE(text.contains(latin))
        << text.toStdString()
        << ": Qt's Traditional Chinese texts (qt6-translations-l10n) missing?";
  }
  // An open popup takes the mouse and the keyboard, so it is closed before the test ends.
  menu->close();
}

TEST_F(WindowTest, ConfirmAnnouncesTheCodeAndKeepsTheFocus) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // The preprocessor has to choose, because the code below names an event class that older Qt
  // headers lack.
  GTEST_SKIP() << "Qt " << QT_VERSION_STR << " has no accessibility announcements (since 6.8)";
#else
  // The handler is a plain function pointer, so its lambda can capture nothing and needs a static
  // to write to. The static outlives the test, hence the clear before use when tests are repeated.
  static std::vector<std::pair<QObject*, QString> > announced;
  announced.clear();
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
    // The handler sees every accessibility event, focus and text changes among them; the type must
    // be checked before the cast below.
    if (event->type() == QAccessible::Announcement)
      announced.emplace_back(event->object(),
                             static_cast<QAccessibleAnnouncementEvent*>(event)->message());
  });
  // Row 0 is 臺北市 and row 2 of its towns is 中山區, after 中正區 and 大同區, so the code is 104. Other tests
  // use the same two clicks.
  input::ClickItem(form.ComboBox1, 0);
  input::ClickItem(form.ComboBox2, 2);
  form.Button1->setFocus();
  QTest::keyClick(form.Button1, Qt::Key_Return);
  // The second press finds the same code, which must be announced again although the text does not
  // change; so two equal entries are expected.
  QTest::keyClick(form.Button1, Qt::Key_Return);
  // Taken out before the checks, so that events of later tests do not reach it.
  QAccessible::installUpdateHandler(nullptr);
  const std::pair<QObject*, QString> code{form.Edit1, "104"};
  EXPECT_EQ(announced, (std::vector{code, code}));
  EXPECT_TRUE(form.Button1->hasFocus());
#endif
}

TEST_F(WindowTest, TownPickRaisesTheTownStatusFirst) {
  std::vector<std::string> seenByChange;
  // The form's own handler is kept and called from the new one, so the pick runs to its normal end
  // while the test looks on.
  const TNotifyEvent change = form.ComboBox2->OnChange;
  form.ComboBox2->OnChange = [&](TObject* sender) {
    // Read before the call is passed on, to get the text as the form's handler finds it: 選取城鎮中
    // first, and kChoosingData once the pick is done.
    seenByChange.push_back(form.Edit1->Text());
    change(sender);
  };
  input::ClickItem(form.ComboBox1, 0);
  input::ClickItem(form.ComboBox2, 2);
  // Exactly one entry: the county pick refills the town box without raising its OnChange, and the
  // town pick raises it once.
  EXPECT_EQ(seenByChange, std::vector<std::string>{"選取城鎮中"});
  EXPECT_EQ(form.Edit1->Text(), kChoosingData);
}

TEST_F(WindowTest, TabVisitsTheControlsInOrderBothWays) {
  // The county box stands at both ends, so the last Tab must wrap around from Button2 to it.
  const std::vector<QWidget*> order = {form.ComboBox1, form.ComboBox2, form.Edit1,
                                       form.Button1,   form.Button2,   form.ComboBox1};
  for (std::size_t i = 1; i < order.size(); ++i) {
    // The key goes to whatever has the focus, as a user's would, so a wrong stop shows up at the
    // step where it happens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(order[i]->hasFocus()) << "Tab " << i;
  }
  // The test takes place before the decrement, so with six entries the body sees i from 4 down to
  // 0: first Button2, last the county box. An unsigned i would never fail a test for i >= 0.
  for (std::size_t i = order.size() - 1; i-- > 0;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(order[i]->hasFocus()) << "Shift+Tab to " << i;
  }
}

TEST_F(WindowTest, EnterInEitherBoxAndEscapeDoNothing) {
  input::ClickItem(form.ComboBox1, 0);
  input::ClickItem(form.ComboBox2, 2);
  const WindowState before = StateOf(form);
  for (TComboBox* box : {form.ComboBox1, form.ComboBox2})
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
      QTest::keyClick(box, key);
  EXPECT_EQ(StateOf(form), before);
  // StateOf does not cover the county list. An editable QComboBox by default adds its text as a
  // new row on Enter, which would make 27 here.
  EXPECT_EQ(form.ComboBox1->count(), 26);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(WindowTest, EnterAndSpacePressTheFocusedButton) {
  input::ClickItem(form.ComboBox1, 0);
  input::ClickItem(form.ComboBox2, 2);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // Emptied each time, so that the code must come from this key press and not from the one
    // before.
    form.Edit1->SetText("");
    form.Button1->setFocus();
    QTest::keyClick(form.Button1, key);
    EXPECT_EQ(form.Edit1->Text(), "104") << key;
  }
}

TEST_F(WindowTest, CodeBoxTakesNoTypingButCopies) {
  input::ClickItem(form.ComboBox1, 0);
  input::ClickItem(form.ComboBox2, 2);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  // The code box is entered by Tab because QLineEdit selects its whole text on focus by Tab, but
  // not on a plain setFocus.
  form.ComboBox2->setFocus();
  QTest::keyClick(form.ComboBox2, Qt::Key_Tab);
  ASSERT_TRUE(form.Edit1->hasFocus());
  EXPECT_EQ(form.Edit1->selectedText(), "104");
  // With 104 selected, an editable field would turn it into 9 and then into nothing. The selection
  // also has to survive both keys, as Ctrl+C copies it.
  input::Type(form.Edit1, "9");
  QTest::keyClick(form.Edit1, Qt::Key_Backspace);
  QTest::keyClick(form.Edit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(form.Edit1->Text(), "104");
  EXPECT_EQ(QApplication::clipboard()->text(), "104");
}

TEST_F(WindowTest, TownPickShowsDataStatusAndConfirmTwiceShowsTheSame) {
  input::ClickItem(form.ComboBox1, RowOf(form.ComboBox1, "基隆市"));
  // Pressed with a county but no town, to see that the town pick replaces this message too.
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(form.Edit1->Text(), kInsufficientInput);
  input::ClickItem(form.ComboBox2, RowOf(form.ComboBox2, "中山區"));
  EXPECT_EQ(form.Edit1->Text(), kChoosingData);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  const WindowState first = StateOf(form);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  EXPECT_EQ(StateOf(form), first);
  EXPECT_EQ(first.code, "203");
}

// A list model that takes only so many rows, as a town box whose window system has run out of
// memory for its list.
class LimitedList : public QStringListModel {
 public:
  explicit LimitedList(int capacity) : capacity_(capacity) {}
  // The box adds items to a foreign model through insertRows, so a false here is how it learns
  // that an item was refused. With capacity 5 the fifth row is taken, since 4 + 1 is not above 5,
  // and the sixth is not.
  bool insertRows(int row, int count, const QModelIndex& parent) override {
    if (rowCount() + count > capacity_) return false;
    return QStringListModel::insertRows(row, count, parent);
  }

 private:
  int capacity_;
};

TEST_F(WindowTest, TownBoxRefusingAnItemIsReportedAndTheWindowGoesOn) {
  LimitedList list(5);
  // The box does not take ownership of the model; it stays a local of the test.
  form.ComboBox2->setModel(&list);
  input::ClickItem(form.ComboBox1, RowOf(form.ComboBox1, "屏東縣"));
  // One message and not one for each remaining town: filling ends at the first refusal, and the
  // five rows taken before it stay.
  EXPECT_EQ(errors, std::vector<std::string>{"Unable to insert a line"});
  const Towns pingtung = TownsOf("屏東縣");
  EXPECT_EQ(StateOf(form),
            (WindowState{kData, kPrompt, Towns(pingtung.begin(), pingtung.begin() + 5)}));
  // This county's towns fit into five rows, but only if the old five are removed first; a box left
  // half filled by the failure would refuse them.
  input::ClickItem(form.ComboBox1, RowOf(form.ComboBox1, "連江縣"));
  EXPECT_EQ(StateOf(form), (WindowState{kData, kPrompt, TownsOf("連江縣")}));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
