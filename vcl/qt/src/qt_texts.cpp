// SPDX-License-Identifier: MIT
#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

// Loads Qt's own texts at most once per locale: the translator is a child of the application named
// after the locale, so a later call finds it and returns.
void UseQtTextsOf(const QWidget& widget) {
  const QWidget& window = *widget.window();
  if (!window.testAttribute(Qt::WA_SetLocale)) return;
  const QString name = "qtbase_" + window.locale().name();
  QCoreApplication* application = QCoreApplication::instance();
  if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* texts = new QTranslator(application);
  // Named before loading, so even a failed load is not tried again.
  texts->setObjectName(name);
  if (texts->load(window.locale(), "qtbase", "_",
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(texts);
}
