#pragma once

// A control of a page by its objectName, as the user's tools find it: the pages keep their
// controls to themselves.

#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

namespace tevorin::testing {

template <typename Control>
Control* control(const QObject* parent, const char* name) {
  auto* found = parent->findChild<Control*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The controls named prefix1 to prefixN, in that order.
template <typename Control>
std::vector<Control*> controls(const QObject* parent, const char* prefix, int count) {
  std::vector<Control*> found;
  for (int n = 1; n <= count; ++n)
    found.push_back(control<Control>(parent, (prefix + std::to_string(n)).c_str()));
  return found;
}

}  // namespace tevorin::testing
