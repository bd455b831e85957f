// Writing a file whole or not at all: a temporary file beside it, renamed over it when complete.
#include "common/replacement_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "common/file_error.h"

namespace tevorin {

namespace {

// A temporary file is named "<target's name>.tevorin-<8 hex digits>.tmp", so that one left behind
// by a run that was killed is known for what it is, and removed by the next write of its target.
constexpr std::string_view kTemporaryMark = ".tevorin-";
constexpr std::size_t kRandomDigits = 8;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporarySuffix =
    kTemporaryMark.size() + kRandomDigits + kTemporaryEnd.size();

// A temporary file last written before this run began belongs to a run that has ended. File times
// run on a coarser clock, and some file systems keep them to 2 seconds: the margin keeps every file
// of this run out of reach.
const std::filesystem::file_time_type kStaleBefore =
    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(3);

std::string hexText(unsigned value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(kRandomDigits, '0');
  for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4) *it = kDigits[value & 15];
  return text;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A link among the system's files of a process, as /proc/self/fd/1 is (and /dev/stdout through
// it): it names what a descriptor holds now.
bool isProcessLink(const std::filesystem::path& link) {
  struct statfs info {};
  return ::statfs(folderOf(link).c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// The start of the temporary names of file: its name, cut at a character's start where the
// suffix would pass the folder's longest name (255 bytes on most file systems).
std::string temporaryPrefix(const std::filesystem::path& file) {
  const long longest = ::pathconf(folderOf(file).c_str(), _PC_NAME_MAX);
  const std::size_t room =
      std::max<std::size_t>(longest > 0 ? std::size_t(longest) : 255, kTemporarySuffix + 1) -
      kTemporarySuffix;
  std::string name = file.filename().string();
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return name + std::string(kTemporaryMark);
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kRandomDigits + kTemporaryEnd.size() ||
      !name.starts_with(prefix) || !name.ends_with(kTemporaryEnd))
    return false;
  const std::string_view digits = name.substr(prefix.size(), kRandomDigits);
  return std::ranges::all_of(
      digits, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes what runs killed while writing the same file left behind; a write going on now in
// another run has touched its file since this run began. own is kept.
void removeLeftovers(const std::filesystem::path& own, std::string_view prefix) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folderOf(own), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name == own.filename() || !isTemporaryName(name, prefix)) continue;
    std::error_code ignored;
    if (!entry->is_symlink(ignored) && entry->is_regular_file(ignored) &&
        entry->last_write_time(ignored) < kStaleBefore && !ignored)
      std::filesystem::remove(entry->path(), ignored);
  }
}

// 0 once the folder's entries are on the disk, else the errno value. A file system that cannot
// sync a folder (EINVAL) keeps its entries its own way.
int syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int synced = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return synced;
}

// The signals that end a process unless it catches them, and that a user, a terminal or the
// system sends to end it early.
constexpr int kEndSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGXFSZ};

// The names of the temporary files being written, for the signal handler, which may only read
// them: a slot holds the name from the file's creation until it is renamed or removed.
std::atomic<const char*> writing[8];
static_assert(std::atomic<const char*>::is_always_lock_free);

extern "C" void removeTemporariesAndEnd(int signal) {
  for (const auto& slot : writing) {
    if (const char* name = slot.load()) ::unlink(name);
  }
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  ::sigaction(signal, &action, nullptr);
  // Blocked while the handler runs: delivered as it returns, to end the process as before.
  ::raise(signal);
}

// Holds back the end signals while a temporary file is made and its name put into a slot, so
// that none ends the process between the two.
class EndSignalsHeld {
 public:
  EndSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~EndSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// The slot that now holds name, or none when all are taken (the file is then left to the next
// write of its target).
std::atomic<const char*>* holdName(const char* name) {
  for (auto& slot : writing) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, name)) return &slot;
  }
  return nullptr;
}

}  // namespace

std::filesystem::path linkedFile(std::filesystem::path path) {
  std::error_code ignored;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, ignored); ++hops) {
    if (isProcessLink(path)) return {};
    const auto next = std::filesystem::read_symlink(path, ignored);
    if (next.empty()) break;
    path = path.parent_path() / next;  // an absolute link replaces the whole path
  }
  return path;
}

