#pragma once

#include <string>
#include <vector>

#include "fuzz/dice.h"
#include "support/test_company.h"

namespace podesk::test {

// The sample company with its options thrown at random, costs that differ between locations, line
// changes waiting, and every plain file that a company may have. In some, a second user keeps files
// open and records locked.
class BusyCompany : public TestCompany {
 public:
  explicit BusyCompany(Dice& dice);

  // Their drive-and-backslash paths.
  const std::vector<std::string>& PlainFiles() const { return plainFiles_; }

 private:
  void ChooseOptions(Dice& dice);
  void VaryCosts(Dice& dice);
  void AddChanges(Dice& dice);
  void AddSecurity(Dice& dice);
  void AddPlainFiles();
  void ActAsSecondUser(Dice& dice);

  std::vector<std::string> plainFiles_;
  std::vector<std::unique_ptr<KeyedFile>> heldFiles_;
};

}  // namespace podesk::test
