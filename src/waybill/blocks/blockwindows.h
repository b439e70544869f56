#pragma once

namespace mq {

class WindowRegistry;

// Registers the font-block waybills: sfkd, sfkd2, bsky, kjkd, dbkd.
void registerBlockWindows(WindowRegistry &registry);

} // namespace mq
