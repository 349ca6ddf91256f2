#pragma once

#include <optional>
#include <string>

#include "frame/form_editor.h"
#include "reports/setup/definition_form.h"
#include "reports/setup/saved_definitions.h"

namespace podesk::reports {

// Open while a report whose form has a location is being set up.
inline constexpr Slot SetupLocationNames{13};

// The screen on which a report's ranges and options are entered and its definitions are kept.
class DefinitionScreen final : private FormEditor {
 public:
  // The form, the saved definitions and the buffer `definition` must outlive the screen.
  DefinitionScreen(Frame& frame, const DefinitionForm& form, const SavedDefinitions& saved,
                   Record& definition);

  // Starts with a saved definition, or blank. True when the user chose to run the report with what
  // the buffer then holds, false on Esc.
  bool EditReportDefinition(const std::optional<Record>& chosen);

 private:
  // --- Fields: definition_screen.cpp

  int ArriveAt(int field) override;
  int LeaveField(int field, FieldVisit visit) override;

  void BindKeys();
  void ClearScreen();
  void PaintDefinitionScreen();
  void ShowDefinitionValues(const Record& definition, int keyNumber);
  void ShowEntry(const DefinitionEntry& entry);
  void ShowCheckedEntry(const DefinitionEntry& entry);
  bool IsBlankDate(const DefinitionEntry& entry) const;
  // In its month, where a key passes the whole date: Enter and Down as today, Right and F1 as open.
  bool IsAtBlankDate(int field) const;

  // When it refuses, sounds the tone and gives the field to go back to.
  std::optional<int> CheckEntry(const DefinitionEntry& entry,
                                std::optional<std::string_view> today = {});
  bool CheckLocation(int field);
  // On a refusal the cursor goes to the field at fault.
  bool CheckCurrentEntry();
  bool CheckAllEntries();

  // --- Actions: definition_actions.cpp

  void Process();
  void PerformAction();
  void AddDefinition();
  void ChangeDefinition();
  void DeleteDefinition();
  void Inquire();
  void ShowEnd(Action end);
  void ShowNeighbour(Action direction);
  const ScreenField& ChooseSearchField();
  bool HasReportKey();
  bool Succeeded(Status status);
  void ShowContinueNotice(std::string_view message);

  // The saved definition that was last shown.
  struct Remembered {
    Record Definition;
    int KeyNumber = 0;
    bool StillShown = true;  // Only then can it be changed or deleted.
  };

  const DefinitionForm& form_;
  const SavedDefinitions& saved_;
  Record& definition_;
  ActionBar actions_;
  std::optional<Remembered> remembered_;
  std::string searchLabel_;
};

}  // namespace podesk::reports
