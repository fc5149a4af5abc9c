#pragma once

#include <functional>
#include <string>

#include "cli/ExitStatus.h"
#include "printing/PrintDevice.h"

// Runs one print job through Qt without a display: into the PDF file at pdf, or on the
// printer of that name when pdf is empty; print draws into the started job, which is ended
// after it. A PDF file is replaced only by the whole document. Bad usage, after a line on
// standard error, when no job could be started or the PDF file could not be written.
ExitStatus RunHeadlessPrintJob(const std::string& pdf, const std::string& printer,
                               const std::function<void(PrintDevice& job)>& print);
