#pragma once

// A control of a page by its objectName, as the user's tools find it: the pages keep their
// controls to themselves.

#include <gtest/gtest.h>

#include <QObject>

namespace tevorin::testing {

template <typename Control>
Control* control(const QObject* parent, const char* name) {
  auto* found = parent->findChild<Control*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

}  // namespace tevorin::testing
