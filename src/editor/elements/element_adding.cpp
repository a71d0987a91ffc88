/*
 * Prepares and carries out the adding of one element to an element table. addjbry gathers the keys
 * in use, picks the next automatic one if the settings ask for that, and hands both to an
 * ElementAdding. Its add checks the input against the keys gathered at the start, then
 * append_unique locks the data folder and checks the key again against the tables as they are now,
 * and append writes the file. A refusal is told by a message and returns false, so that the user
 * can correct the input and try again.
 */
#include "editor/elements/element_adding.h"

#include <algorithm>

#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "editor/document.h"
#include "platform/files/lock_table.h"
#include "platform/files/walk.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// False, after a message naming the width, when the field would cut the text. where tells whose width it is.
bool holds(Context& context, const Table& table, const std::string& field, std::string_view text,
           const std::string& what, const std::string& label, const std::string& where) {
  const Field& held = table.field(table.index_of(field));
  // Lengths are bytes of GBK text without trailing spaces. Five Chinese characters make 10 bytes,
  // so a width of 10 holds them and one of 8 does not.
  if (static_cast<int>(trim_right(text).size()) <= held.width) return true;
  context.host.message(too_long_text(what, text) + "，超过"_gbk + where + label + field + "的长度"_gbk +
                       std::to_string(held.width) + "，不能追加"_gbk);
  return false;
}

// False, after a message, when the table has no such field or one that is not of character type.
bool has_text_field(Context& context, const Table& table, const Path& target, const std::string& field,
                    const std::string& label) {
  const std::optional<std::size_t> index = table.find(field);
  if (index && table.field(*index).type == FieldType::Text) return true;
  const std::string table_text = "数据表"_gbk + target.text();
  context.host.message(index ? table_text + "中的"_gbk + label + field + "不是字符型字段，不能追加"_gbk
                             : table_text + "中没有"_gbk + label + field + "，不能追加"_gbk);
  return false;
}

// For a table that another program holds: it is told once, and 确定 may be pressed again once it is free.
std::string in_use_elsewhere(const Error& error) {
  return error.text() + "\n"_gbk + "该数据表正被其他程序使用，暂时不能追加，请待其关闭后再按“确定”"_gbk;
}

}  // namespace

ElementAdding::ElementAdding(Context& context, KeyList keys, std::optional<std::string> automatic_key)
    : context_(context), keys_(std::move(keys)), automatic_key_(std::move(automatic_key)) {}

ElementDialogTexts ElementAdding::texts() const {
  const Settings& settings = context_.settings;
  const std::string& element = settings.jbxx_basiccaption;
  const std::string folder = folder_text(data_folder_in_use(context_));
  return {
      .caption = "增加一个"_gbk + element,
      .name_label = element + settings.jbxx_recordname,
      .key_label = settings.jbxx_key + "(最近一次已操作的主键值:"_gbk + settings.jbxx_keynewvalue + ")",
      .first_hint =
          "提示A：(1)"_gbk + settings.jbxx_recordname + "名称可暂时不写，在追加后的数据表中编缉(2)当追加至目录"_gbk +
          folder +
          "中的后缀为.ry的数据表时，能自动检测以防止出现重复主键值(3)主键值形成后如需修改,请打开数据表进行无源粘贴或公式计算"_gbk,
      .second_hint = "提示B：关于批量生成基本元素数据表文件(*.ry):可在目录“"_gbk + folder + "”下自由新建一"_gbk +
                     element +
                     "数据表(后缀为DBF),在保证其中元素名称和主键值一一映射的情况下,将该数据表名后缀修改为ry"_gbk,
  };
}

std::vector<std::string> ElementAdding::targets() const {
  std::vector<std::string> tables;
  // Only *.ry tables are offered. The *.del tables count when keys are checked, but nothing is to
  // be added to them from here.
  for (const FileInfo& file : find_files(context_.files, data_folder_in_use(context_) / "*.ry")) {
    tables.push_back(file.path.text());
  }
  const std::string last = context_.settings.jbxx_recordkeytodbf.text();
  // The last table may lie outside the folder, so the search need not have found it. The count
  // keeps it from being listed twice.
  if (!last.empty() && std::ranges::count(tables, last) == 0) tables.push_back(last);
  return tables;
}

