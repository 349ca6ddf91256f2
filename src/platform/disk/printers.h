#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/output_file.h"

namespace podesk {

// Where a printer's jobs go: to the command if there is one, else to the end of the file.
struct PrintDestination {
  std::filesystem::path File;  // Relative to the data root.
  std::vector<std::string> Command;
};

// By port, such as LPT1, or by network path, such as \\SERVER\QUEUE.
using PrintDestinations = std::map<std::string, PrintDestination>;

// The workstation's printer ports. Names may be in either case, and a port's may end in a colon.
// A port without a destination prints to SPOOL/<port>.PRN in the data root.
class Printers {
 public:
  Printers(std::filesystem::path root, const PrintDestinations& destinations);

  // Sends the port's jobs to a network path. False when that path is not listening.
  bool RedirectPrinterDevice(std::string_view device, std::string_view networkPath);
  // Ends the port's redirection.
  void HandOverPrinterText(std::string_view device);

  std::error_code Open(std::string_view device, OutputFile& output) const;

 private:
  std::filesystem::path root_;
  PrintDestinations destinations_;
  std::map<std::string, std::string> redirections_;
};

}  // namespace podesk
