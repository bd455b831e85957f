#pragma once

// The layout of a page drawn to a design: at the design size every control stands exactly where
// the design puts it; as the page grows each control moves or grows by its rule; in a
// right-to-left interface the page is its mirror image.

#include <QLayout>
#include <QRect>
#include <vector>

namespace tevorin {

// What a control does with the room the page gains along one axis.
enum class Grow {
  Stay,    // keeps its place from the start edge
  Centre,  // moves by half the room: a block of controls stays centred
  End,     // keeps its place from the far edge
  Fill,    // keeps its start and grows by all the room
  Spread,  // its centre moves in proportion to where it stands, as a column's heading does
};

struct GrowRule {
  Grow across = Grow::Stay;
  Grow down = Grow::Stay;
};

// The rect a control of the design rect takes in a container grown by `room` (never negative),
// before any mirroring.
QRect grownRect(const QRect& design, const QSize& designSize, const QSize& room, GrowRule rule);

class DesignLayout : public QLayout {
 public:
  // The layout of `container`, which the design draws at designSize; never smaller than that.
  DesignLayout(QWidget* container, QSize designSize);
  ~DesignLayout() override;

  // Adds the control, standing at its design rect; placing one again changes its rect and rule.
  void place(QWidget* control, const QRect& design, GrowRule rule);
  // A new design rect for a control already placed, as when a control beside it comes and goes.
  void setDesignRect(QWidget* control, const QRect& design);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Placed {
    QLayoutItem* item;
    QRect design;
    GrowRule rule;
  };

  Placed* find(const QWidget* control);
  void placeAll();

  QSize designSize_;
  std::vector<Placed> placed_;
};

// Lays out a container whose controls were put at their design rects: each direct child that is
// a control of the container (not a window of its own) keeps its rect as the design and grows by
// `rule`; the controls of its group boxes keep theirs and are mirrored with them.
DesignLayout* layOutAsDesigned(QWidget* container, QSize designSize, GrowRule rule);

}  // namespace tevorin
