#pragma once

// Writing a file whole or not at all, keeping its mode and owner, and cleaning up after killed
// runs.

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tevorin {

// Writes a file under a temporary name in the target's own folder and puts it in place only when
// complete, so a run that fails half-way leaves the earlier file as it was. A target that is a
// link is replaced where the link points; a file written over keeps its mode, and its owner and
// group where the system lets the writer give them. The temporary name ("<name>.tevorin-<8
// hex>.tmp", the name cut to fit the folder's longest name) tells what it is; such files of the
// same target that are older than this run, left by a run that was killed while writing, are
// removed on the way. Errors throw FileError naming the target and the system's reason: "Cannot
// create file '<path>': No such file or directory" for a file still to be made, "Cannot write file
// '<path>': Permission denied" for one written over, or any write.
class ReplacementFile {
 public:
  // Refuses a target that exists but is not a writable regular file, or that names an open stream
  // (see linkedFile), then creates the temporary file and removes the leftovers.
  explicit ReplacementFile(std::filesystem::path target);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void write(std::string_view bytes);
  // Flushes the temporary file to the disk, closes it, renames it over the target and flushes the
  // folder, so that after a crash the target holds the old text or the new one. A failed flush of
  // the folder throws FileError with the new text already in place.
  void commit();

 private:
  // Closes and removes the temporary file, if any.
  void discard();
  // Gives the temporary file the owner, group and mode of the file it replaces, where allowed.
  void keepOwnerAndMode();
  // The temporary name is no longer this write's: renamed or removed.
  void forgetTemporary();
  // Removes what was written and throws FileError; error is an errno value.
  [[noreturn]] void fail(const char* what, int error);
  [[noreturn]] void fail(const char* what, const std::string& reason);

  std::filesystem::path target_;     // as the user named it, for the error texts
  std::filesystem::path replaced_;   // the file it names after its links
  std::filesystem::path temporary_;  // empty once committed or discarded
  std::FILE* file_ = nullptr;
  std::atomic<const char*>* slot_ = nullptr;  // where the signal handler finds temporary_
};

// The file a write to path replaces: path after its links, even to a file still to be made (a
// link to the document from a web folder must keep pointing at the new text), left unnormalised,
// as ".." after a linked folder is for the system to resolve. Empty for a link among the system's
// files of a process (/dev/stdout, /proc/self/fd/1): it names whatever a descriptor holds now.
std::filesystem::path linkedFile(std::filesystem::path path);

// From now on SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM and SIGXFSZ remove the temporary files of
// the writes going on, then end the process as they would have. For a program that these signals
// end (the command line); a signal ignored now (nohup, a background job) stays ignored.
void removeTemporaryFilesOnSignals();

// Removes the temporary files of target that runs killed while writing it left behind (those
// older than this run), as a write of target does on its way. For a file that a program writes
// only at its end, as the settings are, at its start.
void removeLeftoverTemporaryFiles(const std::filesystem::path& target);

}  // namespace tevorin