void removeTemporaryFilesOnSignals() {
  struct sigaction action {};
  action.sa_handler = removeTemporariesAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndSignals) {
    struct sigaction before {};
    // nohup and a shell's background jobs ignore some: they stay ignored.
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL)
      ::sigaction(signal, &action, nullptr);
  }
}

void removeLeftoverTemporaryFiles(const std::filesystem::path& target) {
  const std::filesystem::path replaced = linkedFile(target);
  if (!replaced.empty()) removeLeftovers(replaced, temporaryPrefix(replaced));
}

ReplacementFile::ReplacementFile(std::filesystem::path target)
    : target_(std::move(target)), replaced_(linkedFile(target_)) {
  // Replaced, the file a stream was redirected into would lose what the stream wrote there.
  if (replaced_.empty()) fail("Cannot write file", "an open stream, not a file");
  std::error_code ignored;
  const auto old = std::filesystem::status(replaced_, ignored);
  // Only an existing file is written over; anything else is created.
  const char* const verb =
      std::filesystem::is_regular_file(old) ? "Cannot write file" : "Cannot create file";
  if (std::filesystem::is_directory(old)) fail(verb, EISDIR);
  if (std::filesystem::exists(old)) {
    if (!std::filesystem::is_regular_file(old)) fail(verb, "not a regular file");
    // Opening for append changes nothing and tells whether the user may replace the file at all;
    // the rename alone would go over a read-only file. Without waiting, should a FIFO have taken
    // the file's place since.
    const int probe = ::open(replaced_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) fail(verb, errno);
    ::close(probe);
  }
  const std::string prefix = temporaryPrefix(replaced_);
  std::random_device random;
  {
    const EndSignalsHeld held;
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
      temporary_ = folderOf(replaced_) / (prefix + hexText(random()) + std::string(kTemporaryEnd));
      file_ = std::fopen(temporary_.c_str(), "wbx");
      if (!file_ && errno != EEXIST) break;
    }
    if (file_) slot_ = holdName(temporary_.c_str());
  }
  if (!file_) {
    const int error = errno;
    temporary_.clear();
    fail(verb, error);
  }
  removeLeftovers(temporary_, prefix);
  // The caller hands over whole tables; a second buffer would only copy them again.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  if (std::filesystem::exists(old)) keepOwnerAndMode();
}

void ReplacementFile::keepOwnerAndMode() {
  struct stat old {};
  if (::stat(replaced_.c_str(), &old) != 0) return;
  // Root may give the file back to its owner, a user only to another group of theirs; the system
  // refuses the rest, and the new file then stays the writer's. Before the mode, as a change of
  // owner clears the set-user-ID and set-group-ID bits.
  const int fd = ::fileno(file_);
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  ::fchmod(fd, old.st_mode & 07777);
}

ReplacementFile::~ReplacementFile() {
  discard();
}

void ReplacementFile::write(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    fail("Cannot write file", errno);
}

void ReplacementFile::commit() {
  std::FILE* file = std::exchange(file_, nullptr);
  // On the disk before the rename, so a crash never leaves the new name on a half-written file.
  const int synced = ::fsync(::fileno(file)) == 0 ? 0 : errno;
  if (std::fclose(file) != 0) fail("Cannot write file", errno);
  if (synced != 0) fail("Cannot write file", synced);
  std::error_code error;
  std::filesystem::rename(temporary_, replaced_, error);
  if (error) fail("Cannot write file", error.value());
  forgetTemporary();
  // The rename is the folder's change: until the folder is on the disk too, a crash may bring
  // back the old name, or none.
  if (const int folderSynced = syncFolder(folderOf(replaced_)); folderSynced != 0) {
    throw FileError("Cannot write file '" + target_.string() +
                    "': " + std::generic_category().message(folderSynced));
  }
}

void ReplacementFile::discard() {
  if (file_) std::fclose(std::exchange(file_, nullptr));
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    forgetTemporary();
  }
}

void ReplacementFile::forgetTemporary() {
  // Gone by now: a signal that comes before the slot is freed finds no file by that name.
  if (slot_ != nullptr) std::exchange(slot_, nullptr)->store(nullptr);
  temporary_.clear();
}

void ReplacementFile::fail(const char* what, int error) {
  fail(what, std::generic_category().message(error));
}

void ReplacementFile::fail(const char* what, const std::string& reason) {
  discard();
  throw FileError(std::string(what) + " '" + target_.string() + "': " + reason);
}

}  // namespace tevorin
