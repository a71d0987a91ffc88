/*
 * Keeps a stack of meanings for each name, ordered by the frame that declared them, and resolves a
 * name to the innermost one that the current frame may see. A name without a visible meaning falls
 * through to the outside variables, asked in the order in which they were added. declare also
 * notes the symbol in the current frame's list, from which leave_frame takes the frame's variables
 * down again.
 */
#include "platform/language/evaluation/variables.h"

#include "platform/language/evaluation/failures.h"
#include "platform/language/surroundings.h"
#include "platform/text/chars.h"

namespace quarn::language {

Symbol& Variables::symbol(std::string_view name) {
  const auto [entry, added] = symbols_.try_emplace(lower(name));
  if (added) entry->second.name = entry->first;
  return entry->second;
}

const Symbol::Meaning* Variables::visible(const Symbol& symbol) const {
  for (auto meaning = symbol.meanings.rbegin(); meaning != symbol.meanings.rend(); ++meaning) {
    // With two frames running, a local of frame 1 is skipped and the search goes on to a meaning
    // below it, while a private one of frame 1 is found.
    if (meaning->visibility != Visibility::Local || meaning->frame == frames_.size()) return &*meaning;
  }
  return nullptr;
}

SharedVariable Variables::find(const Symbol& symbol) const {
  // A declared variable without content gives null right here, so it hides an outside variable of
  // the same name.
  if (const Symbol::Meaning* meaning = visible(symbol)) return meaning->content;
  for (const OutsideVariables* outside : outside_) {
    if (auto content = outside->get(symbol.name)) return std::make_shared<Variable>(std::move(*content));
  }
  return nullptr;
}

SharedVariable Variables::get(const Symbol& symbol, std::string_view written) const {
  SharedVariable content = find(symbol);
  if (!content) throw unknown_name(written);
  return content;
}

bool Variables::set_outside(const Symbol& symbol, const Variable& content) {
  for (OutsideVariables* outside : outside_) {
    const std::optional<Variable> before = outside->get(symbol.name);
    if (!before) continue;
    // Writing back an unchanged value passes even under a ban, because nothing outside changes.
    if (*before != content) {
      ban_.check(symbol.name);
      outside->set(symbol.name, content);
    }
    return true;
  }
  return false;
}

void Variables::write_back(const Symbol& symbol, const Variable& content) {
  if (!visible(symbol)) set_outside(symbol, content);
}

void Variables::assign(Symbol& symbol, Variable content) {
  const Symbol::Meaning* meaning = visible(symbol);
  if (!meaning) {
    if (set_outside(symbol, content)) return;
    declare(symbol, Visibility::Private, std::make_shared<Variable>(std::move(content)));
  } else if (meaning->content) {
    *meaning->content = std::move(content);
  } else {
    // First assignment to a declared variable. visible gives a const pointer, so its offset leads
    // back to the element that may be changed.
    symbol.meanings[meaning - symbol.meanings.data()].content = std::make_shared<Variable>(std::move(content));
  }
}

void Variables::declare(Symbol& symbol, Visibility visibility, SharedVariable content) {
  const std::size_t frame = frames_.size();
  if (!symbol.meanings.empty() && symbol.meanings.back().frame == frame) {
    symbol.meanings.pop_back();
  } else if (frame > 0) {
    frames_.back().push_back(&symbol);
  }
  symbol.meanings.push_back({std::move(content), frame, visibility});
}

void Variables::set_public(Symbol& symbol, Variable content) {
  if (set_outside(symbol, content)) return;
  auto& meanings = symbol.meanings;
  // At most one meaning has frame 0 and it stands first. Inserting at the front keeps the frames
  // rising, so private variables of running frames still hide the public one.
  if (!meanings.empty() && meanings.front().frame == 0) meanings.erase(meanings.begin());
  meanings.insert(meanings.begin(), {std::make_shared<Variable>(std::move(content)), 0, Visibility::Public});
}

void Variables::release(Symbol& symbol) {
  const Symbol::Meaning* meaning = visible(symbol);
  if (meaning) symbol.meanings.erase(symbol.meanings.begin() + (meaning - symbol.meanings.data()));
}

void Variables::leave_frame() {
  for (Symbol* symbol : frames_.back()) {
    // A released variable is already gone.
    if (!symbol->meanings.empty() && symbol->meanings.back().frame == frames_.size()) symbol->meanings.pop_back();
  }
  // Comes last, since the loop needs the size as the number of the frame being left.
  frames_.pop_back();
}

}  // namespace quarn::language
