#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "host/agent.h"
#include "host/itemhost/commands.h"

namespace {

constexpr int EXIT_WRONG_USAGE = 2;

/// The first argument that is no option names the command. A word that names none would be reported as a command
/// missing, or as an argument too many.
const char* FindUnknownCommand(const CLI::App& app, int argc, char** argv) {
  char** const word = std::find_if(argv + 1, argv + argc, [](const char* argument) { return argument[0] != '-'; });
  if (word == argv + argc)
    return nullptr;
  const std::function<bool(const CLI::App*)> namedByWord = [&](const CLI::App* command) {
    return command->check_name(*word);
  };
  return app.get_subcommands(namedByWord).empty() ? *word : nullptr;
}

int RunCommand(const std::function<void(Host::Agent&)>& command) {
  Host::Agent agent;
  try {
    command(agent);
  } catch (const Common::Error& error) {
    // Caught here, because an error must not outlive the library that raised it.
    Host::PrintFailure(error);
    return EXIT_FAILURE;
  }
  if (!std::cout.flush())
    throw std::runtime_error("Cannot write the output.");
  return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
  CLI::App app("Loads the local file items library as its backup agent would, and shows what it presents.", "itemhost");
  app.require_subcommand(1);

  const CLI::App* addons = app.add_subcommand("addons", "List the add-ons, with their item types or protectors");

  Host::ListArguments listing;
  CLI::App* list = app.add_subcommand("list", "List the children of an item: type, size, modification time, name");
  list->add_flag("--paged", listing.paged, "Fetch them in pages, through the subscription");
  list->add_flag("--only-dirs", listing.onlyDirs, "Leave out the files");
  list->add_option_function<std::string>(
      "PATH", [&](const std::string& path) { listing.path = path; },
      "A folder or oxmu:/local; the host's root if left out");

  std::string shown;
  CLI::App* show = app.add_subcommand("show", "Show the key, URI name, parents and attributes of an item");
  show->add_option("PATH", shown, "A file, a folder or oxmu:/local")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (const char* unknown = error.get_exit_code() == 0 ? nullptr : FindUnknownCommand(app, argc, argv)) {
      app.exit(CLI::ExtrasError(std::string(unknown) + " is not a command", CLI::ExitCodes::ExtrasError));
      return EXIT_WRONG_USAGE;
    }
    // Without a command, CLI11 asks for one and keeps quiet about an option that it does not know.
    if (error.get_exit_code() != 0 && app.get_subcommands().empty() && !app.remaining().empty()) {
      app.exit(CLI::ExtrasError(app.remaining()));
      return EXIT_WRONG_USAGE;
    }
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_WRONG_USAGE;
  }

  return RunCommand([&](Host::Agent& agent) {
    if (addons->parsed())
      Host::PrintAddons(agent);
    else if (list->parsed())
      Host::PrintChildren(agent, listing);
    else
      Host::PrintItem(agent, shown);
  });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "itemhost: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
