#pragma once

namespace mq {

// The brush and Song faces Debian has for 楷体 and 仿宋 (AR PL UKai, AR PL UMing)
// carry bitmaps for small sizes besides their outlines; drawn from those bitmaps
// the captions are jagged, unsmoothed. The program's own font rule (fontconfig)
// has these faces drawn from their outlines, whatever the desktop's settings.
// Called before the application object is made, so that the font database reads
// the rule; true when the rule was taken.
bool useOutlinesOfBitmapFaces();

} // namespace mq
