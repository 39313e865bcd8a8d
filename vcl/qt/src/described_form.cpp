// SPDX-License-Identifier: MIT
#include "described_form.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widget_peers.h"

namespace {

// Answers Qt's accessibility factory, which is asked by class name, base classes included; null
// for any QWidget but a Form leaves it to other factories.
QAccessibleInterface* DescribeForm(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  auto* form = dynamic_cast<vcl::qt::Form*>(object);
  return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

void DescribeFormsForScreenReaders() { QAccessible::installFactory(DescribeForm); }
