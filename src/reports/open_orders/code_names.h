#pragma once

#include <map>
#include <string>
#include <string_view>

#include "frame/frame.h"

namespace podesk::reports {

// The names of one kind of code. Each is read once, since a report sees one state of the files.
class CodeNames {
 public:
  CodeNames(SlotFile file, int keyNumber, TextField name, std::string_view missing)
      : file_(file), keyNumber_(keyNumber), name_(name), missing_(missing) {}

  const std::string& operator[](std::string_view code);

 private:
  SlotFile file_;
  int keyNumber_;
  TextField name_;
  std::string missing_;
  std::map<std::string, std::string, std::less<>> known_;
};

// What the codes of an order stand for. Opens the files that the menu has not.
class OrderCodeNames {
 public:
  explicit OrderCodeNames(Frame& frame);

  // Empty for no location.
  std::string_view Location(std::string_view code);

  CodeNames Terms, Fob, ShipVia, Class, Branch, Responsibility;

 private:
  OrderCodeNames(Frame& frame, SlotFile descriptions);

  std::optional<CodeNames> locations_;  // Only with inventory.
};

}  // namespace podesk::reports