bool ElementAdding::check_key(std::string_view key) const {
  // Listed keys have lost their trailing spaces, so the typed key must lose them too: "A01  " then
  // finds "A01". A blank key passes here, even if some record has one, because add refuses it with
  // a message of its own.
  const auto holder = std::ranges::find(keys_, trim_right(key), &ListedElement::key);
  if (is_blank(key) || holder == keys_.end()) return true;
  context_.host.message("发现数据表:"_gbk + holder->table + "中有该主键值,请换用新的主键值"_gbk);
  return false;
}

bool ElementAdding::add(std::string_view name, std::string_view key, std::string_view target) {
  Settings& settings = context_.settings;
  if (is_blank(key)) {
    context_.host.message("请输入主键("_gbk + settings.jbxx_key + ")值：没有主键值的"_gbk + settings.jbxx_basiccaption +
                          "不能追加"_gbk);
    return false;
  }
  // The key comes first, so that nobody is asked about a name when the key is refused anyway.
  if (!check_key(key) || !confirm_name(name)) return false;
  if (is_blank(target)) {
    context_.host.message("请从下拉列表中选择欲追加到的数据表"_gbk);
    return false;
  }
  const Path file = context_.tables.locate(target);
  if (!append_unique(name, key, file)) return false;

  // Reached only once the file is written. The trimmed key becomes the last one given out, from
  // which next_element_key counts on, and the table is offered again by targets.
  settings.jbxx_recordkeytodbf = file;
  settings.jbxx_keynewvalue = trim_right(key);
  savepointermem(context_);
  log_event(context_, ",已追加"_gbk + settings.jbxx_basiccaption + "[" + std::string(trim(name)) + "][" +
                          settings.jbxx_keynewvalue + "]到数据表:"_gbk + file.text());
  context_.host.message("已追加到数据表:"_gbk + file.text());
  return true;
}

bool ElementAdding::confirm_name(std::string_view name) const {
  // Unlike a key, a name may repeat if the user agrees. Each element of that name brings its own
  // question, and the first answer other than Yes ends them and the addition.
  return is_blank(name) || std::ranges::all_of(keys_, [&](const ListedElement& element) {
           if (element.name != trim_right(name)) return true;
           const std::string question = "发现数据表:"_gbk + element.table + "中有该名字，是否继续？"_gbk;
           return context_.host.ask({.text = question, .default_answer = Answer::No}) == Answer::Yes;
         });
}

bool ElementAdding::append_unique(std::string_view name, std::string_view key, const Path& target) {
  const Path folder = data_folder_in_use(context_);
  // Declared outside the try block so that the lock lasts until the function returns. It has to
  // cover the reading of the keys, the check and the writing; otherwise two programs could both
  // find a key free and both add it.
  FileLock hold;
  try {
    hold = hold_element_tables(context_, folder);
  } catch (const Error& error) {
    context_.host.message(error.text() + "\n"_gbk + "其他程序正在该目录中追加或存储"_gbk +
                          context_.settings.jbxx_basiccaption + "，请稍后再按“确定”"_gbk);
    return false;
  }
  // Another program may have added or saved elements since the dialog opened.
  try {
    // One table that cannot be read stops the addition, since it might hold this very key. keys_
    // then keeps its former contents, as the assignment happens only after all tables have been
    // read.
    keys_ = stored_key_list(context_, folder);
  } catch (const Error& error) {
    context_.host.message(error.code() == ErrorCode::FileInUse
                              ? in_use_elsewhere(error)
                              : error.text() + "\n"_gbk + "无法读取其中的主键值，不能检测是否重复，未追加"_gbk);
    return false;
  }
  if (!check_key(key)) {
    if (automatic_key_) {
      // The last key has to be raised first, because next_element_key counts on from it. If 0008
      // was proposed and another program has added 0008 and 0009, the last key becomes 0009 and
      // the new proposal 0010. When no key is left the taken one stays, and the next try is
      // refused again.
      raise_last_key(context_.settings, keys_);
      automatic_key_ = next_element_key(context_.settings, keys_).value_or(*automatic_key_);
    }
    return false;
  }
  return append(name, key, target);
}

