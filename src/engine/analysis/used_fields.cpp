/*
 * Lists the field names that an expression reads by walking its tokens after extendcondi has
 * expanded it. FieldCollector draws pieces from a PieceReader, tells fields from keywords,
 * functions and record set members, and starts a nested walk with its own reader for the texts
 * behind an extended field. Nested walks add to the same collector, so order and duplicates are
 * settled across them. distinguishfield runs the walk; definition_fields and checknotexistfield
 * build on its result.
 */
#include "engine/analysis/used_fields.h"

#include <algorithm>
#include <unordered_set>

#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "engine/library/expansion.h"
#include "engine/library/parameters.h"
#include "platform/language/tokens.h"
#include "platform/table/table.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Walks the tokens of an expanded expression, in which a record set or a reference to an extended field is one piece.
class PieceReader {
 public:
  // scanner_ is built from text_, so text_ must stay declared before it. The pieces handed out are
  // views into text_ and end with the reader.
  explicit PieceReader(std::string_view text) : text_(mask_set_brackets(text)), scanner_(text_) {}
  PieceReader(const PieceReader&) = delete;

  Token peek() {
    Token token = next_token(text_, at_);
    // Widens the token to its whole bracketed group, so take continues after the closing bracket
    // and names inside are not met one by one.
    if (is_set(token) || token.text.starts_with('[')) {
      token.text = std::string_view(text_).substr(token.position, scanner_.skip_group(token.position) - token.position);
    }
    return token;
  }
  Token take() {
    const Token piece = peek();
    at_ = piece.end();
    return piece;
  }
  static bool is_set(const Token& piece) {
    return piece.text.starts_with(kSetOpenMask) || piece.text.starts_with(kEvaluatedOpen);
  }

  // Takes the "." that leads to a field of what stands before it, when that comes next.
  bool take_dot() {
    // A longer symbol that merely begins with a dot is no step to a member, so it is left for the
    // next take.
    if (!stands_at(text_, at_, ".") || (peek().kind == TokenKind::Symbol && !peek().is("."))) return false;
    ++at_;
    return true;
  }

  // Steps over the conditions, fields and calls that follow a record set.
  void skip_members() {
    // For a set followed by (A>1).B, the first round skips the group, the second takes the dot and
    // B, and the third finds neither and returns. A group right after a dot is left to the next
    // round.
    while (true) {
      if (stands_at(text_, at_, "(")) {
        at_ = scanner_.skip_group(at_);
      } else if (!take_dot()) {
        return;
      } else if (!stands_at(text_, at_, "(")) {
        take();
      }
    }
  }

 private:
  const std::string text_;
  SpanScanner scanner_;
  std::size_t at_ = 0;
};

bool is_editor_set(const Token& set) {
  return contains(set.text, visible_records_set_name()) || contains(set.text, current_record_set_name());
}

// A keyword, the name of a function, or an operator letter in front of a record set.
bool is_no_field(const Token& name, const Token& next) {
  if (name.is("AND") || name.is("OR") || name.is("NOT") || next.is("(")) return true;
  // These letters are operators only in front of a set: in N+1 the N is still a field.
  return PieceReader::is_set(next) && (name.is("IN") || name.is("U") || name.is("N"));
}

class FieldCollector {
 public:
  FieldCollector(DefinitionsLibrary& library, Host& host) : library_(library), host_(host) {}

  void collect(std::string_view expression) {
    PieceReader reader(extendcondi(library_, host_, expression));
    for (Token piece = reader.take(); piece.kind != TokenKind::End; piece = reader.take()) {
      if (piece.kind == TokenKind::Name) {
        collect_name(reader, piece);
      } else if (PieceReader::is_set(piece)) {
        // After an editor set the walk simply goes on, so the names in the conditions and members
        // behind it are collected like others.
        if (!is_editor_set(piece)) reader.skip_members();
      } else if (const auto reference = ExtendedFieldReference::parse(piece.text)) {
        collect_extended_field(*reference);
      }
    }
  }

  const FieldNames& names() const { return names_; }

 private:
  void collect_name(PieceReader& reader, const Token& name) {
    if (is_no_field(name, reader.peek())) return;
    if (!reader.take_dot()) return add(name.text);
    // F2.A is added as one name. A member of another kind has been consumed by this take, so the
    // walk does not look into it afterwards.
    const Token member = reader.take();
    // In F2.[字段.F.G] the field before the dot is the one that is read.
    if (member.kind != TokenKind::Name) return add(name.text);
    add(std::string(name.text) + "." + std::string(member.text));
  }

