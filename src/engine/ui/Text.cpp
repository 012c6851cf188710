/*
 * Turns a label's text and style into runs, rebuilding them only when one of the inputs differs
 * from the copy kept at the last build.
 */
#include "engine/ui/Text.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() {
  // The string comparison comes last, so a cheaper difference settles the matter first.
  if (runsSize_ == fontSize && runsRich_ == richText && runsStyle_ == fontStyle && runsColor_ == color && runsText_ == text) return runs_;
  runsText_ = text;
  runsColor_ = color;
  runsSize_ = fontSize;
  runsRich_ = richText;
  runsStyle_ = fontStyle;
  const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  const bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  if (richText) {
    runs_ = RichText::Parse(text, color, fontSize);
  } else if (text.empty()) {
    runs_.clear();
  } else {
    runs_ = {TextRun{text, color, fontSize, false, false}};
  }
  for (TextRun& r : runs_) {
    // The label's style adds to the tags: an <i> piece in a Bold label ends up bold and italic.
    r.bold = r.bold || bold;
    r.italic = r.italic || italic;
  }
  return runs_;
}

}  // namespace engine
