// The layout of a page drawn to a design.
#include "ui/design_layout.h"

#include <QGroupBox>
#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace tevorin {

namespace {

// Where a control of [start, start + length) of a line of designLength stands when the line has
// `room` more.
std::pair<int, int> grownSpan(int start, int length, int designLength, int room, Grow grow) {
  switch (grow) {
    case Grow::Stay:
      break;
    case Grow::Centre:
      return {start + room / 2, length};
    case Grow::End:
      return {start + room, length};
    case Grow::Fill:
      return {start, length + room};
    case Grow::Spread: {
      // Twice the centre, so that an odd length keeps its pixels.
      const long long centre2 = 2LL * start + length;
      const long long moved = centre2 * room / (2LL * designLength);
      return {start + static_cast<int>(moved), length};
    }
  }
  return {start, length};
}

}  // namespace

QRect grownRect(const QRect& design, const QSize& designSize, const QSize& room, GrowRule rule) {
  const auto [x, width] = grownSpan(design.x(), design.width(), designSize.width(),
                                    std::max(room.width(), 0), rule.across);
  const auto [y, height] = grownSpan(design.y(), design.height(), designSize.height(),
                                     std::max(room.height(), 0), rule.down);
  return {x, y, width, height};
}

DesignLayout::DesignLayout(QWidget* container, QSize designSize)
    : QLayout(container), designSize_(designSize) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

DesignLayout::~DesignLayout() {
  for (Placed& placed : placed_) delete placed.item;
}

DesignLayout::Placed* DesignLayout::find(const QWidget* control) {
  const auto found = std::find_if(placed_.begin(), placed_.end(), [control](const Placed& placed) {
    return placed.item->widget() == control;
  });
  return found == placed_.end() ? nullptr : &*found;
}

void DesignLayout::place(QWidget* control, const QRect& design, GrowRule rule) {
  if (Placed* placed = find(control)) {
    placed->design = design;
    placed->rule = rule;
  } else {
    // Not addWidget: that would show a control its page keeps hidden.
    placed_.push_back({new QWidgetItem(control), design, rule});
  }
  invalidate();
}

void DesignLayout::setDesignRect(QWidget* control, const QRect& design) {
  Placed* placed = find(control);
  if (placed == nullptr || placed->design == design) return;
  placed->design = design;
  // At once, not at the next layout pass: the page reads the control's rect right after.
  placeAll();
}

void DesignLayout::addItem(QLayoutItem* item) {
  placed_.push_back({item, item->geometry(), {}});
}

QLayoutItem* DesignLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? placed_[static_cast<size_t>(index)].item : nullptr;
}

QLayoutItem* DesignLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = placed_[static_cast<size_t>(index)].item;
  placed_.erase(placed_.begin() + index);
  return item;
}

int DesignLayout::count() const {
  return static_cast<int>(placed_.size());
}

QSize DesignLayout::sizeHint() const {
  return designSize_;
}

QSize DesignLayout::minimumSize() const {
  return designSize_;
}

void DesignLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  placeAll();
}

void DesignLayout::placeAll() {
  // The design places controls from the container's corner, not from inside a group's frame.
  const QRect area = parentWidget() ? parentWidget()->rect() : QRect(QPoint(), designSize_);
  const QSize room = area.size() - designSize_;
  const bool mirrored = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
  for (const Placed& placed : placed_) {
    QRect rect = grownRect(placed.design, designSize_, room, placed.rule);
    if (mirrored) rect.moveLeft(std::max(area.width(), designSize_.width()) - rect.right() - 1);
    // A hidden control is placed too: shown later, it stands where it belongs.
    if (QWidget* control = placed.item->widget()) {
      if (control->geometry() != rect) control->setGeometry(rect);
    } else {
      placed.item->setGeometry(rect);
    }
  }
}

DesignLayout* layOutAsDesigned(QWidget* container, QSize designSize, GrowRule rule) {
  auto* layout = new DesignLayout(container, designSize);
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    layout->place(child, child->geometry(), rule);
    if (qobject_cast<QGroupBox*>(child) != nullptr && child->layout() == nullptr)
      layOutAsDesigned(child, child->size(), {});
  }
  return layout;
}

}  // namespace tevorin
