#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

// What qvr print is asked for.
struct PrintOptions {
  std::string file;
  int style = 0;
  std::optional<std::int32_t> from;
  std::optional<std::int32_t> to;
  std::string pdf;
  std::string printer;
};

// The print command and its options; run is called with them once they are read.
void AddPrintOptions(CLI::App& app, std::function<void(const PrintOptions&)> run);
