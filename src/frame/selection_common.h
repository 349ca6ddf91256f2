#pragma once

namespace podesk {

// What the selection loader hands to the selection program.
struct SelectionCommon {};

}  // namespace podesk
