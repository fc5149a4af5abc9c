#include "cli/PrintOptions.h"

#include <memory>

#include "cli/CommandLine.h"

void AddPrintOptions(CLI::App& app, std::function<void(const PrintOptions&)> run) {
  auto options = std::make_shared<PrintOptions>();
  CLI::App* command = app.add_subcommand(
      "print", "Print questions as the editor's Print command does: positions counted from 0, "
               "deleted questions skipped, the printed ones numbered from 1.");
  command->add_option("FILE", options->file, "question file (.qus or .qbk)")->required();
  command->add_option("--style", options->style,
                      "1 question and answers with the key, 2 question only, 3 test format")
      ->required()
      ->check(CLI::IsMember({1, 2, 3}));
  command->add_option("--from", options->from, "first position to print (default 0)")
      ->check(CLI::NonNegativeNumber);
  command->add_option("--to", options->to,
                      "last position to print; 0 or none for the end of the list")
      ->check(CLI::NonNegativeNumber);
  CLI::Option* pdf =
      command->add_option("--pdf", options->pdf, "PDF file to print into")->check(NamesAFile());
  CLI::Option* printer = command->add_option("--printer", options->printer, "printer to print on");
  pdf->excludes(printer);
  command->callback([options, pdf, printer, run] {
    if (pdf->count() + printer->count() == 0) {
      throw CLI::RequiredError("--pdf or --printer");
    }
    run(*options);
  });
}
