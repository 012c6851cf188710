#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. The renderer lays it out with the font (CJK included) inside the rect; this class only holds
// what to show. With richText on, the text's tags are read by RichText.
class Text : public Graphic {
 public:
  NM_COMPONENT_CLONE(Text)

  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  float lineSpacing = 1;
  FontStyle fontStyle = FontStyle::Normal;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  std::string font;  // a font file; empty = the game's default font

  // The styled pieces to draw (one run in the base style when rich text is off). Cached by content.
  const std::vector<TextRun>& Runs();

  // Text is drawn by the renderer's text path, not as a mesh.
  void PopulateMesh(VertexHelper& vh) override { vh.Clear(); }

 private:
  std::vector<TextRun> runs_;
  std::string runsText_;
  Color runsColor_;
  int runsSize_ = -1;
  bool runsRich_ = true;
  FontStyle runsStyle_ = FontStyle::Normal;
};

}  // namespace engine
