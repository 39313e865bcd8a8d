// SPDX-License-Identifier: MIT
// When the user clicks elsewhere during a composition, Qt commits the composition into its field
// itself; ibus's engines commit what they had pending too, on seeing the focus go, and that text
// arrives later, into whatever has the focus then. A composition is committed once, into the
// field that composed it: a second commit of the same text, with no composition shown in between,
// is that echo, and nobody gets it.
#include "composition_echoes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QObject>
#include <QString>

namespace {

class CompositionEchoes : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::InputMethod) return QObject::eventFilter(watched, event);
    const auto& input = *static_cast<const QInputMethodEvent*>(event);
    const QString& committed = input.commitString();
    const bool echo = !committed.isEmpty() && shown_.isEmpty() && committed == ended_;
    if (!committed.isEmpty() || !input.preeditString().isEmpty()) ended_.clear();
    // A composition committed as it was shown is what both Qt and the input method commit.
    if (!committed.isEmpty() && committed == shown_) ended_ = committed;
    shown_ = input.preeditString();
    return echo;
  }

 private:
  QString shown_;  // the composition shown, not yet committed
  QString ended_;  // a composition committed as shown, which the input method may commit again
};

}  // namespace

void DropCompositionEchoes() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new CompositionEchoes(application));
}
