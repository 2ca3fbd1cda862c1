#pragma once

#include <string>

// How long an entry of a menu lasts.
enum class CmdPersistence { kVolatile = 2 };

// An entry of a menu. The host has no menus, so it is only a record.
class VYRCmdStarter {
 public:
  VYRCmdStarter(std::string name, CmdPersistence persistence) : name_(std::move(name)), persistence_(persistence) {}

  const std::string& GetName() const { return name_; }
  CmdPersistence GetPersistence() const { return persistence_; }

  const std::string& GetCommand() const { return command_; }
  void SetCommand(std::string command) { command_ = std::move(command); }

 private:
  std::string name_;
  CmdPersistence persistence_;
  std::string command_;
};
