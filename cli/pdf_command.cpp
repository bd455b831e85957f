// tevorin-cli pdf: the command line is checked here, then the PDF writer takes the process over.
// The writer needs Qt's graphics library, whose loading would slow down the start of every other
// command; so it is a program of its own.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/pdf_arguments.h"
#include "common/program_folders.h"

namespace tevorin::cli {

namespace {

// Beside tevorin-cli in a build, in the installed programs' own folder (../libexec/tevorin/) once
// installed.
std::filesystem::path pdfWriterProgram() {
  const std::filesystem::path folder = programFolder();
  const auto beside = folder / kPdfWriterName;
  if (std::filesystem::exists(beside)) return beside;
  return (folder / TEVORIN_PDF_WRITER_DIR / kPdfWriterName).lexically_normal();
}

}  // namespace

int runPdf(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  parsePdfArguments(args, err);
  const std::string program = pdfWriterProgram().string();
  // The writer's first argument is the data folder, which it cannot find from its own.
  std::vector<std::string> words{program, dataDir().string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  out.flush();
  err.flush();
  std::cout.flush();
  std::cerr.flush();
  ::execv(program.c_str(), argv.data());
  throw std::runtime_error("Cannot run '" + program + "': " + std::strerror(errno));
}

}  // namespace tevorin::cli