bool ElementAdding::append(std::string_view name, std::string_view key, const Path& target) {
  const Settings& settings = context_.settings;
  const bool exists = context_.tables.exists(target);
  if (exists && context_.locks.held(target)) {
    context_.host.message("数据表"_gbk + target.text() + "已在本程序中打开，请先关闭它再追加"_gbk);
    return false;
  }
  // This layout serves for a new file. An existing one replaces it below and keeps its own fields
  // and widths, so the checks that follow look at the table and not at the settings.
  Table table({Field::text(settings.jbxx_recordname, settings.jbxx_recordnamelen),
               Field::text(settings.jbxx_key, settings.jbxx_keylen)});
  if (exists) {
    try {
      table = context_.tables.read(target);
    } catch (const Error& error) {
      context_.host.message(error.code() == ErrorCode::FileInUse ? in_use_elsewhere(error)
                                                                 : "无法打开该文件，请重新输入该文件"_gbk);
      return false;
    }
  }
  // Must come before holds, which looks the fields up by name and relies on their being there. An
  // existing table may lack the fields that the settings name now.
  if (!has_text_field(context_, table, target, settings.jbxx_key, "主键字段"_gbk) ||
      !has_text_field(context_, table, target, settings.jbxx_recordname, "元素名称字段"_gbk)) {
    return false;
  }
  // A new table takes the settings' widths.
  const std::string where = exists ? "数据表"_gbk + target.text() + "中"_gbk : "系统设置中"_gbk;
  // A new table is also measured against all elements listed so far, not just the one being added:
  // its widths come from the settings, and these must not be too short for keys and names already
  // in use.
  if (!holds(context_, table, settings.jbxx_key, key, "主键值"_gbk, "主键字段"_gbk, where) ||
      !holds(context_, table, settings.jbxx_recordname, name, "名称"_gbk, "元素名称字段"_gbk, where) ||
      (!exists && !settings_widths_hold(context_, keys_))) {
    return false;
  }
  // The record is added in memory only, and its other fields stay blank. The file changes with the
  // rewrite below.
  const Row record = table.append_blank();
  table.set(record, settings.jbxx_recordname, name);
  table.set(record, settings.jbxx_key, key);
  try {
    context_.tables.rewrite(target, table);
    return true;
  } catch (const Error& error) {
    context_.host.message(error.code() == ErrorCode::FileInUse ? in_use_elsewhere(error)
                          : exists                             ? error.text()
                                   : "无法形成该文件，请重新输入该文件"_gbk);
    return false;
  }
}

std::optional<ElementAdding> addjbry(OpenDocuments& documents) {
  Context& context = documents.engine().context();
  Settings& settings = context.settings;
  // Comes before everything else, so that no key is read and no setting changed while an element
  // table is open.
  if (std::ranges::any_of(documents.all(), [](const Document* document) { return document->kind.dbfisryjbxx; })) {
    context.host.message("请先关闭所有正在打开的基本"_gbk + settings.jbxx_basiccaption + "数据表"_gbk + "\n" +
                         "提示：即后缀为.RY或.DEL的数据表"_gbk);
    return std::nullopt;
  }
  // A table that cannot be read now is told of on 确定, which reads the keys again.
  KeyList keys = createjbxxrydelkeydbf(context, Unreadable::Passed);
  // Called for its questions about repeated keys; the key it returns is not needed. It sorts a
  // copy, so keys stays in the order of the tables.
  checkjbxx_keymaxvalue(context, keys);
  if (!settings.jbxx_autocreatekey) return ElementAdding(context, std::move(keys), std::nullopt);

  // The last key in the settings may lag behind the tables, for instance after keys were typed by
  // hand. Without this step the search would start too low.
  raise_last_key(settings, keys);
  if (std::optional<std::string> key = next_element_key(settings, keys)) {
    return ElementAdding(context, std::move(keys), std::move(key));
  }
  context.host.message("记录的主键("_gbk + settings.jbxx_key + ")值"_gbk + settings.jbxx_keynewvalue +
                       "已达到设定的最高主键值，无法自动增加。"_gbk + "\n" +
                       "请退出后点击菜单设置定义->基本元素数据设置定义，重新设置主键值最大值"_gbk);
  return std::nullopt;
}

}  // namespace quarn
