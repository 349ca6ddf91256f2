// Two buyers at their screens, on one host or on two, and a server that dies under a posting.

#include <gmock/gmock.h>

#include <barrier>

#include "faults/books.h"
#include "records/order_line.h"

namespace podesk::faults {
namespace {

using test::Rig;
using test::StoreKind;
using testing::HasSubstr;
using testing::SizeIs;

struct Network {
  std::string Name;
  StoreKind Store;
  // Gives bob a root directory of his own on the same database server, as if he sat at another
  // host.
  bool TwoRoots = false;
};

// The test names are made from this output, so a Name must be unique and fit into a test's name.
void PrintTo(const Network& network, std::ostream* out) { *out << network.Name; }

class TwoBuyers : public testing::TestWithParam<Network> {
 protected:
  TwoBuyers() {
    company_.Add("APCLASS", {{"key", "TRADE"}, {"cash_account", "10000100"}});
    company_.Add("APVEND", {{"key", "00042"}, {"class", "TRADE"}});
  }

  std::unique_ptr<test::TestCompany> SecondRoot() {
    if (!GetParam().TwoRoots) return nullptr;
    return std::make_unique<test::TestCompany>(
        suite::InitOptions{.Database = company_.Server().Address()});
  }

  // A rig's pauses take no time, so a wait for the other's unit can reach the lock message.
  void PressTogether(Key key) {
    std::barrier together(2);
    const auto press = [&](Rig& rig) {
      together.arrive_and_wait();
      rig.Press(key);
      while (rig.Line(MessageRow).starts_with("LOCK ACTIVE")) rig.Press(Key::Enter);
    };
    // Declared after the barrier and the lambda, which it uses by reference. Its destructor joins
    // before theirs run, so both rigs have finished when the method returns.
    const std::jthread other(press, std::ref(bob_));
    press(alice_);
  }

  // The items on each order's lines, run together.
  std::map<std::string, std::string> ItemsByOrder() {
    std::map<std::string, std::string> items;
    for (const Record& line : company_.All("POLIN")) {
      // Appending makes a clash visible: had both buyers been given one number, its entry would
      // read "AB" or "BA" and not a single letter.
      items[std::string(line[OrderLine::OrderNumber])] += TrimText(line[OrderLine::ItemKey]);
    }
    return items;
  }

