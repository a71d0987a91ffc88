// The two-column grid of a grouping: conditions or values, and their flags.
#pragma once

#include <QTableView>
#include <functional>
#include <optional>
#include <string>

namespace quarn {

// It only shows, and asks for the rows that are in view.
class FlagGrid : public QTableView {
 public:
  enum GridColumn { kKey, kFlag };

  struct Content {
    std::string key_heading;
    std::string flag_heading;
    std::function<int()> row_count = [] { return 0; };
    std::function<std::string(int row, int column)> text;
    // Optional.
    std::function<std::optional<QColor>(int row)> background;
  };

  explicit FlagGrid(int row_height);

  void set_content(Content content);
  // Shows the rows as they are now, and goes to that one or the last.
  void reload(int row, int column = kKey);
  // -1 when there are no rows.
  int row() const { return currentIndex().row(); }

 protected:
  const Content& content() const;

 private:
  class Model;
  Model* model_;
};

}  // namespace quarn
