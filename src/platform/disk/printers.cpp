/*
 * Finds the target of a printer port's output. Names are brought to one form on the way in, so the
 * two maps can be searched directly. Open follows a redirection, then looks for a destination, and
 * falls back on a spool file.
 */
#include "platform/disk/printers.h"

#include <algorithm>
#include <cctype>

#include "platform/store/suite_path.h"

namespace podesk {
namespace {

std::string PrinterName(std::string_view text) {
  // Makes "lpt1:" and "LPT1" the same key.
  if (text.ends_with(':')) text.remove_suffix(1);
  std::string name(text);
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

}  // namespace

Printers::Printers(std::filesystem::path root, const PrintDestinations& destinations)
    : root_(std::move(root)) {
  for (const auto& [name, destination] : destinations) {
    destinations_[PrinterName(name)] = destination;
  }
}

bool Printers::RedirectPrinterDevice(std::string_view device, std::string_view networkPath) {
  // Only known destinations are accepted, so a redirected port does not end up at the spool file
  // in Open.
  if (!destinations_.contains(PrinterName(networkPath))) return false;
  redirections_[PrinterName(device)] = PrinterName(networkPath);
  return true;
}

void Printers::HandOverPrinterText(std::string_view device) {
  redirections_.erase(PrinterName(device));
}

std::error_code Printers::Open(std::string_view device, OutputFile& output) const {
  std::string name = PrinterName(device);
  // One step only: the target of a redirection is not looked up as a redirected port again.
  if (redirections_.contains(name)) name = redirections_.at(name);
  if (const auto known = destinations_.find(name); known != destinations_.end()) {
    const auto& [file, command] = known->second;
    return command.empty() ? output.AppendTo(root_ / file) : output.SpoolFor(command, root_, name);
  }
  // The name is about to become a file name, so one that is not plain is refused as no device.
  if (!IsPlainFileName(name)) return std::make_error_code(std::errc::no_such_device);
  return output.AppendTo(root_ / "SPOOL" / (name + ".PRN"));
}

}  // namespace podesk
