// SPDX-License-Identifier: MIT
#include "text_pieces.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

bool IsWholeLine(QAccessible::TextBoundaryType boundary) {
  return boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary &&
         boundary != QAccessible::SentenceBoundary;
}

// Where each piece of the text starts, then where the last one ends: every step moves on, so
// whatever the finder answers, the list ends.
QList<int> PieceEdges(const QString& text, QAccessible::TextBoundaryType boundary) {
  const int length = int(text.size());
  QList<int> edges{0};
  // One line, one paragraph: the whole text.
  if (IsWholeLine(boundary)) {
    if (length > 0) edges.push_back(length);
    return edges;
  }
  QTextBoundaryFinder finder(boundary == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                             : boundary == QAccessible::WordBoundary
                                 ? QTextBoundaryFinder::Word
                                 : QTextBoundaryFinder::Sentence,
                             text);
  for (qsizetype next = finder.toNextBoundary(); next > edges.back() && next <= length;
       next = finder.toNextBoundary())
    edges.push_back(int(next));
  if (edges.back() != length) edges.push_back(length);
  return edges;
}

}  // namespace

QString PieceOfText(const QString& text, QAccessible::TextBoundaryType boundary, PieceSide side,
                    int offset, int caret, int* start, int* end) {
  const int length = int(text.size());
  if (offset == -1) offset = length;
  if (offset == -2) offset = caret;
  if (offset < 0 || offset > length) {
    *start = *end = -1;
    return {};
  }
  const QList<int> edges = PieceEdges(text, boundary);
  // The piece that holds the offset; at the text's end, the empty one after the last, but for a
  // line: a line holds its end, where the caret stands after the last character typed.
  const auto after = std::ranges::upper_bound(edges, offset);
  qsizetype piece = (after - edges.begin()) - 1;
  if (offset == length && length > 0 && IsWholeLine(boundary)) --piece;
  if (side == PieceSide::Before) --piece;
  if (side == PieceSide::After) ++piece;
  if (piece < 0 || piece + 1 >= edges.size()) {
    *start = *end = piece < 0 ? 0 : length;
    return {};
  }
  *start = edges[piece];
  *end = edges[piece + 1];
  return text.mid(*start, *end - *start);
}
