#pragma once

#include "records/record.h"

namespace podesk {

// The key, name and address with which vendors, branches and customers begin, and of which an
// order holds two.
struct AddressFields {
  constexpr explicit AddressFields(int position)
      : Whole{position, 184},
        Key{Whole.Part(0, 5)},
        Name{Whole.Part(5, 30)},
        Line1{Whole.Part(35, 30)},
        Line2{Whole.Part(65, 30)},
        Line3{Whole.Part(95, 30)},
        City{Whole.Part(125, 15)},
        State{Whole.Part(140, 2)},
        Zip{Whole.Part(142, 9)},
        Country{Whole.Part(151, 3)},
        Attention{Whole.Part(154, 30)} {}

  // The part of the name by which a file's name key sorts.
  constexpr TextField ShortName() const { return Name.Part(0, 10); }

  TextField Whole, Key, Name, Line1, Line2, Line3, City, State, Zip, Country, Attention;
};

}  // namespace podesk
