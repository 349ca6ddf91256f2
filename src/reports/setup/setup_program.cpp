/*
 * Takes the user from a menu item to a running report. The constructor reads the report number
 * from the shared area, fetches that report's table entry and opens the files it needs. Run then
 * asks for a sequence and a definition, and Process asks for the output, packs all answers into a
 * ReportHandOver and transfers control. The next program finds its input in the common block, so
 * the hand-over has to be stored there before the transfer.
 */
#include "reports/setup/setup_program.h"

#include "common/pick_list.h"
#include "platform/terminal/glyphs.h"
#include "records/control.h"
#include "records/inventory.h"
#include "records/report_files.h"
#include "reports/setup/definition_rules.h"
#include "reports/setup/definition_screen.h"
#include "reports/shared/output_selection.h"

namespace podesk::reports {
namespace {

constexpr Slot Definitions{14}, JobCostControl{21};

// A level without a name gets one from its place, counted from 1: the first becomes LEVEL-1.
JobCostLevels ReadJobCostLevels(Frame& frame) {
  JobCostLevels levels =
      LoadJobCostLevels(frame.OpenFileSlot(JobCostControl, Control::JobCostFile));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (IsBlank(levels[i].Name)) levels[i].Name = "LEVEL-" + std::to_string(i + 1);
  }
  return levels;
}

class ReportSetup {
 public:
  // Sets the report's general title first; Process replaces it with the form's title once a
  // sequence is known.
  explicit ReportSetup(Frame& frame)
      : frame_(frame),
        report_(ReportOfNumber(frame.Services().Area().Read(Shared::ItemParameter))) {
    frame_.SetProgramTitle(report_.Title);
    for (const SequenceOption& option : report_.Sequences) {
      sequences_.Items.emplace_back(option.Name);
    }
    // Both the report and the common block's setting must call for job cost. Otherwise the levels
    // stay at their defaults and are handed over like that.
    if (report_.UsesJobCost && frame_.Common().JobCostInterface) {
      levels_ = ReadJobCostLevels(frame_);
    }
    if (report_.UsesLocations) frame_.OpenFileSlot(SetupLocationNames, LocationName::FileName);
    frame_.OpenFileSlot(Definitions, ReportDefinitionRecord::FileName);
  }

  // Esc at the definitions leads back to the sequence list if there is one; with a single sequence
  // the loop ends after one pass. Once a definition is chosen there is no way back: Process
  // returns from here even if the user then leaves the output selection.
  void Run() {
    do {
      const int option = HasSequenceList() ? ChooseReportSequence() : 1;
      if (option == 0) return;
      const DefinitionForm form = ApplyReportSequence(report_, option);
      if (const auto definition = ChooseDefinition(form)) return Process(option, form, *definition);
    } while (HasSequenceList());
  }

 private:
  bool HasSequenceList() const { return report_.Sequences.size() > 1; }
  const std::string& Today() { return frame_.Common().ProcessingDate; }

  // The paging keys must bring their own trailing comma, because the arrow keys follow directly.
  void PrepareForList(std::string_view pagingKeys, std::string_view escMeaning) {
    frame_.OpenStatusWindow();
    frame_.ShowMessageLine(
        Join("<Home>,<End>,", pagingKeys, '<', Glyph::ArrowUp, ">,<", Glyph::ArrowDown,
             ">=Move Window;   <Enter>=Select;   <Esc>=", escMeaning),
        MessageMode::KeyHelp);
  }

  // 0 for Esc.
  int ChooseReportSequence() {
    PrepareForList("", "Return to Menu");
    return PickList(frame_.Services(), sequences_, sequencePlace_);
  }

  // 0 for Esc; the row behind the last definition stands for the empty definition screen.
  int ListSavedDefinitions(const std::vector<Record>& definitions) {
    // Rows count from 1 in the order of `definitions`, so ChooseDefinition can turn a row back
    // into an index. With three definitions, MAINTENANCE is row 4.
    PickListWindow list{.Title = "     SELECTION:     "};
    for (const Record& definition : definitions) {
      list.Items.emplace_back(TrimText(definition[ReportDefinitionRecord::Description]));
    }
    const std::string rule(4, Glyph::Horizontal);
    list.Items.push_back(Join(rule, "MAINTENANCE", rule));

    PrepareForList("<PgUp>,<PgDn>,", "Exit");
    // Uses the place that ChooseReportSequence stored. Without a sequence list none was stored.
    if (HasSequenceList())
      PickListAtSavedPlace(frame_.Services(), sequences_, 8, 10, sequencePlace_);
    return PickList(frame_.Services(), list);
  }

  // The definition to run, or nothing for Esc.
  std::optional<Record> ChooseDefinition(const DefinitionForm& form) {
    const SavedDefinitions saved(frame_, frame_.File(Definitions), form.ReportTypeCode);
    std::optional<Record> chosen;
    // With nothing saved there is no list to show, and the user gets the definition screen at
    // once.
    if (const auto all = saved.All(ReportDefinitionRecord::ByKey); !all.empty()) {
      const int row = ListSavedDefinitions(all);
      if (row == 0) return std::nullopt;
      // The MAINTENANCE row lies beyond the last definition and leaves `chosen` empty, which leads
      // to a blank definition below.
      if (row <= std::ssize(all)) chosen = all[row - 1];
    }
    Record definition = chosen.value_or(form.BlankDefinition());
    // The order matters: a chosen definition that is ready runs without the screen being opened.
    // One that is not ready, or a blank one, has to go through the screen first.
    const bool runs =
        (chosen && IsReadyToRun(form, definition, Today())) ||
        DefinitionScreen(frame_, form, saved, definition).EditReportDefinition(chosen);
    return runs ? std::optional(definition) : std::nullopt;
  }

  // `option` counts from 1, hence the subtraction. The table entry must not change meanwhile,
  // since `sequence` refers into it until the last line.
  void Process(int option, const DefinitionForm& form, const Record& definition) {
    const SequenceOption& sequence = report_.Sequences.at(option - 1);
    ReportHandOver handOver{.ReportNumber = report_.Number,
                            .ReportTitle = form.Title,
                            .ReportProgram = std::string(report_.Program),
                            .CallingProgram = frame_.ProgramName(),
                            .SequenceOption = option,
                            .SequenceKeyNumber = sequence.KeyNumber,
                            .SortFileSlot = report_.SortFileSlot,
                            .Criteria = {{{sequence.First}, {sequence.Second}}},
                            .Levels = levels_};
    // Adds the user's entries to the fixed parts set above, so it has to run before the hand-over
    // is moved away.
    TakeScreenAnswers(form, definition, Today(), handOver);

    frame_.SetProgramTitle(form.Title);
    // On Esc nothing has been stored in the common block's Extension and no program is started.
    if (!SelectReportOutput(frame_, report_.Width)) return;
    frame_.Common().Extension = std::move(handOver);
    frame_.PassOutputOn();
    // A negative key number means that an index must be built first: -4 goes to the sort index
    // program, while 2 goes straight to the report.
    frame_.TransferTo(sequence.KeyNumber >= 0 ? report_.Program : SortIndexProgram);
  }

  Frame& frame_;
  Report report_;
  JobCostLevels levels_;
  PickListWindow sequences_{.Title = "     SEQUENCE BY:     "};
  PickListPlace sequencePlace_;
};

}  // namespace

void RunReportSetup(Frame& frame) { ReportSetup(frame).Run(); }

}  // namespace podesk::reports
