#pragma once

// A control of a page by its objectName, as the user's tools find it: the pages keep their
// controls to themselves.

#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

namespace tevorin::testing {

// parent: a pointer to the page or dialog, plain or owning.
template <typename Control, typename Parent>
Control* control(const Parent& parent, const char* name) {
  const QObject* holder = &*parent;
  auto* found = holder->template findChild<Control*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The controls named prefix1 to prefixN, in that order.
template <typename Control, typename Parent>
std::vector<Control*> controls(const Parent& parent, const char* prefix, int count) {
  std::vector<Control*> found;
  for (int n = 1; n <= count; ++n)
    found.push_back(control<Control>(parent, (prefix + std::to_string(n)).c_str()));
  return found;
}

}  // namespace tevorin::testing
