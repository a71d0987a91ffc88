/*
 * Turns typed text into a name that may be stored, or into nothing. Both functions for typed names
 * tidy the text, let empty answers go silently, then test for clashes, parentheses and length,
 * with refuse giving the message. The library is only read here, so storing the returned name is
 * left to the caller.
 */
#include "definitions/library/naming.h"

#include "core/host.h"
#include "engine/library/parameters.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A "." in an extended field's name would be read as the end of a field name.
std::string tidy_name(const DefinitionName& owner, std::string_view typed) {
  // Line breaks are removed, not replaced, so "A\r\nB" becomes "AB". Trimming comes last because a
  // removed "." or line break can leave a space at either end.
  std::string name = replace_all(replace_all(typed, "\r", ""), "\n", "");
  if (owner.is_extended_field()) name = replace_all(name, ".", "");
  return std::string(trim(name));
}

bool is_no_name(std::string_view name) {
  return name.empty() || name == "." || name == "__当前编缉数据表所有可见记录"_gbk;
}

bool has_unpaired_parenthesis(std::string_view name) {
  // Compares counts only: "A(x)" has one of each and passes, "A(x" has 1 against 0 and is refused.
  return count_occurrences(name, "(") != count_occurrences(name, ")");
}

std::optional<DefinitionName> refuse(Host& host, std::string_view reason) {
  host.message(reason);
  return std::nullopt;
}

std::optional<DefinitionName> unless_too_long(Host& host, const DefinitionName& name) {
  // The size is in bytes, and a Chinese character takes two in GBK. A name of exactly the limit is
  // accepted.
  if (std::ssize(name.name) > kMaxDefinitionNameSize) return refuse(host, "名字超长"_gbk);
  return name;
}

// These end in a colon because name_for_new appends the base name that is taken.
std::string taken_for_new(const DefinitionName& name) {
  if (name.is_extended_field()) return "已存在扩展名称:"_gbk;
  return name.kind == DefinitionKind::Set ? "已存在记录集名称:"_gbk : "已存在条件名称:"_gbk;
}

std::string taken_for_renamed(const DefinitionName& name) {
  if (name.is_extended_field()) return "名称已存在！请换个新名"_gbk;
  return name.kind == DefinitionKind::Set ? "记录集名称已存在,请换个新名"_gbk : "条件名称已存在！请换个新名"_gbk;
}

}  // namespace

std::optional<DefinitionName> name_for_new(const DefinitionsLibrary& library, Host& host, const DefinitionName& unnamed,
                                           std::string_view typed) {
  // Upper case is applied before the checks, so they test the name in the form in which it is
  // returned.
  const DefinitionName name = unnamed.with_name(upper(tidy_name(unnamed, typed)));
  if (is_no_name(name.name)) return std::nullopt;
  if (base_name_is_taken(library, name)) return refuse(host, taken_for_new(name) + name.base_name());
  if (has_unpaired_parenthesis(name.name)) return refuse(host, "名称中括号必须配对出现"_gbk);
  return unless_too_long(host, name);
}

std::optional<DefinitionName> name_for_renamed(const DefinitionsLibrary& library, Host& host, const DefinitionName& old,
                                               std::string_view typed) {
  const DefinitionName name = old.with_name(tidy_name(old, typed));
  if (is_no_name(name.name) || name == old) return std::nullopt;
  if (has_unpaired_parenthesis(name.name)) return refuse(host, "名称中的括号必须配对"_gbk);
  // An unchanged base name is held by old itself, so without the first test changing K(a) to K(b)
  // would be refused as taken.
  if (name.base_name() != old.base_name() && base_name_is_taken(library, name)) {
    return refuse(host, taken_for_renamed(name));
  }
  return unless_too_long(host, name);
}

std::optional<DefinitionName> sdcopyname(const DefinitionsLibrary& library, Host& host, const DefinitionName& source) {
  const auto [base, parameters] = takenamebeforep(source.name);
  // The suffix goes before the parameters, which must stay at the end to be read as parameters. No
  // number is tried, so a second copy of K is refused while the first keeps its name.
  const DefinitionName name = source.with_name(std::string(base) + "之复制"_gbk + std::string(parameters));
  if (base_name_is_taken(library, name)) return refuse(host, "已存在该复制名"_gbk);
  return unless_too_long(host, name);
}

}  // namespace quarn
