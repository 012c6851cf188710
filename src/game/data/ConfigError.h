#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A configuration table that cannot be used. The tables ship with the game, so this is a packaging
// fault: start-up stops before anything is shown, with what() as the one message to print.
class ConfigError : public std::runtime_error {
 public:
  // row: 1-based position in the table, 0 when the problem is the table as a whole.
  ConfigError(std::string tableName, int rowNumber, std::string problemText)
      : std::runtime_error(Compose(tableName, rowNumber, problemText)),
        table(std::move(tableName)),
        row(rowNumber),
        problem(std::move(problemText)) {}

  std::string table;
  int row;
  std::string problem;

 private:
  static std::string Compose(const std::string& t, int r, const std::string& p) {
    std::string s = "configuration table " + t;
    if (r > 0) s += ", row " + std::to_string(r);
    return s + ": " + p;
  }
};

}  // namespace game