  void collect_extended_field(const ExtendedFieldReference& reference) {
    // A reference that carries a field leads to its source field; only the others are looked up
    // among the computed fields.
    if (!reference.field.empty()) return collect(reference.source_field);
    const ComputedField* field = library_.find_computed_field(reference.name);
    // An unknown name adds nothing, and a field that is already being walked ends the recursion
    // here.
    if (!field || !entered_.insert(field).second) return;

    const auto collect_part = [&](std::string_view text) {
      // The actual values go in before the text is walked, so fields named in those values are
      // collected too.
      collect(with_actual_values(text, field->name, reference.actual_values));
    };
    if (field->custom) {
      // Only the side before the sign is walked, since the other side of the key pair is not this
      // table's.
      collect_part(key_pair_left_side(field->custom->key_pair));
      collect_part(field->custom->expression);
    }
    for (const ComputedField::Rule& rule : field->rules) collect_part(rule.condition);
    // Leaving the field lets a later reference to it be walked again, perhaps with other actual
    // values that name other fields.
    entered_.erase(field);
  }

  void add(std::string_view name) {
    std::string upper_name = upper(name);
    if (known_.insert(upper_name).second) names_.push_back(std::move(upper_name));
  }

  DefinitionsLibrary& library_;
  Host& host_;
  FieldNames names_;
  // The same names as in names_, kept for the duplicate test, while names_ keeps the order.
  std::unordered_set<std::string> known_;
  std::unordered_set<const ComputedField*> entered_;  // so that one which uses itself is looked into once
};

}  // namespace

FieldNames distinguishfield(DefinitionsLibrary& library, Host& host, std::string_view expression,
                            RecordNumberField record_number) {
  FieldCollector collector(library, host);
  try {
    collector.collect(expression);
  } catch (const Error& cycle) {
    // The names collected before the error are still returned.
    host.message(cycle.text());
  }
  FieldNames names = collector.names();
  if (record_number == RecordNumberField::Drop) std::erase(names, record_number_field());
  return names;
}

FieldNames definition_fields(DefinitionsLibrary& library, Host& host, std::string_view defined_name,
                             std::string_view text) {
  return distinguishfield(library, host, with_formals_filled(text, defined_name), RecordNumberField::Drop);
}

FieldNames without_formal_parameters(FieldNames names, std::string_view defined_name) {
  std::erase_if(names, [&](const std::string& name) { return is_formal_parameter(defined_name, name); });
  return names;
}

FieldNames condition_fields(const NamedCondition& condition) {
  FieldNames names = field_list_names(condition.field_range);
  // A definition that this one refers to may read a name of one of its parameters as a field.
  const bool refers_to_others = contains(condition.text, "[条件."_gbk) || contains(condition.text, "<<记录集."_gbk) ||
                                contains(condition.text, "[字段.."_gbk);
  // One of these openings anywhere in the text keeps the whole range.
  return refers_to_others ? names : without_formal_parameters(std::move(names), condition.name);
}

FieldNames checknotexistfield(DefinitionsLibrary& library, Host& host, std::string_view expression,
                              const Table& table) {
  FieldNames names = distinguishfield(library, host, expression, RecordNumberField::Drop);
  // A name with an alias is looked up whole, as ALIAS.FIELD.
  std::erase_if(names, [&](const std::string& name) { return table.find(name).has_value(); });
  return names;
}

std::string lacking_fields_text(const FieldNames& names, std::string_view expression) {
  FieldNames written;
  for (const std::string& name : names) written.push_back(written_name(name, expression));
  return "字段“"_gbk + join(written, ",") + "” 不存在"_gbk;
}

std::string field_list_text(const FieldNames& names) { return names.empty() ? "," : "," + join(names, ",") + ","; }

FieldNames field_list_names(std::string_view text) {
  FieldNames names;
  for (const std::string_view item : split(text, ",")) {
    // "a, ,b" gives a and b. Case and duplicates stay as they are.
    if (!is_blank(item)) names.emplace_back(trim(item));
  }
  return names;
}

std::string_view key_pair_left_side(std::string_view key_pair) {
  const std::size_t sign = find_outside_literals(key_pair, "<=>");
  // "A<=>B" has the sign at 1 and gives "A". The result is a view into key_pair, so it must not
  // outlive that text.
  return key_pair.substr(0, sign == kNotFound ? 0 : sign);
}

}  // namespace quarn
