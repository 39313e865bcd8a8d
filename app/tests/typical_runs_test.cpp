// SPDX-License-Identifier: MIT
// Typical runs of the main window under real input, on every backend: choosing a county and a
// town, typing, the keys, and what the code box shows after each step.
#include <functional>
#include <string>
#include <vector>

#include "driver.h"
#include "postal/postal.h"
#include "window.h"

namespace {

using Towns = std::vector<std::string>;
using postal::texts::kChoosingData;
using postal::texts::kInsufficientInput;
using postal::texts::kNoCounty;
using postal::texts::kTownPrompt;

// One user action and the window state it must leave. Steps aren't independent: each starts from
// what the step before left on the same form.
struct Step {
  // Used just for the failure message, so it has no effect on what is done.
  std::string action;
  // Takes the form as an argument because the steps are built before a fixture, and with it a
  // form, exists.
  std::function<void(TForm1&)> act;
  // The whole state is compared, so parts that a step leaves alone must be spelled out too, such
  // as the town list after a confirm.
  WindowState expected;
};

// User actions, as steps build them.
std::function<void(TForm1&)> PickCounty(const std::string& county) {
  // The row is looked up when the step runs, not when it is built. The name is captured by value,
  // since the argument may be a temporary that is gone by then.
  return [county](TForm1& f) { driver::ClickItem(*f.ComboBox1, RowOf(*f.ComboBox1, county)); };
}
std::function<void(TForm1&)> PickTown(const std::string& town) {
  // The late lookup matters most here: the town list is filled by an earlier county step, and one
  // name can belong to several counties, as 中正區 does in both 臺北市 and 基隆市.
  return [town](TForm1& f) { driver::ClickItem(*f.ComboBox2, RowOf(*f.ComboBox2, town)); };
}
using BoxOfForm = TComboBox* TForm1::*;
// The box is passed as a pointer to member, which can be named without a form and is resolved
// against whichever form the step receives.
std::function<void(TForm1&)> Type(const std::string& text, BoxOfForm box = &TForm1::ComboBox1) {
  // Text is added to what earlier steps typed: 臺, 北 and 市 in three steps make 臺北市. In the
  // untouched town box, x lands behind the prompt and gives 請選擇城鎮x.
  return [box, text](TForm1& f) { driver::Type(*(f.*box), text); };
}
// A key in the box, or in its list while that is dropped.
std::function<void(TForm1&)> Key(BoxOfForm box, vcl::Key key, vcl::Modifiers held = {}) {
  // The driver gets the held modifiers along with the key, so a plain Up and Alt+Up are different
  // steps with different expected results.
  return [box, key, held](TForm1& f) { driver::Press(*(f.*box), key, held); };
}
std::function<void(TForm1&)> Backspace(BoxOfForm box = &TForm1::ComboBox1) {
  // Backspace is one of the driver's edit keys, not a vcl::Key, so Key() can't express it.
  return [box](TForm1& f) { driver::Press(*(f.*box), driver::EditKey::Backspace); };
}
std::function<void(TForm1&)> Drop(BoxOfForm box) {
  // Has to come before Hover or ReleaseOffTheList on the same box, as both act on a list that is
  // already dropped.
  return [box](TForm1& f) { driver::ClickArrow(*(f.*box)); };
}
// Rests the pointer on an item of the dropped list.
std::function<void(TForm1&)> Hover(BoxOfForm box, const std::string& item) {
  // Resting on an item must not choose it: the run that hovers over 台中縣 still expects the towns of
  // 宜蘭縣 afterwards.
  return [box, item](TForm1& f) { driver::HoverItem(*(f.*box), RowOf(*(f.*box), item)); };
}
// Presses the mouse on a row of the dropped list and releases it far off the list.
std::function<void(TForm1&)> ReleaseOffTheList(BoxOfForm box) {
  // The press is on row 0, the first item. The runs expect the code, town and town list to stay as
  // they were, and a following Down to move on from the earlier selection.
  return [box](TForm1& f) { driver::ReleaseOffTheList(*(f.*box), 0); };
}
std::function<void(TForm1&)> Confirm() {
  // Clicks with the mouse; the keyboard ways of pressing the button are tested in
  // window_rules_test.cpp.
  return [](TForm1& f) { driver::Click(*f.Button1); };
}
// The same box that Type and Backspace use by default, so steps in the county box may leave it out
// there but must name it for Key, Drop and Hover.
constexpr BoxOfForm kCounty = &TForm1::ComboBox1;
constexpr BoxOfForm kTown = &TForm1::ComboBox2;
// With Alt held, an arrow key drops or closes the list instead of moving the selection, so the
// runs expect no change of state from it.
constexpr vcl::Modifiers kAlt{.alt = true};

// A sequence played on one window. GoogleTest makes a new fixture for each Run, so nothing carries
// over from one run to the next.
struct Run {
  // Becomes part of the test's name, so it must be unique among the runs and hold nothing but
  // ASCII letters, digits and underscores.
  std::string name;
  std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it,
// failures and test listings would show the raw bytes of the Run.
void PrintTo(const Run& run, std::ostream* os) { *os << run.name; }

class TypicalRunTest : public WindowTest, public testing::WithParamInterface<Run> {};

TEST_P(TypicalRunTest, EachStepShowsWhatTheRulesSay) {
  // EXPECT lets the run go on after a mismatch, so several failures in one run may all stem from
  // the first one reported.
  for (const Step& step : GetParam().steps) {
    step.act(form);
    EXPECT_EQ(StateOf(form), step.expected) << "after: " << step.action;
  }
  // The fixture collects error box messages during the whole run, so one raised in any step fails
  // the test here, even if the states matched.
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// Initialised with this file's globals, so the postal directory must be readable before the tests
// start.
const Towns kTaipei = TownsOf("臺北市");
// WindowState holds std::string, so the shared texts are converted once here. This one is what the
// code box shows until input changes it; merely dropping the county list must leave it.
const std::string kLabel(postal::texts::kCodeLabel);
const std::string kPrompt(kTownPrompt);
const std::string kData(kChoosingData);
// Stands in the town box while the county text matches no county, with an empty town list. It
// differs from kPrompt, which asks for a town.
const std::string kNone(kNoCounty);
// The answer to a confirm without a listed town, be it the untouched prompt or an edited name.
const std::string kInsufficient(kInsufficientInput);

// Expected states read as code box, town box, town list. A county that is its own single town
// needs no town step: 新竹市 fills the town box at once and confirms as 300. Clicking 臺北市 while it is
// selected keeps 104 and 中山區, but after a typed x the same click rebuilds the list and resets the
// town to the prompt. In the hover run, Down after Enter must reach 新竹市, the county after 宜蘭縣, and
// not the one after 台中縣.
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
                   // Puts the caret behind the text and drops any selection. Otherwise Backspace
                   // could delete the whole name instead of its last character.
                   driver::Press(*f.ComboBox2, vcl::Key::End);
                   // Turns 中山區 into 中山, which is no town in the list, so the confirm in the next
                   // step has to answer with kInsufficient instead of 104.
                   driver::Press(*f.ComboBox2, driver::EditKey::Backspace);
                 },
                 {kData, "中山", kTaipei}},
                {"press 確定", Confirm(), {kInsufficient, "中山", kTaipei}},
                {"pick 南海群島", PickCounty("南海群島"), {kData, kPrompt, TownsOf("南海群島")}},
            }},
        Run{"TypeTaipeiOneCharacterAtATime",
            {
                {"type 臺", Type("臺"), {kData, kNone, {}}},
                {"type 北", Type("北"), {kData, kNone, {}}},
                {"type 市", Type("市"), {kData, kPrompt, kTaipei}},
                {"type x", Type("x"), {kData, kNone, {}}},
                {"delete x", Backspace(), {kData, kPrompt, kTaipei}},
                {"delete 市", Backspace(), {kData, kNone, {}}},
            }},
        Run{"TypeSouthChinaSeaIslands",
            {
                {"type 南", Type("南"), {kData, kNone, {}}},
                {"type 海", Type("海"), {kData, kNone, {}}},
                {"type 群", Type("群"), {kData, kNone, {}}},
                {"type 島", Type("島"), {kData, kPrompt, TownsOf("南海群島")}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, TownsOf("南海群島")}},
            }},
        Run{"PickWithArrowKeys",
            {
                {"Down in the county box", Key(kCounty, vcl::Key::Down), {kData, kPrompt, kTaipei}},
                {"Down in the county box",
                 Key(kCounty, vcl::Key::Down),
                 {kData, kPrompt, TownsOf("基隆市")}},
                {"Down in the town box",
                 Key(kTown, vcl::Key::Down),
                 {kData, "仁愛區", TownsOf("基隆市")}},
                {"Down in the town box",
                 Key(kTown, vcl::Key::Down),
                 {kData, "信義區", TownsOf("基隆市")}},
                {"press 確定", Confirm(), {"201", "信義區", TownsOf("基隆市")}},
                {"Up in the county box", Key(kCounty, vcl::Key::Up), {kData, kPrompt, kTaipei}},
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
                {"type x", Type("x"), {kData, kNone, {}}},
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, kTaipei}},
            }},
        Run{"ArrowsInTheDroppedCountyList",
            {
                {"drop the county list", Drop(kCounty), {kLabel, kPrompt, {}}},
                {"Down", Key(kCounty, vcl::Key::Down), {kData, kPrompt, kTaipei}},
                {"Down", Key(kCounty, vcl::Key::Down), {kData, kPrompt, TownsOf("基隆市")}},
                {"Enter", Key(kCounty, vcl::Key::Enter), {kData, kPrompt, TownsOf("基隆市")}},
                {"pick 中正區", PickTown("中正區"), {kData, "中正區", TownsOf("基隆市")}},
                {"press 確定", Confirm(), {"202", "中正區", TownsOf("基隆市")}},
            }},
        Run{"LostPickInTheCountyList",
            {
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"drop the county list", Drop(kCounty), {kData, kPrompt, kTaipei}},
                {"release off the list", ReleaseOffTheList(kCounty), {kData, kPrompt, kTaipei}},
                {"Down", Key(kCounty, vcl::Key::Down), {kData, kPrompt, TownsOf("基隆市")}},
                {"Escape", Key(kCounty, vcl::Key::Escape), {kData, kPrompt, TownsOf("基隆市")}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, TownsOf("基隆市")}},
                {"Up in the county box", Key(kCounty, vcl::Key::Up), {kData, kPrompt, kTaipei}},
            }},
        Run{"LostPickInTheTownList",
            {
                {"pick 臺北市", PickCounty("臺北市"), {kData, kPrompt, kTaipei}},
                {"pick 中正區", PickTown("中正區"), {kData, "中正區", kTaipei}},
                {"drop the town list", Drop(kTown), {kData, "中正區", kTaipei}},
                {"release off the list", ReleaseOffTheList(kTown), {kData, "中正區", kTaipei}},
                {"Down", Key(kTown, vcl::Key::Down), {kData, "大同區", kTaipei}},
                {"Escape", Key(kTown, vcl::Key::Escape), {kData, "大同區", kTaipei}},
                {"press 確定", Confirm(), {"103", "大同區", kTaipei}},
                {"Up in the town box", Key(kTown, vcl::Key::Up), {kData, "中正區", kTaipei}},
            }},
        Run{"HoverAndEnterThenDownMovesOnFromTheCountyShown",
            {
                {"pick 宜蘭縣", PickCounty("宜蘭縣"), {kData, kPrompt, TownsOf("宜蘭縣")}},
                {"drop the county list", Drop(kCounty), {kData, kPrompt, TownsOf("宜蘭縣")}},
                {"rest on 台中縣", Hover(kCounty, "台中縣"), {kData, kPrompt, TownsOf("宜蘭縣")}},
                {"Enter", Key(kCounty, vcl::Key::Enter), {kData, kPrompt, TownsOf("宜蘭縣")}},
                {"Down", Key(kCounty, vcl::Key::Down), {kData, "新竹市", {"新竹市"}}},
                {"Down", Key(kCounty, vcl::Key::Down), {kData, kPrompt, TownsOf("新竹縣")}},
            }},
        Run{"AltUpOnlyDropsAndCloses",
            {
                {"pick 台北縣", PickCounty("台北縣"), {kData, kPrompt, TownsOf("台北縣")}},
                {"press 確定", Confirm(), {kInsufficient, kPrompt, TownsOf("台北縣")}},
                {"Alt+Up in the county box",
                 Key(kCounty, vcl::Key::Up, kAlt),
                 {kInsufficient, kPrompt, TownsOf("台北縣")}},
                {"Alt+Up in the dropped list",
                 Key(kCounty, vcl::Key::Up, kAlt),
                 {kInsufficient, kPrompt, TownsOf("台北縣")}},
            }},
        Run{"TypingWhileTheCountyListIsDropped",
            {
                {"type 臺北", Type("臺北"), {kData, kNone, {}}},
                {"Alt+Down", Key(kCounty, vcl::Key::Down, kAlt), {kData, kNone, {}}},
                {"type 市", Type("市"), {kData, kPrompt, kTaipei}},
                {"Backspace", Backspace(), {kData, kNone, {}}},
            }},
        Run{"HomeAndEndInTheDroppedCountyListPickNothing",
            {
                {"drop the county list", Drop(kCounty), {kLabel, kPrompt, {}}},
                {"End", Key(kCounty, vcl::Key::End), {kLabel, kPrompt, {}}},
                {"Home", Key(kCounty, vcl::Key::Home), {kLabel, kPrompt, {}}},
            }},
        Run{"MendedChanghuaTown",
            {
                {"pick 彰化縣", PickCounty("彰化縣"), {kData, kPrompt, TownsOf("彰化縣")}},
                {"pick 溪州", PickTown("溪州"), {kData, "溪州", TownsOf("彰化縣")}},
                {"press 確定", Confirm(), {"524", "溪州", TownsOf("彰化縣")}},
            }},
        Run{"TownBoxBeforeAnyCounty",
            {
                {"type in the town box", Type("x", kTown), {kData, "請選擇城鎮x", {}}},
                {"press 確定", Confirm(), {kInsufficient, "請選擇城鎮x", {}}},
                {"paste into the town box",
                 [](TForm1& f) { driver::Paste(*f.ComboBox2, "y"); },
                 {kData, "請選擇城鎮xy", {}}},
            }}),
    [](const testing::TestParamInfo<Run>& info) { return info.param.name; });

}  // namespace
