#include "cli/ImportCommand.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "cli/CommandLine.h"
#include "cli/Complaint.h"
#include "cli/EncodingScan.h"
#include "cli/ImportedRow.h"
#include "cli/InOrder.h"
#include "cli/InputFile.h"
#include "cli/MemoryFile.h"
#include "cli/Output.h"
#include "cli/RowCuts.h"
#include "cli/RowImport.h"
#include "cli/SaveCheck.h"

namespace {

struct ImportOptions {
  std::string input;
  std::string output;
  bool skipBad = false;
};

// The file is read in pieces of about this size, each by one thread.
constexpr std::size_t kPieceSize = 1024 * 1024;

// Importing 1,000,000 rows took 1.10 s on one thread, 0.69 on two, 0.54 on three, 0.49 on
// four and 0.39 on eight, at a peak of 21, 24, 26, 28 and 40 MB: past four, a thread gains
// little for its memory.
unsigned ImportThreads() { return std::clamp(std::thread::hardware_concurrency(), 1U, 4U); }

// Where the questions of the rows go as they are read: into the output file's replacement,
// which takes its name only once every row is good; or, for a stream, into memory until
// then, so that nothing reaches the stream while a row may be faulty.
class QuestionWriter {
 public:
  explicit QuestionWriter(Output& out) : out(out) {}

  void Put(std::string_view lines) {
    if (out.IsStream()) {
      held.Write(lines);
    } else {
      out.Write(lines);
    }
  }

  // Hands what is held to the stream; false after a line on standard error.
  bool Release() {
    if (!out.IsStream()) return true;
    if (!held.IsOpen() || held.Error() != 0) {
      ComplainAboutFile("memory", held.Error());
      return false;
    }
    return ReadBlocks(held.Path(), [this](std::string_view block) {
      out.Write(block);
      return out.Error() == 0;
    });
  }

 private:
  Output& out;
  MemoryFile held;
};

ExitStatus RunImport(const ImportOptions& options) {
  // The question file itself may be what goes to standard output.
  std::ostream& report = options.output == kStandardStream ? std::cerr : std::cout;
  // The encoding is known only once every byte is looked at, before the rows are read: a
  // stream is kept in memory to be read twice.
  MemoryFile stream;
  std::string input = options.input;
  if (!MakeRereadable(input, stream)) return ExitStatus::BadUsage;
  // A spreadsheet's "ANSI" save holds no UTF-8 character of two or more bytes at all; a file
  // that mixes them with other bytes is neither encoding, and no reading of it is safe. The
  // same pass finds whether any value needs a look of its own.
  EncodingScan scan;
  FileBytes file;
  RowCuts cuts(kPieceSize);
  if (!ReadBlocks(input, [&scan, &file, &cuts](std::string_view block) {
        scan.Feed(block);
        file.bytes.Add(LookAt(block));
        cuts.Feed(block);
        return true;
      })) {
    return ExitStatus::BadUsage;
  }
  if (!scan.Finish()) {
    report << FaultReport(options.input, scan.FaultLine(), scan.Fault()) << options.input
           << ": nothing written\n";
    return ExitStatus::FaultsFound;
  }
  file.encoding = scan.Encoding();

  UseBuiltInReferenceTable();
  const OpenedInput opened(input);
  if (opened.Fd() < 0) {
    ComplainAboutFile(input, errno);
    return ExitStatus::BadUsage;
  }
  RowImport rows(opened.Fd(), options.input, file);
  RowCounts counts;
  Output out(options.output);
  QuestionWriter writer(out);
  bool stopped = false;
  int readError = 0;
  const std::function<bool(ImportedPiece&)> take = [&](ImportedPiece& piece) {
    report << piece.faults;
    counts.Add(piece.counts);
    if (counts.faulty == 0 || options.skipBad) writer.Put(piece.lines.Bytes());
    stopped = piece.stopped;
    readError = piece.readError;
    return !stopped && readError == 0;
  };
  // The header row is read first, here; the pieces after it on threads.
  const std::vector<TextPiece> pieces =
      cuts.Pieces(scan.ByteOrderMark() ? kByteOrderMark.size() : 0);
  std::size_t next = 0;
  bool more = true;
  while (more && next < pieces.size() && !rows.HeaderSeen()) {
    ImportedPiece piece = rows.Read(pieces[next++]);
    more = take(piece);
  }
  if (more && next < pieces.size()) {
    const unsigned threads = ImportThreads();
    MakeInOrder<ImportedPiece>(
        pieces.size() - next, threads, 2 * std::size_t{threads},
        [&](std::size_t number) { return rows.Read(pieces[next + number]); }, take);
  }
  if (readError != 0) {
    ComplainAboutFile(input, readError);
    return ExitStatus::BadUsage;
  }
  if (!rows.HeaderSeen() && !stopped) {
    ++counts.faulty;
    report << FaultReport(options.input, 1, "no header row");
  }

  report << options.input << ": " << counts.rows << (counts.rows == 1 ? " row" : " rows");
  if (counts.faulty > 0 && (!options.skipBad || !rows.HeaderRead() || stopped)) {
    report << ", " << counts.faulty << " faulty: nothing written\n";
    return ExitStatus::FaultsFound;
  }
  // Past here, every good row went to the writer.
  const bool committed = writer.Release() && out.Commit();
  if (!out.Placed()) {
    report << ": nothing written\n";
    out.Complain();
    return ExitStatus::BadUsage;
  }
  report << ", " << counts.good << " written to " << options.output;
  if (counts.deleted > 0) report << ", " << counts.deleted << " deleted left out";
  if (counts.faulty > 0) report << ", " << counts.faulty << " faulty left out";
  report << '\n';
  // Written, but its folder not synced.
  if (!committed) {
    out.Complain();
    return ExitStatus::BadUsage;
  }
  return counts.faulty > 0 ? ExitStatus::FaultsFound : ExitStatus::Success;
}

}  // namespace

void AddImportCommand(CLI::App& app, ExitStatus& status) {
  auto options = std::make_shared<ImportOptions>();
  CLI::App* command = app.add_subcommand(
      "import", "Make a question file from CSV rows named by a header row (UTF-8, with or "
                "without a BOM, or Windows-1252 when it holds no UTF-8 character of two bytes "
                "or more; a mix is refused). Every row goes through the field rules; "
                "while any row is faulty nothing is written.");
  command->add_option("IN", options->input, "CSV file with the columns that export writes")
      ->required();
  command
      ->add_option("-o,--output", options->output,
                   "question file to write (- for standard output)")
      ->required()
      ->check(NamesAFile());
  command->add_flag("--skip-bad", options->skipBad, "write the good rows, leaving the faulty out");
  command->callback([options, &status] { status = RunImport(*options); });
}
