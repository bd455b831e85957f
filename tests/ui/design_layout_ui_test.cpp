// Where the design layout puts a control as its container grows, and its mirror image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "tests/support/qt_application.h"
#include "ui/design_layout.h"

namespace tevorin {
namespace {

TEST(GrownRect, EachRuleUsesTheRoomItsOwnWay) {
  const QSize design(200, 100);
  const QRect control(40, 10, 20, 10);
  struct Case {
    GrowRule rule;
    QSize room;
    QRect expected;
  };
  const Case cases[] = {
      {{Grow::Stay, Grow::Stay}, {100, 50}, {40, 10, 20, 10}},
      {{Grow::Centre, Grow::Centre}, {100, 50}, {90, 35, 20, 10}},
      {{Grow::End, Grow::End}, {100, 50}, {140, 60, 20, 10}},
      {{Grow::Fill, Grow::Fill}, {100, 50}, {40, 10, 120, 60}},
      // Its centre at x 50 of 200 is a quarter across: it moves a quarter of the room.
      {{Grow::Spread, Grow::Stay}, {100, 50}, {65, 10, 20, 10}},
      // At the design size every rule keeps the design's rect.
      {{Grow::Spread, Grow::Fill}, {0, 0}, {40, 10, 20, 10}},
      {{Grow::Centre, Grow::End}, {0, 0}, {40, 10, 20, 10}},
      // A container smaller than the design keeps it too.
      {{Grow::Fill, Grow::Centre}, {-30, -30}, {40, 10, 20, 10}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grownRect(control, design, c.room, c.rule), c.expected)
        << static_cast<int>(c.rule.across) << "/" << static_cast<int>(c.rule.down) << " "
        << c.room.width();
}

// The design's controls and those of its groups stand at their rects; right to left, each stands
// as far from the right edge as it stood from the left, and the group's own controls too.
TEST(DesignLayout, PlacesTheDesignAndMirrorsItRightToLeft) {
  testing::ensureApplication();
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    QWidget page;
    page.setLayoutDirection(direction);
    auto* label = new QLabel("label", &page);
    label->setGeometry(10, 5, 30, 12);
    auto* group = new QGroupBox("group", &page);
    group->setGeometry(50, 20, 100, 60);
    auto* inside = new QLabel("inside", group);
    inside->setGeometry(8, 20, 40, 12);
    layOutAsDesigned(&page, QSize(200, 100), {Grow::Centre, Grow::Stay});
    page.resize(300, 100);
    page.show();
    const bool mirrored = direction == Qt::RightToLeft;
    SCOPED_TRACE(mirrored ? "right to left" : "left to right");
    EXPECT_EQ(label->geometry(), mirrored ? QRect(210, 5, 30, 12) : QRect(60, 5, 30, 12));
    EXPECT_EQ(group->geometry(), mirrored ? QRect(100, 20, 100, 60) : QRect(100, 20, 100, 60));
    EXPECT_EQ(inside->geometry(), mirrored ? QRect(52, 20, 40, 12) : QRect(8, 20, 40, 12));
  }
}

}  // namespace
}  // namespace tevorin
