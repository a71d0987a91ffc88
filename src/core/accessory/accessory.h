// The accessory information of a table: the settings that its editor keeps beside the table file. A list without
// entries is simply empty here; the blank row that stands for it in the file is the concern of accessory_format.h.
#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/accessory/query_settings.h"

namespace quarn {

// When a formula group runs. The numbers are stored.
enum class FormulaTrigger {
  None = 0,
  Manual = 1,           // 手工全记录
  CurrentRecord = 2,    // 自动当前记录
  CurrentRecordIf = 3,  // iif自动当前记录
  EnterRecord = 4,      // 进入该记录
  AddRecord = 5,        // 记录增加
  AllRecords = 6,       // 自动全记录
};

// How often opening the table offers to run a formula group. The numbers are stored; the first two mean the same.
enum class RunPeriod { Unset = 0, Never = 1, Daily = 2, Monthly = 3, Yearly = 4, EveryTime = 5 };

struct FormulaGroup {
  FormulaTrigger trigger = FormulaTrigger::None;
  RunPeriod period = RunPeriod::Unset;
  std::string last_run;        // yyyy.mm.dd hh:mm:ss, or yyyymmdd from old files; empty when it has never run
  std::string items;           // field=expression, separated by top-level commas
  std::string key_pair;        // this table's expression <=> the source's, or empty
  std::string trigger_fields;  // a comma list
  std::string remark;

  friend bool operator==(const FormulaGroup&, const FormulaGroup&) = default;
};

struct SavedCondition {
  std::string condition;
  std::string note;
  std::string trigger_fields;  // the fields whose input is checked, as a comma list; empty for all
  bool check_on_close = false;
  bool refuse_input = false;
  bool warn_on_input = false;
  bool count_on_open = false;
  std::string key_pair;

  friend bool operator==(const SavedCondition&, const SavedCondition&) = default;
};

struct SavedRelation {
  std::string own_key;
  std::string related;  // a table file or a record set
  std::string related_key;
  bool open_with_table = false;

  friend bool operator==(const SavedRelation&, const SavedRelation&) = default;
};

// The numbers are those of the stored bits, from 1.
enum class EditOption {
  NoNewRows = 1,
  NoNewColumns = 2,
  NoDeletingRows = 3,
  NoDeletingColumns = 4,
  OnlyLastRecord = 5,
  NoChanges = 6,
  ReadOnlyInItalics = 7,
  ReportGroupsOnClose = 8,
  TraceFormulas = 9,
  NoFormulaRecursion = 10,
};

struct EditOptions {
  bool has(EditOption option) const { return bits.test(static_cast<std::size_t>(option) - 1); }
  void set(EditOption option, bool on = true) { bits.set(static_cast<std::size_t>(option) - 1, on); }

  std::bitset<24> bits;
  std::string exclusion_list;  // tables that must not be open meanwhile: quoted names, separated by commas
  std::string auto_open_list;  // opened when the editor closes: quoted names and record sets, separated by commas
  bool lists_stored = false;   // the lists are stored even when both are empty, as they are once they were edited

  friend bool operator==(const EditOptions&, const EditOptions&) = default;
};

// How the editor's window looked, in pixels. What is absent or 0 has not been stored.
struct EditorLayout {
  struct Window {
    int width = 0;
    int height = 0;
    int tree_width = 0;
    friend bool operator==(const Window&, const Window&) = default;
  };
  struct NoteFrame {
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    friend bool operator==(const NoteFrame&, const NoteFrame&) = default;
  };
  struct Split {
    int position = 0;
    int view = 0;  // plus 2: pane 0 shows the record sheet, plus 1: pane 1 does
    int active_pane = 1;
    friend bool operator==(const Split&, const Split&) = default;
  };

  int row_height = 0;
  std::vector<int> column_widths;  // in display order; 0 for a hidden column
  int font_size = 0;
  std::optional<Window> window;
  std::optional<NoteFrame> note_frame;
  std::optional<Split> split;

  friend bool operator==(const EditorLayout&, const EditorLayout&) = default;
};

struct Accessory {
  std::vector<FormulaGroup> efx;
  std::string note;
  std::string editfromdbf;       // the record set from which element names are typed in
  bool enterthenright = true;    // Enter moves right, not down
  bool copyfromlastrec = false;  // a new row copies the previous one
  std::string misslestr;         // the definitions of the quick-input lists
  std::vector<SavedCondition> econdix;
  std::vector<SavedRelation> relationdbf;
  std::vector<QuerySettings> cxvar;
  bool tree_shown = false;
  std::string treeviewexpression;            // the grouping list of the tree
  std::string fieldexplistsumtalk;           // the last expression list of the numeric summary
  std::string fieldexplistcreatetotaltable;  // the last grouping list of the total table
  bool preventtriggedinputbasic = false;     // typing does not bring up the name list
  bool onlyonethennotlist = false;           // a single match is taken without showing the name list
  bool autodownarrowafterinput = false;      // picking a name moves a row down
  std::string sortexpression;                // the sort list
  std::string treeviewexpothers;             // the tree's other grouping lists, each followed by chr(2)
  std::string expofduplicatewheninput;       // the fields that input must not repeat
  bool recordisjustadded = false;            // the current record has just been appended
  EditOptions options;
  std::string jljappend;           // the record set last appended from
  std::string writeprotectfields;  // field names, each between commas
  EditorLayout layout;

  friend bool operator==(const Accessory&, const Accessory&) = default;
};

// Whether any setting worth carrying to another table differs from a fresh editor's. The layout does not count.
bool dbfhaveadditionalmsg(const Accessory& accessory);

// Passes each text that may refer to record sets through rewrite, in the order in which they are stored (but a formula
// group's trigger fields first).
void rewrite_set_references(Accessory& accessory, const std::function<std::string(std::string_view)>& rewrite);

}  // namespace quarn
