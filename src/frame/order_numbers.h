#pragma once

// The counter from which new orders get their numbers. After 99999 it goes on at 1, and without a
// counter record it starts there.

#include <string>

#include "frame/frame.h"

namespace podesk {

// The number that the next new order would get. Takes nothing.
std::string OfferedOrderNumber(Frame& frame);

// Takes that number, under the counter's lock, and moves the counter on. For use in a unit. The
// number may be in use, since a buyer can also type one.
std::string BumpParameterCounter(Frame& frame);

}  // namespace podesk
