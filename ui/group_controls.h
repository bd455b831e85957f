#pragma once

// The groups on a page's dark blue: their style, choices with white words, and the captions that
// name their controls.

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/page_look.h"

namespace tevorin {

// The style of the group named objectName: its caption in the frame's top line, white captions
// (paler when disabled), and small text.
inline QString groupStyleSheet(const QString& objectName) {
  return QStringLiteral(R"(
QGroupBox#%1 { color: white; border: 1px solid rgb(120, 160, 200); border-radius: 3px;
               margin-top: 6px; font-size: 10px; }
QGroupBox#%1::title { subcontrol-origin: margin; left: 10px; padding: 0px; }
QGroupBox#%1 QLabel { color: white; font-size: 10px; }
QGroupBox#%1 QLabel:disabled { color: rgb(150, 175, 205); }
QGroupBox#%1 QRadioButton, QGroupBox#%1 QCheckBox, QGroupBox#%1 QSpinBox,
QGroupBox#%1 QComboBox { font-size: 10px; }
)")
      .arg(objectName);
}

// A radio button or check box at its place: white words beside the usual white circle or box with
// its dark mark; a style-sheet colour would paint the mark white as well.
template <typename Button>
Button* groupChoice(const char* name, const QString& text, const QRect& place, QWidget* parent) {
  auto* button = new Button(text, parent);
  button->setObjectName(name);
  setColour(button, QPalette::WindowText, kWhite);
  setColour(button, QPalette::Text, qRgb(0, 0, 0));
  button->setGeometry(place);
  return button;
}

// The caption of buddy, shown as written, which names it for the keyboard and a screen reader.
inline QLabel* groupCaption(const char* name, const QString& text, QWidget* buddy,
                            const QRect& place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  label->setGeometry(place);
  return label;
}

}  // namespace tevorin
