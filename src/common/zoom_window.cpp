#include "common/zoom_window.h"

#include "common/windows.h"
#include "platform/runtime/text.h"

namespace podesk {

std::optional<std::string> ZoomLookup(Runtime& runtime, std::string_view name, std::string_view,
                                      const ZoomOptions&) {
  ShowMessageBox(runtime, Join("Zoom not defined for \"", name, "\".~"));
  return std::nullopt;
}

}  // namespace podesk
