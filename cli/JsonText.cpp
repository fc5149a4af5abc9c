/*
 * Lets nlohmann::json quote and escape a text, leaving characters outside ASCII as UTF-8 and not
 * throwing on invalid bytes.
 */
#include "cli/JsonText.h"

#include <nlohmann/json.hpp>

std::string JsonText(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
