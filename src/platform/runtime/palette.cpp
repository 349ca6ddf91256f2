/*
 * Reads the shared colours once and derives the pairs from them. A palette is a snapshot: later
 * writes to the shared area do not change it.
 */
#include "platform/runtime/palette.h"

namespace podesk {

Palette::Palette(const SharedProgramArea& area) {
  const auto pair = [&](SharedByte foreground, SharedByte background) {
    return ColourPair{static_cast<std::uint8_t>(area.Read(foreground)),
                      static_cast<std::uint8_t>(area.Read(background))};
  };
  Normal = pair(Shared::NormalForeground, Shared::NormalBackground);
  Reverse = Normal.Inverted();
  Accent = pair(Shared::AccentColour, Shared::NormalBackground);
  SecondAccent = pair(Shared::SecondAccentColour, Shared::NormalBackground);
  // The normal foreground serves as background here, so this accent can stand within reverse text.
  ReverseAccent = pair(Shared::ReverseAccentColour, Shared::NormalForeground);
  Field = pair(Shared::FieldColour, Shared::NormalBackground);

  Window = {.Foreground = 0, .Background = 3};
  // These are copies, so the pairs above must be set first.
  List = Reverse;
  Text = Normal;
  Highlight = Accent;
  Marker = SecondAccent;
  Search = Field;
  Shadow = {.Foreground = 8, .Background = 0};
}

}  // namespace podesk
