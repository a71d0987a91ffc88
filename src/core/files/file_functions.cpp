#include "core/files/file_functions.h"

#include "core/files/file_renaming.h"
#include "core/files/file_search.h"
#include "core/files/file_tests.h"
#include "core/files/path_texts.h"
#include "core/files/screen_output.h"
#include "core/tables/table_access.h"
#include "platform/files/little_endian.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

using Text = std::string_view;

Path path_of(Text argument) { return Path::from_text(trim(argument)); }

// The lowest size bytes of a number, lowest first; zero bytes for a negative one.
std::string number_bytes(const Decimal& number, std::size_t size) {
  return to_little_endian(number.is_negative() ? 0 : static_cast<std::uint64_t>(number.truncated().units()), size);
}

// The unsigned number that any count of bytes spells, lowest first.
Decimal stringtonum(Text bytes) {
  Decimal number;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    number = number * 256 + static_cast<unsigned char>(*byte);
  }
  return number;
}

std::string special_folder(const Context& context, const Value& way) {
  if (way.empty()) return desktoptempfile(context).text();
  return folder_text(way == Value(1) ? context.folders.desktop : context.folders.documents);
}

// The excerpt, 0 when there is none, or -1 when the file cannot be read.
Value first_excerpt(Context& context, Text text, const Path& file) {
  try {
    const auto excerpt = searchcharinfile(context, text, file);
    return excerpt ? Value(*excerpt) : Value(0);
  } catch (const Error&) {
    return -1;
  }
}

void add_path_functions(Registry& functions, Context& context) {
  functions.add("justmyfilename", [](Text path) { return justmyfilename(path); });
  functions.add("justmypath", [](Text path) { return justmypath(path); });
  functions.add("justmyfileext", [](Text path) { return justmyfileext(path); });
  functions.add("mydefaultext", [](Text name, Text extension) { return mydefaultext(name, extension); });
  functions.add("modipathdot", [](Text path) { return modipathdot(path); });
  functions.add("dispcap", [](Text file) { return dispcap(path_of(file)); });
  functions.add("desktoptempfile", [&context](const Value& way) { return special_folder(context, way); });
}

void add_byte_functions(Registry& functions) {
  functions.add("numtostring", [](const Decimal& number) { return number_bytes(number, 8); });
  functions.add("NumToDWORD", [](const Decimal& number) { return number_bytes(number, 4); });
  functions.add("NumToWORD", [](const Decimal& number) { return number_bytes(number, 2); });
  functions.add("stringtonum", [](Text bytes) { return stringtonum(bytes); });
  functions.add("DWORDToNum", [](Text bytes) { return stringtonum(bytes.substr(0, 4)); });
  functions.add("change31tospace", [](Text text) { return change31tospace(text); });
}

void add_file_queries(Registry& functions, Context& context) {
  const auto add = [&](Text name, auto query) { functions.add(name, query).varying(); };
  add("testfiletype", [&context](Text path) { return static_cast<int>(testfiletype(context, path)); });
  add("filegreatlen", [&context](Text file) { return filegreatlen(context, path_of(file)); });
  add("testfilereadonly", [&context](Text file) { return testfilereadonly(context, path_of(file)); });
  add("searchcharinfile", [&context](Text text, Text file) { return first_excerpt(context, text, path_of(file)); });
  add("search_char_all", [&context](Text words, Text file) { return search_char_all(context, words, path_of(file)); });
  add("cannotopenfileproperty",
      [&context](Text kind, Text file) { return cannotopenfileproperty(context, kind, path_of(file)); });
}

void add_file_actions(Registry& functions, Context& context) {
  const auto add = [&](Text name, auto action) { functions.add(name, action).with_side_effects(); };
  add("testmddirectory", [&context](Text folder) { return testmddirectory(context, path_of(folder)); });
  add("file_rename", [&context](Text from, Text to, bool copy) {
    const bool done = file_rename(context, path_of(from), path_of(to), copy ? FileTransfer::Copy : FileTransfer::Move);
    return std::string(done ? to : "");
  });
  add("textfiletoscreen", [&context](Text file, bool is_table) {
    if (is_table) return table_to_screen(context, read_table_or_snapshot(context, file).table);
    textfiletoscreen(context, path_of(file));
  });
}

}  // namespace

void add_file_functions(Context& context) {
  Registry& functions = context.interpreter.functions();
  add_path_functions(functions, context);
  add_byte_functions(functions);
  add_file_queries(functions, context);
  add_file_actions(functions, context);
}

}  // namespace quarn
