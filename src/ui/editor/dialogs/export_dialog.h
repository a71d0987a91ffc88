// The modal window that saves what an editor shows under another name.
#pragma once

namespace quarn {

class Document;

void savetoanotherfile(Document& document);

}  // namespace quarn