  // The order of these members matters: the second root needs the server of the first, and bob's
  // rig needs to know whether there is a second.
  test::TestCompany company_{GetParam().Store};
  std::unique_ptr<test::TestCompany> secondRoot_ = SecondRoot();
  Rig alice_{company_}, bob_{secondRoot_ ? *secondRoot_ : company_, "bob"};
};

TEST_P(TwoBuyers, WhoAddAtOnceGetDifferentNumbers) {
  constexpr int Rounds = 20;
  alice_.Start("ORDLOAD");
  bob_.Start("ORDLOAD");
  for (int round = 0; round < Rounds; ++round) {
    alice_.Press("<Alt-A>42<Enter><Alt-2>A<Esc>");
    bob_.Press("<Alt-A>42<Enter><Alt-2>B<Esc>");
    PressTogether(Key::F1);
  }
  std::map<std::string, int> orders;
  // Turns the map round, from items by number to the number of orders with the same items.
  for (const auto& [number, items] : ItemsByOrder()) ++orders[items];
  EXPECT_EQ(orders, (std::map<std::string, int>{{"A", Rounds}, {"B", Rounds}}));
  EXPECT_THAT(company_.All("POHDR"), SizeIs(2 * Rounds));
}

TEST_P(TwoBuyers, WhoChangeOneOrderAtOnceHaveOneSavedAndTheOtherTold) {
  alice_.Start("ORDLOAD").Press("<Alt-A>42<Enter><Alt-2>X<Esc><F1>");
  bob_.Start("ORDLOAD");
  const auto isTold = [](Rig& rig) { return rig.Line(MessageRow).starts_with("UPDATE CONFLICT"); };
  // The round is part of the item, so what an earlier round saved cannot pass for this one. In
  // round 3, with bob told of the conflict, the line must hold "A3".
  for (const char round : std::string_view("0123456789")) {
    const std::string change = "<F2><Alt-I><Home><PgDn*2>1<F1><Alt-C><Alt-2>";
    alice_.Press(Join(change, 'A', round, "<Esc>"));
    bob_.Press(Join(change, 'B', round, "<Esc>"));
    PressTogether(Key::F1);
    // Unequal means that exactly one was told: both would be a lost change, neither a silent
    // overwrite.
    ASSERT_NE(isTold(alice_), isTold(bob_)) << alice_.Text() << bob_.Text();
    EXPECT_EQ(ItemsByOrder().at("00001"), Join(isTold(bob_) ? 'A' : 'B', round));
    (isTold(bob_) ? bob_ : alice_).Press(Key::Enter);
  }
}

TEST_P(TwoBuyers, ExcludeEachOtherThroughTheLockGroups) {
  constexpr int OwnerRow = 23;
  alice_.StartMenu().Press("<Enter><Down*2><Enter>");
  EXPECT_THAT(bob_.StartMenu().Press("<Enter><Down*3><Enter>").Line(OwnerRow),
              HasSubstr("Enter Line Item Changes is currently in use by user ALICE.001"));
  bob_.Press("<Enter>");
  alice_.StartMenu().Press("<Enter><Down*3>");  // After a hang-up.

  for (int round = 0; round < 20; ++round) {
    PressTogether(Key::Enter);
    const auto isRefused = [&](Rig& rig) { return rig.Text().find("DENIED") != std::string::npos; };
    ASSERT_NE(isRefused(alice_), isRefused(bob_)) << alice_.Text() << bob_.Text();
    // The refused one acknowledges the message and the other leaves the program, which frees the
    // lock group. Both are then back at the same menu choice for the next round.
    for (Rig* rig : {&alice_, &bob_}) rig->Press(isRefused(*rig) ? Key::Enter : Key::Esc);
  }
}

INSTANTIATE_TEST_SUITE_P(Networks, TwoBuyers,
                         testing::Values(Network{"Sqlite", StoreKind::Sqlite},
                                         Network{"Postgres", StoreKind::Postgres},
                                         Network{"TwoRoots", StoreKind::Postgres, true}),
                         testing::PrintToStringParamName());

TEST(KilledServer, LeavesEveryOrderWhollyPostedOrUntouched) {
  constexpr int Orders = 12;
  test::TestCompany company(StoreKind::Postgres);
  OpenBooks(company);
  AddOrders(company, Orders);
  // An order takes 8 writes with its commit, and 10 when its vendor is new.
  const struct {
    int Writes;
    // Counted over all runs so far, as each run goes on with the orders that the last one left.
    // With 9 writes the first order lacks its commit and 0 are posted; with 10 it is in and 1 is.
    // The run of 26 adds two and makes it 3.
    std::size_t PostedSoFar;
  } kills[] = {{0, 0}, {9, 0}, {10, 1}, {26, 3}, {15, 4}, {28, 7}};
  for (const auto& [writes, postedSoFar] : kills) {
    Rig rig(company);
    // Armed once the program is ready but before Enter, so that the count starts with the posting.
    PrintNewOrders(rig).Database().InterruptAfter(writes, [&] { company.Server().Kill(); });
    ASSERT_THAT(rig.Press("<Enter>").Text(), HasSubstr("Server no longer active"));
    EXPECT_THAT(rig.Press("<Esc>").Failure(), HasSubstr("no longer active"));
    company.RestartServer();
    EXPECT_EQ(company.All("APTRAN").size(), postedSoFar) << "after " << writes << " writes";
    ExpectSoundBooks(company);
  }
  Rig rig(company);
  EXPECT_TRUE(PrintNewOrders(rig).Press("<Enter>").HasEnded());
  // The last run has no kill and posts the remaining 5 of 12. A size of exactly 12 also shows that
  // no order was posted twice.
  EXPECT_THAT(company.All("APTRAN"), SizeIs(Orders));
  ExpectSoundBooks(company);
}

}  // namespace
}  // namespace podesk::faults
