#pragma once

// The controls of the groups on a page's dark blue: choices with white words, and the captions that
// name their controls.

#include <QLabel>
#include <QRect>
#include <QWidget>

#include "ui/page_look.h"

namespace tevorin {

// A radio button or check box at its place: white words beside the usual white circle or box with
// its dark mark; a style-sheet colour would paint the mark white as well.
template <typename Button>
Button* groupChoice(const char* name, const char* text, const QRect& place, QWidget* parent) {
  auto* button = new Button(text, parent);
  button->setObjectName(name);
  setColour(button, QPalette::WindowText, kWhite);
  setColour(button, QPalette::Text, qRgb(0, 0, 0));
  button->setGeometry(place);
  return button;
}

// The caption of buddy, shown as written, which names it for the keyboard and a screen reader.
inline QLabel* groupCaption(const char* name, const char* text, QWidget* buddy, const QRect& place,
                            QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  label->setGeometry(place);
  return label;
}

}  // namespace tevorin
