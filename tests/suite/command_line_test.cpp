// The commands of the real program, run by the shell in a folder of their own.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/disk/disk.h"
#include "platform/runtime/text.h"
#include "support/postgres_server.h"
#include "support/temporary_folder.h"

namespace podesk::test {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
 protected:
  // The data root is co. Gives standard output; the script must succeed.
  std::string Run(std::string_view script) {
    EXPECT_EQ(Execute(script), 0) << script << '\n' << Text("ERR");
    return Text("OUT");
  }

  void ExpectFailure(std::string_view script, std::string_view message) {
    EXPECT_EQ(Execute(script), 1) << script;
    EXPECT_THAT(Text("ERR"), HasSubstr(message)) << script;
  }

 private:
  int Execute(std::string_view script) {
    const std::string command =
        Join("cd '", folder_.Path().string(), "'; export PODESK_ROOT=co\n",
             "podesk() { '" PODESK_BINARY "' \"$@\"; }\n{ ", script, "\n} </dev/null >OUT 2>ERR");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Text(std::string_view name) { return Disk(folder_.Path()).ReadFile(name).value(); }

  TemporaryFolder folder_;
};

TEST_F(CommandLine, CarriesRecordsFromOneCompanyToAnother) {
  Run("podesk init --sample && podesk --root new/co init");
  EXPECT_EQ(Run("podesk dump APCLASS | podesk --root new/co load apclass"),
            "APCLASS: 3 added, 0 replaced\n");
  EXPECT_EQ(Run("podesk dump APCLASS --raw | podesk load --raw APCLASS --root new/co"),
            "APCLASS: 0 added, 3 replaced\n");
  EXPECT_THAT(Run("podesk --root new/co dump APCLASS"), HasSubstr("\n00003,Subcontractors,"));
  EXPECT_EQ(Run("podesk --root new/co dump POHDR --raw"), "");
}

TEST_F(CommandLine, WhatIsMadeInAGroupWritableRootGoesToItsGroup) {
  EXPECT_EQ(Run("umask 022; mkdir -m 775 co && podesk init >/dev/null && stat -c %a co co/HELP"),
            "2775\n2775\n");
}

TEST_F(CommandLine, MovesACompanyToPostgresWhereAnotherHostJoinsIt) {
  PostgresServer server;
  const std::string init = Join(" init --database '", server.Address(), "'");
  EXPECT_EQ(Run("podesk init --sample >/dev/null && podesk --root one" + init),
            "The company is ready in one\n");
  Run("podesk dump POLIN --raw >lines && podesk --root one load POLIN --raw <lines");
  EXPECT_THAT(Run("podesk --root two" + init + " --sample"), HasSubstr("already holds a company"));
  Run("podesk --root two dump POLIN --raw | cmp - lines && test ! -e two/company.db");
  server.Kill();
  ExpectFailure("podesk --root two dump POLIN", "cannot connect to the database");
  ExpectFailure("podesk --root three" + init, "cannot connect to the database");
  Run("test ! -e three");
}

TEST_F(CommandLine, APasswordInAnAddressIsNeitherStoredNorShown) {
  const std::string address = "postgresql://ann:s3cret@host/books";
  ExpectFailure("podesk init --database " + address, "must not hold a password");
  ExpectFailure("podesk init " + address, "init --database URI");
  Run("test ! -e co && podesk init");
  Run(Join("sed -i 's|^database = .*|database = \"", address, "\"|' co/settings.toml"));
  ExpectFailure("podesk dump APONE", "company.database must not hold a password");
  Run("! podesk dump APONE 2>&1 | grep s3cret");
}

TEST_F(CommandLine, SaysWhyItFails) {
  ExpectFailure("podesk dump APVEND", "there is no company in co");
  Run("podesk init");
  ExpectFailure("podesk load", "FILE is required");
  ExpectFailure("podesk dump NOSUCH", "unknown file name");
  ExpectFailure("podesk load APVEND --raw <.", "the input cannot be read");
  ExpectFailure("podesk dump APONE >/dev/full", "cannot be written: No space left");
  ExpectFailure("podesk dump APONE --raw >&-", "cannot be written");
  ExpectFailure("podesk --date 02/30/26", "is not a date");
  ExpectFailure("podesk", "terminal");
  ExpectFailure("yes | head -c 9000 >co/company.db; podesk dump APONE", "restore it from a backup");
  ExpectFailure("echo 'colour = 1' >co/settings.toml; podesk dump APONE", "line 1: colour");
}

TEST_F(CommandLine, InitNeverOverwrites) {
  Run("podesk init && cp -r co before");
  ExpectFailure("podesk init --sample", "it has one already");
  Run("diff -r before co && rm co/settings.toml before/settings.toml");
  ExpectFailure("podesk init --sample", "is there already");
  Run("diff -r before co");
}

TEST_F(CommandLine, AFailedInitLeavesNothing) {
  ExpectFailure("ulimit -f 64; podesk --root new/co init", "cannot create a company in new/co");
  ExpectFailure("touch file; podesk --root file/co init", "a --root that you can write to");
  EXPECT_EQ(Run("ls -A | grep -v -e OUT -e ERR"), "file\n");
}

TEST_F(CommandLine, OfSeveralInitsAtOnceOneSucceeds) {
  EXPECT_EQ(Run("for i in 1 2 3 4; do podesk init --sample & done; wait"),
            "The company is ready in co\n");
  EXPECT_EQ(Run("podesk dump POSER | wc -l"), "4\n");
}

TEST_F(CommandLine, InitRecoversFromOneThatWasKilled) {
  Run("mkdir -p co/.init-draft && echo junk >co/.init-draft/company.db && podesk init");
  // Killed with all but the settings moved in.
  Run("mkdir co/.init-finished && mv co/settings.toml co/.init-finished");
  ExpectFailure("podesk init", "it has one already");
  Run("podesk dump APONE && ! ls -A co | grep init");
}

}  // namespace
}  // namespace podesk::test
