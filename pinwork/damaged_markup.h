// Damaged markup in the plug-in's XML-like files, found before irrXML reads
// them. A node that the end of the text cuts off (a tag, comment, CDATA
// section or definition never closed), or one that runs on into a line
// beginning with "<" (its own ">" or quote lost), would hide the lines
// behind it. Such a node is blanked up to its line's end, so that the lines
// behind it read as if it had never been there. An element spread over
// lines, a "<!-- -->" comment and a "<![CDATA[ ]]>" section around whole
// lines stay as they are.
#pragma once

#include <string>

namespace pinwork {

// Blanks the damaged nodes of `text`, which ends at its first zero (as
// irrXML reads it). The scan follows irrXML's own rules of where a node
// ends, so that nothing it reads whole is touched.
void BlankDamagedMarkup(std::string& text);

}  // namespace pinwork
