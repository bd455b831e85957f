#pragma once

// A write-only device over a ReplacementFile, so that Qt's writers stream into a file that is put
// in place whole or not at all.

#include <QIODevice>
#include <exception>

#include "common/replacement_file.h"

namespace tevorin {

class ReplacementDevice : public QIODevice {
 public:
  explicit ReplacementDevice(ReplacementFile& file) : file_(file) { open(QIODevice::WriteOnly); }

  // Throws the first failure of a write, which Qt's writer only saw as a failed write.
  void rethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  ReplacementFile& file_;
  std::exception_ptr failure_;
};

}  // namespace tevorin
