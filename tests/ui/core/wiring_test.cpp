/*
 * Guards the links between the parts of the program, first on bare objects and then on the started
 * program. Commands and services begin empty and can name what is still missing, which lets a
 * forgotten binding be reported by name.
 */
#include <gtest/gtest.h>

#include "support/journey/journey_test.h"
#include "ui/core/commands.h"
#include "ui/editor/table_editors.h"

namespace quarn {
namespace {

TEST(CommandsTest, ListWhatIsNotBound) {
  Commands commands;
  const std::size_t all = commands.unbound().size();
  // Holds as long as the commands count up from 0 and EditFavourites is the last. A command added
  // behind it has to take its place here.
  EXPECT_EQ(all, static_cast<std::size_t>(Command::EditFavourites) + 1);
  commands.bind(Command::NewScript, [] {});
  commands.bind(Command::EditFavourites, [] {});
  EXPECT_EQ(commands.unbound().size(), all - 2);
  EXPECT_EQ(commands.unbound().front(), Command::NewQuery);
  EXPECT_THROW(commands.run(Command::NewQuery), std::out_of_range) << "an unbound command is a fault, not a no-op";

  Services services;
  EXPECT_EQ(services.unset().size(), 7);
  services.open_table = [](const Path&) {};
  services.checkjbxx_keymaxvalue = [] { return std::string(); };
  // Two of the seven are set above, and the other five are expected in this order.
  EXPECT_EQ(services.unset(), (std::vector<std::string_view>{"open_record_set", "openinquire", "openprogram",
                                                             "edit_table_modally", "docomputenumber"}));
}

using WiringTest = JourneyTest;

// The start itself refuses to go on with anything unbound; this says so where it can be found.
TEST_F(WiringTest, TheStartedProgramHasEverythingBound) {
  EXPECT_TRUE(shell().commands.unbound().empty());
  EXPECT_TRUE(shell().services.unset().empty());
  EXPECT_TRUE(TableEditors::of(shell()).grid_commands.unbound().empty());
}

}  // namespace
}  // namespace quarn
