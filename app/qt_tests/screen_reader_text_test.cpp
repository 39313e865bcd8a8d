// SPDX-License-Identifier: MIT
// What screen readers ask of the window's texts: every piece of every text answers, and is the
// piece asked for. Orca asks for the word at the caret after every caret move.
#include <QAccessible>
#include <QLineEdit>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "vcl/qt/widgets.h"
#include "window.h"

namespace {

// Ends the test program, saying which question it was stuck on, when a question goes unanswered
// for far longer than any answer takes: a question that never returns would otherwise hold the
// test, as it holds the program, for good.
class HangWatch {
 public:
  HangWatch()
      : watcher_([this] {
          std::unique_lock lock(mutex_);
          while (!done_) {
            const std::string asked = asking_;
            const unsigned count = asked_;
            if (!woken_.wait_for(lock, std::chrono::seconds(60),
                                 [&] { return done_ || asked_ != count; })) {
              std::fprintf(stderr, "FAIL: no answer within 60 s to %s\n", asked.c_str());
              std::_Exit(1);
            }
          }
        }) {}
  ~HangWatch() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    woken_.notify_one();
    watcher_.join();
  }
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

  void Asking(std::string question) {
    {
      const std::lock_guard lock(mutex_);
      asking_ = std::move(question);
      ++asked_;
    }
    woken_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  std::string asking_ = "(nothing yet)";
  unsigned asked_ = 0;
  bool done_ = false;
  std::thread watcher_;
};

struct Piece {
  QString text;
  int start = -2;
  int end = -2;
};

enum class Side { Before, At, After };

Piece Ask(const QAccessibleTextInterface& text, Side side, int offset,
          QAccessible::TextBoundaryType boundary) {
  Piece piece;
  switch (side) {
    case Side::Before:
      piece.text = text.textBeforeOffset(offset, boundary, &piece.start, &piece.end);
      break;
    case Side::At:
      piece.text = text.textAtOffset(offset, boundary, &piece.start, &piece.end);
      break;
    case Side::After:
      piece.text = text.textAfterOffset(offset, boundary, &piece.start, &piece.end);
      break;
  }
  return piece;
}

// Every text of the window that screen readers read, with the line edit that shows it: the boxes'
// edit fields, the boxes themselves, and the code box.
struct ReadText {
  QAccessibleInterface* read;
  QLineEdit* shown;
};

std::vector<ReadText> TextsOf(QAccessibleInterface* accessible) {
  std::vector<ReadText> texts;
  if (accessible->textInterface() != nullptr) {
    auto* field = qobject_cast<QLineEdit*>(accessible->object());
    if (auto* box = qobject_cast<QComboBox*>(accessible->object())) field = box->lineEdit();
    texts.push_back({accessible, field});
  }
  for (int i = 0; i < accessible->childCount(); ++i) {
    const std::vector<ReadText> inner = TextsOf(accessible->child(i));
    texts.insert(texts.end(), inner.begin(), inner.end());
  }
  return texts;
}

std::string NameOf(const QAccessibleInterface& read) {
  const QObject& named = *read.object();
  if (!named.objectName().isEmpty()) return named.objectName().toStdString();
  return named.parent()->objectName().toStdString() + "'s edit field";
}

TEST_F(WindowTest, ScreenReadersGetEveryPieceOfEveryText) {
  const std::vector<ReadText> texts =
      TextsOf(QAccessible::queryAccessibleInterface(&vcl::qt::WidgetOf(form)));
  ASSERT_EQ(texts.size(), 5U) << "the county and town boxes, their edit fields and the code box";
  const QString shownTexts[] = {"臺北", "ab", "臺北市中正區", "ab 臺北市. 中正區 cd", " x", ""};
  const struct {
    QAccessible::TextBoundaryType boundary;
    const char* name;
  } boundaries[] = {{QAccessible::CharBoundary, "character"},
                    {QAccessible::WordBoundary, "word"},
                    {QAccessible::SentenceBoundary, "sentence"},
                    {QAccessible::LineBoundary, "line"}};
  HangWatch watch;
  for (const auto& [read, field] : texts) {
    const QAccessibleTextInterface& asked = *read->textInterface();
    for (const QString& shown : shownTexts) {
      field->setText(shown);
      const int length = int(shown.size());
      for (const auto& [boundary, name] : boundaries) {
        // The pieces at successive offsets lie end to end.
        Piece last{.text = {}, .start = 0, .end = 0};
        for (int offset = 0; offset <= length; ++offset) {
          const std::string where = std::string("the ") + name + " at " + std::to_string(offset) +
                                    " of \"" + shown.toStdString() + "\" in " + NameOf(*read);
          SCOPED_TRACE(where);
          watch.Asking(where);
          const Piece at = Ask(asked, Side::At, offset, boundary);
          watch.Asking("the " + std::string(name) + " before, at " + std::to_string(offset));
          const Piece before = Ask(asked, Side::Before, offset, boundary);
          watch.Asking("the " + std::string(name) + " after, at " + std::to_string(offset));
          const Piece after = Ask(asked, Side::After, offset, boundary);
          for (const Piece& piece : {before, at, after}) {
            // Where there is no such piece, it may be told as nowhere.
            if (piece.text.isEmpty() && piece.start == -1 && piece.end == -1) continue;
            ASSERT_LE(0, piece.start);
            ASSERT_LE(piece.start, piece.end);
            ASSERT_LE(piece.end, length);
            EXPECT_EQ(piece.text, shown.mid(piece.start, piece.end - piece.start));
          }
          if (offset == length && boundary == QAccessible::LineBoundary) {
            // Where the caret stands after the last character typed: the line it ends.
            EXPECT_EQ(at.text, shown);
            EXPECT_TRUE(before.text.isEmpty());
            EXPECT_TRUE(after.text.isEmpty());
            continue;
          }
          if (offset == length) {
            EXPECT_TRUE(at.text.isEmpty()) << "nothing follows the end";
            EXPECT_TRUE(after.text.isEmpty());
            EXPECT_EQ(before.text.isEmpty(), length == 0);
            if (length > 0) {
              EXPECT_EQ(before.end, length) << "the last piece ends the text";
            }
            continue;
          }
          EXPECT_LE(at.start, offset);
          EXPECT_LT(offset, at.end);
          if (offset < last.end) {
            EXPECT_EQ(at.start, last.start) << "the same piece as at " << offset - 1;
            EXPECT_EQ(at.end, last.end);
          } else {
            EXPECT_EQ(at.start, offset) << "the piece after the one at " << offset - 1;
          }
          last = at;
          if (boundary == QAccessible::CharBoundary) {
            EXPECT_EQ(at.text, shown.mid(offset, 1));
          }
          if (boundary == QAccessible::LineBoundary) {
            EXPECT_EQ(at.text, shown);
          }
          EXPECT_EQ(before.text.isEmpty(), at.start == 0);
          if (at.start > 0) {
            EXPECT_EQ(before.end, at.start);
          }
          EXPECT_EQ(after.text.isEmpty(), at.end == length);
          if (at.end < length) {
            EXPECT_EQ(after.start, at.end);
          }
        }
        EXPECT_EQ(last.end, length);
      }
    }
  }
}

// The pieces of a text of two sentences, its words and characters, and offsets -1 for the end of
// the text and -2 for the caret; an offset outside the text has no piece.
TEST_F(WindowTest, ScreenReadersGetTheWordSentenceCharacterOrLineAsked) {
  QLineEdit& field = *vcl::qt::WidgetOf(*form.ComboBox1).lineEdit();
  field.setText("ab cd. 臺北");
  field.setCursorPosition(4);
  const QAccessibleTextInterface& asked =
      *QAccessible::queryAccessibleInterface(&field)->textInterface();
  constexpr auto kWord = QAccessible::WordBoundary;
  constexpr auto kSentence = QAccessible::SentenceBoundary;
  constexpr auto kCharacter = QAccessible::CharBoundary;
  constexpr auto kLine = QAccessible::LineBoundary;
  const struct {
    int offset;
    Side side;
    QAccessible::TextBoundaryType boundary;
    QString text;
    int start;
    int end;
  } cases[] = {
      {-2, Side::At, kWord, "cd", 3, 5},
      {-1, Side::At, kWord, "", 9, 9},
      {10, Side::At, kWord, "", -1, -1},
      {-3, Side::At, kWord, "", -1, -1},
      {0, Side::At, kWord, "ab", 0, 2},
      {2, Side::At, kWord, " ", 2, 3},
      {0, Side::After, kWord, " ", 2, 3},
      {4, Side::At, kSentence, "ab cd. ", 0, 7},
      {8, Side::At, kSentence, "臺北", 7, 9},
      {0, Side::After, kSentence, "臺北", 7, 9},
      {-1, Side::Before, kSentence, "臺北", 7, 9},
      {7, Side::At, kCharacter, "臺", 7, 8},
      {8, Side::Before, kCharacter, "臺", 7, 8},
      {4, Side::At, kLine, "ab cd. 臺北", 0, 9},
      {-1, Side::At, kLine, "ab cd. 臺北", 0, 9},
  };
  for (const auto& [offset, side, boundary, text, start, end] : cases) {
    const Piece piece = Ask(asked, side, offset, boundary);
    const std::string row =
        "boundary " + std::to_string(boundary) + " at " + std::to_string(offset);
    EXPECT_EQ(piece.text, text) << row;
    EXPECT_EQ(piece.start, start) << row;
    EXPECT_EQ(piece.end, end) << row;
  }
}

}  // namespace
