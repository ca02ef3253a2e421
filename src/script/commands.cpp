/*
 * Finds a script command by its exact name in one table, merged on first use.
 */
#include "script/commands.h"

namespace script {

Command commandNamed(std::string_view name) {
  static const CommandTable table = [] {
    CommandTable all = setupCommands();
    // merge keeps the entry already present when names collide, so setup commands take precedence.
    all.merge(actionCommands());
    all.merge(lookCommands());
    return all;
  }();
  auto found = table.find(name);
  return found == table.end() ? nullptr : found->second;
}

}  // namespace script
