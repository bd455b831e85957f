// The three standard streams kept open, so that no file takes their numbers.
#include "common/standard_streams.h"

#include <fcntl.h>

#include <cerrno>

namespace tevorin {

void openStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    // open takes the lowest free number, which is fd: the ones below it are open by now.
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDONLY);
  }
}

}  // namespace tevorin
