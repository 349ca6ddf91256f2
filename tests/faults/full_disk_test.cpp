// Writes that the kernel really refuses, part of the way through.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "faults/books.h"
#include "records/order_line.h"

namespace podesk::faults {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::SizeIs;

constexpr std::string_view ByNumber = "<Enter>", ByDate = "<Down*2><Enter>";

// The open order report, so that Enter prints it to the screen.
test::Rig& ChooseReport(test::Rig& rig, std::string_view sequence) {
  // Stops short of the last Enter, so that a test can set the size limit before anything is
  // printed.
  return rig.Start("RPTSETUP", 3).Press(sequence).Press("<PgDn*2>YYYA<F1>s");
}

// While it lasts, this process can write no file beyond that size, even as root.
class FileSizeLimit {
 public:
  // By default SIGXFSZ kills the process. Once it is ignored, a write past the limit fails with
  // EFBIG instead, which the program can report. This has to be in place before the limit is.
  explicit FileSizeLimit(rlim_t size) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays as it was, since a process without
    // privileges couldn't raise it again afterwards.
    const rlimit limit{size, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit goes first: with the old handler back while the limit still held, a write could
    // kill the process.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

class FullDisk : public testing::Test {
 protected:
  FullDisk() {
    OpenBooks(company_);
    AddOrders(company_, 3);
  }

  // Of the log to which the database appends every unit.
  rlim_t LogSize() const {
    for (const auto& file : std::filesystem::directory_iterator(company_.Root())) {
      if (file.path().string().ends_with("-wal")) return file.file_size();
    }
    throw std::runtime_error("the database has no log");
  }

  // The limit covers the whole process, so it is lifted as soon as the keys are handled. Whatever
  // a test checks between two attempts runs without it.
  void PressWithin(rlim_t size, std::string_view keys) {
    const FileSizeLimit limit(size);
    rig_.Press(keys);
  }

  bool OffersRetry() const { return rig_.Text().find("<Enter>=Retry") != std::string::npos; }

  // Presses the keys, and then retries with a little more room each time until the work is done.
  void RunOutOfRoom(rlim_t size, std::string_view keys, const std::function<void()>& afterFailure) {
    // From a log of 50000 bytes, the attempts run under limits of 50000, 57000, 64000 and so on,
    // each stopping the work a little further along.
    constexpr rlim_t Step = 7000;
    int failures = 0;
    for (PressWithin(size, keys); OffersRetry(); PressWithin(size += Step, "<Enter>")) {
      afterFailure();
      // Keeps a retry that never succeeds from looping for ever.
      ASSERT_LT(++failures, 1000);
    }
    // Two failures at least, or the work would have been interrupted only at its very start.
    EXPECT_GT(failures, 1) << rig_.Text();
  }

  void ExpectToBeTold() const {
    EXPECT_THAT(rig_.Text(), HasSubstr(FileStatusText(Status::DiskFull)));
  }

  test::TestCompany company_;
  test::Rig rig_{company_};
};

TEST_F(FullDisk, AnOrderIsKeptOnTheScreenUntilItCanBeSaved) {
  // RIVET is not among the items that OpenBooks stocks, so the order is entered with inventory
  // switched off.
  company_.Change("APONE", "R0", {{"inventory", "N"}, {"job_cost", "N"}});
  company_.Add("APVEND", {{"key", "00042"}, {"class", "TRADE"}});
  rig_.Start("ORDLOAD").Press("<Alt-A>42<Enter><Alt-2>RIVET<Esc>");
  const auto before = company_.Contents();
  RunOutOfRoom(LogSize(), "<F1>", [&] {
    ExpectToBeTold();
    EXPECT_EQ(company_.Contents(), before);
  });
  // Three orders from the constructor and this one: the failed attempts have left no extra copies.
  EXPECT_THAT(company_.All("POHDR"), SizeIs(4));
  EXPECT_EQ(TrimText(company_.Get("POLIN", "00004")[OrderLine::ItemKey]), "RIVET");
}

TEST_F(FullDisk, APostingGoesOnWhereItStopped) {
  PrintNewOrders(rig_);
  RunOutOfRoom(LogSize(), "<Enter>", [&] {
    ExpectToBeTold();
    // Checked after every failure, when some orders may be posted and others not; each must be one
    // or the other.
    ExpectSoundBooks(company_);
  });
  EXPECT_TRUE(rig_.HasEnded());
  EXPECT_THAT(company_.All("APTRAN"), SizeIs(3));
  ExpectSoundBooks(company_);
}

TEST_F(FullDisk, APostingThatIsGivenUpIsFinishedByTheNextRun) {
  PrintNewOrders(rig_);
  rlim_t size = LogSize();
  // Gives more room until the first deposit is on file while the posting is still stuck on a later
  // write. The checks below rely on the step being small enough not to let a second deposit
  // through.
  for (PressWithin(size, "<Enter>"); company_.All("APTRAN").empty();) {
    ASSERT_TRUE(OffersRetry()) << rig_.Text();
    PressWithin(size += 10000, "<Enter>");
  }
  ExpectToBeTold();
  // The same size again, so that giving up can't finish the work by itself.
  PressWithin(size, "<Esc>");
  EXPECT_TRUE(rig_.HasEnded());
  EXPECT_THAT(company_.All("APTRAN"), SizeIs(1));

  PrintNewOrders(rig_).Press("<Enter>");
  // The second run adds the two deposits that were missing and doesn't repeat the first.
  EXPECT_THAT(company_.All("APTRAN"), SizeIs(3));
  ExpectSoundBooks(company_);
}

TEST_F(FullDisk, AReportComesOutWholeOnceThereIsRoom) {
  // RunOutOfRoom wants two failures, here at 10 and 7010 bytes, so the output has to be longer
  // than 7010 bytes.
  AddOrders(company_, 30);
  test::Rig undisturbed(company_, "bob");
  ChooseReport(undisturbed, ByNumber).Press("<Enter>");
  ChooseReport(rig_, ByNumber);
  RunOutOfRoom(10, "<Enter>", [&] { EXPECT_THAT(rig_.Text(), HasSubstr("File too large")); });
  // Equal to the copy printed without a limit, so no part is lost or repeated by the retries.
  // Looking for the last order, 3 + 30 = 33, also rules out two reports cut short alike.
  EXPECT_THAT(rig_.WorkFileText("SCRN.TMP"),
              AllOf(HasSubstr("00033"), undisturbed.WorkFileText("SCRN.TMP")));
}

TEST_F(FullDisk, NoReportIsPrintedFromAPartOfItsIndex) {
  ChooseReport(rig_, ByDate);
  PressWithin(20, "<Enter>");
  EXPECT_THAT(rig_.Text(), HasSubstr("Sort Error during Index Generation"));
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
  // Nothing may be printed from an incomplete index, as orders would be missing without a sign of
  // it.
  EXPECT_EQ(rig_.WorkFileText("SCRN.TMP"), "");

  ChooseReport(rig_, ByDate).Press("<Enter>");
  EXPECT_THAT(rig_.WorkFileText("SCRN.TMP"), HasSubstr("00003"));
}

TEST_F(FullDisk, OrdersWhoseFormsDidNotComeOutAreNotPosted) {
  const auto before = company_.Contents();
  rig_.Start("RPTSETUP", 4).Press("<PgDn>N<F1>s");
  PressWithin(100, "<Enter>");
  ASSERT_TRUE(OffersRetry()) << rig_.Text();
  PressWithin(100, "<Esc>");
  EXPECT_TRUE(rig_.HasEnded());
  // Comparing the entire contents shows that neither a status nor a deposit was touched.
  EXPECT_EQ(company_.Contents(), before);
}

TEST(FullDiskAtStart, IsNotTakenForADamagedDatabase) {
  test::TestCompany company;
  company.Disconnect();
  const auto start = [&] {
    // Lives inside the lambda, so the exception lifts the limit on its way out and the second
    // Reconnect runs without it.
    const FileSizeLimit limit(0);
    company.Reconnect();
  };
  EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr("the disk is full")));
  EXPECT_NO_THROW(company.Reconnect());
}

}  // namespace
}  // namespace podesk::faults
