// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "vcl/description.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

// The Qt widgets that show the layer's forms and controls, for what only Qt can tell: its own
// tests, and measurements. The program itself never needs them.
namespace vcl::qt {

QWidget& WidgetOf(const TForm& form);
QWidget& WidgetOf(const TControl& control);
QComboBox& WidgetOf(const TComboBox& box);
QLineEdit& WidgetOf(const TEdit& edit);
QPushButton& WidgetOf(const TButton& button);
QLabel& WidgetOf(const TLabel& label);

// A colour of Qt's as the layer has a plain colour: 0x00BBGGRR.
inline TColor PlainColor(const QColor& color) {
  return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

// A plain colour of the layer's as Qt has it.
inline QColor QtColor(TColor color) {
  return {int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)};
}

}  // namespace vcl::qt
