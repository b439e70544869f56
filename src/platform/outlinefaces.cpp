#include "platform/outlinefaces.h"
#include <QtGlobal>
#include <fontconfig/fontconfig.h>

namespace mq {

namespace {

// Every face of the arphic families ("AR PL UMing CN", "AR PL UKai TW", ...).
constexpr const char kRule[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="family" compare="contains"><string>AR PL U</string></test>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

} // namespace

bool useOutlinesOfBitmapFaces()
{
    if (!FcInit()) {
        qWarning("fontconfig could not start: the arphic faces may be drawn from their bitmaps");
        return false;
    }
    const bool taken = FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                                      reinterpret_cast<const FcChar8 *>(kRule), FcTrue) == FcTrue;
    if (!taken)
        qWarning("the font rule for the arphic faces was not taken: they may be drawn from their bitmaps");
    return taken;
}

} // namespace mq
