// Writes into the replacement file; an exception must not cross Qt's writer, so it waits.
#include "print/replacement_device.h"

#include <string_view>

namespace tevorin {

qint64 ReplacementDevice::writeData(const char* data, qint64 size) {
  if (failure_) return -1;
  try {
    file_.write(std::string_view(data, static_cast<std::size_t>(size)));
    return size;
  } catch (...) {
    failure_ = std::current_exception();
    return -1;
  }
}

}  // namespace tevorin
