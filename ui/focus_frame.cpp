// A frame drawn around a label while it has the keyboard focus.
#include "ui/focus_frame.h"

#include <QEvent>
#include <QFrame>

namespace tevorin {

namespace {

class FrameWhenFocused : public QObject {
 public:
  // The frame's own style and line width are taken once, when the filter is installed, and
  // restored at each FocusOut.
  explicit FrameWhenFocused(QFrame* frame)
      : QObject(frame), style_(frame->frameStyle()), width_(frame->lineWidth()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* frame = static_cast<QFrame*>(watched);
    if (event->type() == QEvent::FocusIn) {
      // A plain box one pixel wide in place of whatever frame it had.
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      frame->setLineWidth(1);
    } else if (event->type() == QEvent::FocusOut) {
      frame->setFrameStyle(style_);
      frame->setLineWidth(width_);
    }
    // Never consumes the event: the widget still sees its focus changes.
    return QObject::eventFilter(watched, event);
  }

 private:
  const int style_;
  const int width_;
};

}  // namespace

void frameWhenFocused(QFrame* frame) {
  frame->installEventFilter(new FrameWhenFocused(frame));
}

}  // namespace tevorin
