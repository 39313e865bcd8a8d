// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vcl/combobox_keys.h"
#include "vcl/description.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include "window_description.h"

// The user's own input for the tests that every backend of the form layer runs: each backend's
// driver turns these actions into its platform's real events (Qt Test's on Qt, SendInput under
// Windows) and reads back what the user would see.
namespace driver {

// A shown form with, in the tab order, a combo box, a button, a read-only text box and a second
// button; the keyboard focus is in the combo box.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  TComboBox* box;
  TButton* button;
  TEdit* edit;
  TButton* second;
  bool Shown() const;

 private:
  std::unique_ptr<TForm> form_;
};

// A form built from its description, the platform ready for it.
std::unique_ptr<TForm> MakeForm(const TFormDescription& description);
// Shows the form in front, active, with the keyboard focus in the box.
void ShowWithFocus(TForm& form, TComboBox& box);
// Closes the box's list if it is dropped, picking nothing.
void CloseList(TComboBox& box);

// Shows a form built from its description in front, active, as the application's Run does.
void Show(TForm& form);
bool Shown(const TForm& form);

// Keys of the edit field that the combo box's rule leaves to it.
enum class EditKey { Left, Backspace, Delete, SelectToEnd, SelectAll, Cut };

// Each key goes to the box, or to its list while that is dropped. A box without the keyboard focus
// first gets it as from a click after the end of its text.
void Type(TComboBox& box, std::string_view text);
void Press(TComboBox& box, vcl::Key key, vcl::Modifiers held = {});
void Press(TComboBox& box, EditKey key);
// Copies the text, as from another program, and pastes it with Ctrl+V.
void Paste(TComboBox& box, std::string_view text);
// Commits the text through an input method, the way Chinese text usually arrives, ending the
// composition shown, if any.
void Commit(TComboBox& box, std::string_view text);
// Shows an input method's composition, not yet committed, in the box.
void Compose(TComboBox& box, std::string_view composition);
// Ends the composition with nothing committed, as Escape does in an input method.
void CancelComposition(TComboBox& box);
// Typing and editing keys in the text box.
void Type(TEdit& edit, std::string_view text);
void Press(TEdit& edit, EditKey key);
void Press(TEdit& edit, vcl::Key key, vcl::Modifiers held);
// Whether `action` opened an edit field's own menu (cut, copy, paste, ...), which is closed again,
// nothing chosen, by the time this returns.
bool OpensEditMenu(const std::function<void()>& action);

// Clicks the box's arrow button, which drops its list or closes it.
void ClickArrow(TComboBox& box);
// Drops the list if it is not, then clicks its item at `row`.
void ClickItem(TComboBox& box, int row);
// Rests the pointer on the item at `row` of the dropped list.
void HoverItem(TComboBox& box, int row);
// In the dropped list, presses the mouse on the item at `row`, moves far off the list and
// releases there.
void ReleaseOffTheList(TComboBox& box, int row);
// Clicks the button while the box's list is dropped.
void ClickOutside(TComboBox& box, TButton& button);
// Turns the wheel one notch with the pointer over the box, its list dropped or not.
void Wheel(TComboBox& box);

void Click(TButton& button);

bool Dropped(const TComboBox& box);
std::vector<std::string> Items(const TComboBox& box);
// The item the box's list has selected, or -1.
int Selected(const TComboBox& box);
int Count(const TComboBox& box);
// Drops the list with the keyboard, counts the rows it shows, and closes it again.
int DroppedRows(TComboBox& box);
// The place of the caret in the edit field, in characters, and the text selected there.
int Caret(const TComboBox& box);
std::string SelectedText(const TComboBox& box);

// Every text the box's edit field showed while `action` ran, one after the other: each is a
// change that screen readers hear of.
std::vector<std::string> TextsShownWhile(TComboBox& box, const std::function<void()>& action);

// Has the box's list refuse every item past `capacity`, as a list whose system has run out of
// room for it. The list keeps this until the driver's window or the form is gone.
void LimitList(TComboBox& box, int capacity);

// What a platform may be unable to show, and why; null where it can.
enum class Limit {
  ChineseTypedIntoADroppedList,
  ReleaseOffTheListPicksNothing,
  Announcements,
  CommitRightAfterAPasteIntoAComposition,
};
const char* CannotShow(Limit limit);

// Keys that press a button, or do nothing, where the focus is.
enum class ButtonKey { Enter, Space, Escape };
void Press(TButton& button, ButtonKey key);
void Press(TEdit& edit, ButtonKey key);
// Holds Enter down on the button until the system repeats it.
void HoldEnter(TButton& button);
// Tab or Shift+Tab wherever the focus is.
void PressTab(bool backwards = false);

// What the platform shows of a form: its caption, its outer top-left corner on the screen, in
// the screen's pixels, its client area's size, and its border: whether the user can resize it,
// and which boxes its title bar has.
struct FormShown {
  std::string caption;
  int left;
  int top;
  int clientWidth;
  int clientHeight;
  bool resizable;
  bool maximizeBox;
  bool minimizeBox;
  bool systemMenu;
};
FormShown ShownOf(const TForm& form);
// The height of a line of the form's own font, in pixels.
int TextHeightOf(const TForm& form);

// What the platform shows of the control that the form's description names: its place and size
// in the client area, its font's character height in pixels, whether it is underlined, the
// colour it draws its text in (0x00BBGGRR), its text, whether the user can change it, and the
// columns of the client area that its text is drawn in, past which the text is cut.
struct ControlShown {
  int left;
  int top;
  int width;
  int height;
  int fontPixels;
  bool underline;
  TColor color;
  std::string text;
  bool readOnly;
  int textLeft;
  int textRight;
};
ControlShown ShownOf(const TForm& form, std::string_view name);
// A colour as the platform draws it: the theme's for a system colour.
TColor Drawn(TColor color);
// The form's client area as the platform has drawn it: a colour (0x00BBGGRR) for each pixel, row
// by row.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<TColor> pixels;
  TColor At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
};
Screenshot ScreenshotOf(const TForm& form);
// The name that screen readers hear the control by.
std::string HeardNameOf(const TForm& form, std::string_view name);

// The texts that screen readers were told to say of the text box, without its taking the focus,
// while `action` ran.
std::vector<std::string> AnnouncedWhile(const TEdit& edit, const std::function<void()>& action);

void Focus(TButton& button);
bool HasFocus(const TComboBox& box);  // the box or its dropped list
bool HasFocus(const TButton& button);
bool HasFocus(const TEdit& edit);

}  // namespace driver
