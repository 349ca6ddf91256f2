#include "records/record.h"

namespace podesk {

Record& Record::Set(TextField field, std::string_view text) {
  const std::string fitted = FitText(text, field.Length);  // `text` may lie in this very record.
  if (Length(bytes_) < field.End() - 1) bytes_.resize(field.End() - 1, ' ');
  bytes_.replace(field.Position - 1, fitted.size(), fitted);
  return *this;
}

}  // namespace podesk
